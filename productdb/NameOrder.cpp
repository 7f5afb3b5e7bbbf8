#include "NameOrder.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <string>

namespace quilora::productdb {

namespace {

// Reads a name as the sequence of code units it is compared by: letters folded to lower
// case, marks dropped after a canonical-compatibility decomposition, ß as "ss".
class FoldedReader {
public:
    explicit FoldedReader(QStringView text) : text_(text) {}

    bool atEnd()
    {
        fill();
        return pendingPos_ >= pending_.size();
    }

    char16_t next()
    {
        fill();
        return pending_[pendingPos_++];
    }

private:
    void fill()
    {
        while (pendingPos_ >= pending_.size() && pos_ < text_.size()) {
            pending_.clear();
            pendingPos_ = 0;
            fold(text_[pos_++]);
        }
    }

    void fold(QChar c)
    {
        const char16_t unit = c.unicode();
        if (unit < 0x80) {
            pending_ += unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit;
            return;
        }
        if (unit == u'ß' || unit == u'ẞ') {
            pending_ += u"ss";
            return;
        }
        for (QChar part : QString(c).normalized(QString::NormalizationForm_KD)) {
            if (!part.isMark())
                pending_ += part.toCaseFolded().unicode();
        }
    }

    QStringView text_;
    qsizetype pos_ = 0;
    // The folded units of one character; short enough to stay in the string's own buffer.
    std::u16string pending_;
    std::size_t pendingPos_ = 0;
};

int sign(int value)
{
    return (value > 0) - (value < 0);
}

int compareUtf16(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    const QStringView textA(static_cast<const char16_t *>(a), lengthA / 2);
    const QStringView textB(static_cast<const char16_t *>(b), lengthB / 2);
    return compareNames(textA, textB);
}

} // namespace

int compareNames(QStringView a, QStringView b)
{
    FoldedReader readerA(a);
    FoldedReader readerB(b);
    while (!readerA.atEnd() && !readerB.atEnd()) {
        const char16_t unitA = readerA.next();
        const char16_t unitB = readerB.next();
        if (unitA != unitB)
            return unitA < unitB ? -1 : 1;
    }
    if (!readerA.atEnd())
        return 1;
    if (!readerB.atEnd())
        return -1;
    return sign(a.compare(b, Qt::CaseSensitive));
}

bool registerNameOrder(QSqlDatabase &db, QString *error)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        if (error)
            *error = QStringLiteral("not an SQLite connection");
        return false;
    }
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    const int status = sqlite3_create_collation_v2(connection, nameCollation, SQLITE_UTF16, nullptr,
                                                   compareUtf16, nullptr);
    if (status != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errstr(status));
        return false;
    }
    return true;
}

} // namespace quilora::productdb
