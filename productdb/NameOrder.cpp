#include "NameOrder.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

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

// The code units of a name held as UTF-16.
class Utf16Units {
public:
    explicit Utf16Units(QStringView text) : unit_(text.utf16()), end_(unit_ + text.size()) {}

    bool atEnd() const { return unit_ == end_; }
    char16_t next() { return *unit_++; }

private:
    const char16_t *unit_;
    const char16_t *end_;
};

// The UTF-16 code units of a name held as UTF-8, exactly as SQLite translates it for a
// collation that takes UTF-16: a malformed sequence, a surrogate, an overlong form of ASCII
// and U+FFFE/U+FFFF read as U+FFFD; a stray continuation byte reads as the Latin-1
// character of its value; a character beyond the BMP as its surrogate pair.
class Utf8Units {
public:
    explicit Utf8Units(std::string_view text)
        : byte_(reinterpret_cast<const unsigned char *>(text.data())), end_(byte_ + text.size())
    {
    }

    bool atEnd() const { return low_ == 0 && byte_ == end_; }

    char16_t next()
    {
        if (low_ != 0)
            return std::exchange(low_, char16_t{0});
        std::uint32_t c = *byte_++;
        if (c >= 0xC0) {
            c = leadBits(c);
            while (byte_ != end_ && (*byte_ & 0xC0) == 0x80)
                c = (c << 6) + (0x3F & *byte_++);
            if (c < 0x80 || (c & 0xFFFFF800) == 0xD800 || (c & 0xFFFFFFFE) == 0xFFFE)
                c = 0xFFFD;
        }
        if (c <= 0xFFFF)
            return static_cast<char16_t>(c);
        low_ = static_cast<char16_t>(0xDC00 + (c & 0x03FF));
        return static_cast<char16_t>(0xD800 + (((c - 0x10000) >> 10) & 0x03FF));
    }

private:
    // The value bits of a lead byte 0xC0..0xFF.
    static std::uint32_t leadBits(std::uint32_t lead)
    {
        if (lead < 0xE0)
            return lead & 0x1F;
        if (lead < 0xF0)
            return lead & 0x0F;
        if (lead < 0xF8)
            return lead & 0x07;
        if (lead < 0xFC)
            return lead & 0x03;
        if (lead < 0xFE)
            return lead & 0x01;
        return 0;
    }

    const unsigned char *byte_;
    const unsigned char *end_;
    char16_t low_ = 0; // the second unit of a surrogate pair still to come
};

// Reads a name as the sequence of folded code units it is compared by.
template <typename Units> class FoldedReader {
public:
    explicit FoldedReader(Units units) : units_(units) {}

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
        while (unit_ == end_ && !units_.atEnd()) {
            const char16_t unit = units_.next();
            if (const LatinFolds::Fold *fold = folds_.find(unit)) {
                unit_ = fold->units.data();
                end_ = unit_ + fold->count;
            } else {
                other_ = foldCharacter(unit);
                unit_ = other_.data();
                end_ = unit_ + other_.size();
            }
        }
    }

    Units units_;
    const LatinFolds &folds_ = latinFolds();
    const char16_t *unit_ = nullptr;
    const char16_t *end_ = nullptr;
    std::u16string other_; // the fold of a character beyond the Latin letters
};

// Negative, 0 or positive as sequence a comes before, with or after b.
template <typename Sequence> int compareSequences(Sequence a, Sequence b)
{
    while (!a.atEnd() && !b.atEnd()) {
        const char16_t unitA = a.next();
        const char16_t unitB = b.next();
        if (unitA != unitB)
            return unitA < unitB ? -1 : 1;
    }
    if (!a.atEnd())
        return 1;
    if (!b.atEnd())
        return -1;
    return 0;
}

// The order of two names read by `Units`, once the names from `start` on (everything before
// folds alike in both) are read folded; a tie is decided by the code units.
template <typename Units> int compareFromStart(Units a, Units b, Units restA, Units restB)
{
    const int folded = compareSequences(FoldedReader<Units>(restA), FoldedReader<Units>(restB));
    return folded != 0 ? folded : compareSequences(a, b);
}

int compareUtf8(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    const std::string_view textA(static_cast<const char *>(a), static_cast<std::size_t>(lengthA));
    const std::string_view textB(static_cast<const char *>(b), static_cast<std::size_t>(lengthB));
    // ASCII folds byte for byte, so over a common stretch of ASCII the first difference
    // decides; most names differ there.
    const std::size_t common = std::min(textA.size(), textB.size());
    std::size_t pos = 0;
    for (; pos < common; ++pos) {
        const auto byteA = static_cast<unsigned char>(textA[pos]);
        const auto byteB = static_cast<unsigned char>(textB[pos]);
        if (byteA >= 0x80 || byteB >= 0x80)
            break;
        if (asciiLower(byteA) != asciiLower(byteB))
            return asciiLower(byteA) < asciiLower(byteB) ? -1 : 1;
    }
    return compareFromStart(Utf8Units(textA), Utf8Units(textB), Utf8Units(textA.substr(pos)),
                            Utf8Units(textB.substr(pos)));
}

} // namespace

int compareNames(QStringView a, QStringView b)
{
    // Over a stretch of characters that fold to one unit each (all of ASCII, most Latin
    // letters) the folded sequences run in step with the names: the first difference there
    // decides.
    const LatinFolds &folds = latinFolds();
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype pos = 0;
    for (; pos < common; ++pos) {
        const LatinFolds::Fold *foldA = folds.find(a[pos].unicode());
        const LatinFolds::Fold *foldB = folds.find(b[pos].unicode());
        if (!foldA || !foldB || foldA->count != 1 || foldB->count != 1)
            break;
        if (foldA->units[0] != foldB->units[0])
            return foldA->units[0] < foldB->units[0] ? -1 : 1;
    }
    return compareFromStart(Utf16Units(a), Utf16Units(b), Utf16Units(a.sliced(pos)),
                            Utf16Units(b.sliced(pos)));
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
    // The database holds UTF-8: a collation of that encoding spares SQLite translating both
    // names to UTF-16 for every comparison.
    const int status = sqlite3_create_collation_v2(connection, nameCollation, SQLITE_UTF8, nullptr,
                                                   compareUtf8, nullptr);
    if (status != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errstr(status));
        return false;
    }
    return true;
}

} // namespace quilora::productdb
