#include "NameOrder.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace quilora::productdb {

namespace {

char16_t asciiLower(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit;
}

// The folded code units of one character: letters folded to lower case, marks dropped after
// a canonical-compatibility decomposition, ß as "ss".
std::u16string foldCharacter(char16_t unit)
{
    if (unit < 0x80)
        return std::u16string(1, asciiLower(unit));
    if (unit == u'ß' || unit == u'ẞ')
        return u"ss";
    std::u16string folded;
    for (QChar part : QString(QChar(unit)).normalized(QString::NormalizationForm_KD)) {
        if (!part.isMark())
            folded += part.toCaseFolded().unicode();
    }
    return folded;
}

// The folds of the Latin letters, worked out once: names are written in them nearly always,
// and a decomposition for every character compared would cost far more than the comparison.
class LatinFolds {
public:
    static constexpr char16_t size = 0x250; // up to the end of Latin Extended-B
    static constexpr std::size_t longest = 4;

    struct Fold {
        std::array<char16_t, longest> units{};
        std::uint8_t count = 0;
        bool kept = false; // false for a fold longer than `longest`, worked out each time
    };

    LatinFolds()
    {
        for (char16_t unit = 0; unit < size; ++unit) {
            const std::u16string folded = foldCharacter(unit);
            Fold &fold = folds_[unit];
            fold.kept = folded.size() <= longest;
            if (fold.kept) {
                std::copy(folded.begin(), folded.end(), fold.units.begin());
                fold.count = static_cast<std::uint8_t>(folded.size());
            }
        }
    }

    // The kept fold of a unit, or nothing.
    const Fold *find(char16_t unit) const
    {
        return unit < size && folds_[unit].kept ? &folds_[unit] : nullptr;
    }

private:
    std::array<Fold, size> folds_;
};

const LatinFolds &latinFolds()
{
    static const LatinFolds folds;
    return folds;
}

// The one unit a character folds to, or -1 when it folds to none or several.
int singleUnitFold(char16_t unit)
{
    if (unit < 0x80)
        return asciiLower(unit);
    const LatinFolds::Fold *fold = latinFolds().find(unit);
    return fold && fold->count == 1 ? fold->units[0] : -1;
}

// Reads a name from a given position as the sequence of folded code units it is compared by.
class FoldedReader {
public:
    FoldedReader(QStringView text, qsizetype pos) : text_(text), pos_(pos) {}

    bool atEnd()
    {
        fill();
        return unit_ == end_;
    }

    char16_t next()
    {
        fill();
        return *unit_++;
    }

private:
    void fill()
    {
        while (unit_ == end_ && pos_ < text_.size()) {
            const char16_t unit = text_[pos_++].unicode();
            if (const LatinFolds::Fold *fold = latinFolds().find(unit)) {
                unit_ = fold->units.data();
                end_ = unit_ + fold->count;
            } else {
                other_ = foldCharacter(unit);
                unit_ = other_.data();
                end_ = unit_ + other_.size();
            }
        }
    }

    QStringView text_;
    qsizetype pos_;
    const char16_t *unit_ = nullptr;
    const char16_t *end_ = nullptr;
    std::u16string other_; // the fold of a character beyond the Latin letters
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
    // Over a stretch of characters that fold to one unit each (all of ASCII, most Latin
    // letters) the folded sequences run in step with the names: the first difference there
    // decides. The first character of another kind hands over to the readers.
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype pos = 0;
    for (; pos < common; ++pos) {
        const int foldA = singleUnitFold(a[pos].unicode());
        const int foldB = singleUnitFold(b[pos].unicode());
        if (foldA < 0 || foldB < 0)
            break;
        if (foldA != foldB)
            return foldA < foldB ? -1 : 1;
    }
    FoldedReader readerA(a, pos);
    FoldedReader readerB(b, pos);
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
