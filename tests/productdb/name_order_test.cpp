#include "productdb/NameOrder.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <string>

namespace quilora::productdb {
namespace {

int signOf(int value)
{
    return (value > 0) - (value < 0);
}

TEST(NameOrder, FoldsCaseUmlautsAccentsAndSharpS)
{
    struct Case {
        const char *a;
        const char *b;
        int order;
    };
    const Case cases[] = {
        {"Äpfel", "Birne", -1},
        {"Apfel", "Äpfel", -1},
        {"bär", "Bern", -1},
        {"Öl", "Pfeffer", -1},
        {"Übel", "Uhr", -1},
        {"Müller", "Mueller", 1},
        {"Straße", "Strasse", 1},
        {"Straße", "Strasze", -1},
        {"élan", "Emil", -1},
        {"Ñandu", "Nudel", -1},
        {"abc", "ABC", 1},
        {"Rohr", "Rohrschale", -1},
        {"", "a", -1},
        {"gleich", "gleich", 0},
    };
    for (const Case &c : cases) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(signOf(compareNames(a, b)), c.order) << c.a << " / " << c.b;
        EXPECT_EQ(signOf(compareNames(b, a)), -c.order) << c.b << " / " << c.a;
    }
}

// The order worked out the long way for every character: case folded, marks dropped after a
// compatibility decomposition, ß as "ss", the whole names compared unit by unit, a tie
// decided by the code units.
std::u16string foldedSlowly(QStringView name)
{
    std::u16string folded;
    for (QChar c : name) {
        if (c.unicode() == u'ß' || c.unicode() == u'ẞ') {
            folded += u"ss";
            continue;
        }
        for (QChar part : QString(c).normalized(QString::NormalizationForm_KD)) {
            if (!part.isMark())
                folded += part.toCaseFolded().unicode();
        }
    }
    return folded;
}

// A name with its fold, so that a long table of comparisons folds every name once.
struct Folded {
    explicit Folded(QString name) : text(std::move(name)), folded(foldedSlowly(text)) {}
    Folded(QString name, std::u16string fold) : text(std::move(name)), folded(std::move(fold)) {}
    QString text;
    std::u16string folded;
};

int slowOrder(const Folded &a, const Folded &b)
{
    const int folded = a.folded.compare(b.folded);
    return folded != 0 ? signOf(folded)
                       : signOf(QStringView(a.text).compare(b.text, Qt::CaseSensitive));
}

TEST(NameOrder, AgreesWithTheOrderWorkedOutTheLongWay)
{
    const QStringList names = {
        QString(),
        "a",
        "A",
        "ab",
        "Ab",
        "aB",
        "Rohr",
        "rohr",
        "Rohrschale",
        "Rohr 2",
        "Rohr 10",
        "Rohr1",
        "Äpfel",
        "äpfel",
        "Apfel",
        "Aepfel",
        "Müller",
        "Mueller",
        "MÜLLER",
        "Straße",
        "STRASSE",
        "Strasse",
        "Straẞe",
        "Strasze",
        "élan",
        "Élan",
        "Elan",
        "Ñandu",
        "nandu",
        "Œuvre",
        "oeuvre",
        "Æther",
        "Ǆemal",
        "dzemal",
        "ﬁlz",
        "filz",
        "½ Schale",
        "1/2 Schale",
        "Ω-Matte",
        "ω-Matte",
        "Матрац",
        "матрац",
        "e\u0301lan",
        "e\u0301",
        "e",
        "Rohr\u0301",
        "Dämmstoff 7 mm",
        "Dämmstoff 70 mm",
        "Dammstoff 7 mm",
        "DÄMMSTOFF",
        "Ø 20",
        "ø 20",
        "ı",
        "i",
        "İ",
        "I",
        "ǅ",
        "ǆ",
        "ÿ",
        "Ÿ",
        "ŉ",
        "ǰ",
        "ﷺ",
        "㎏",
        "kg",
        "\U0001F600 Smiley",
        "Z",
        "z",
        "_",
        "~",
        "Ü",
        "Uber",
        "Über",
        "uber",
        "über",
        "Ueber",
    };
    for (const QString &a : names) {
        for (const QString &b : names) {
            ASSERT_EQ(signOf(compareNames(a, b)), slowOrder(Folded(a), Folded(b)))
                << a.toStdString() << " / " << b.toStdString();
        }
    }
}

// Every character of the Basic Multilingual Plane, between and after Latin letters, orders
// as the long way orders it.
TEST(NameOrder, AgreesWithTheLongWayForEveryCharacter)
{
    const Folded others[] = {Folded("Rohrx"), Folded("Rohr"),  Folded("rohr"),
                             Folded("Rohr1"), Folded("Rohra"), Folded("Rohr\u00e4")};
    const std::u16string rohr = foldedSlowly(u"Rohr");
    for (char32_t unit = 1; unit < 0x10000; ++unit) {
        const QString character(QChar(static_cast<char16_t>(unit)));
        const std::u16string fold = foldedSlowly(character);
        const Folded names[] = {
            {QStringLiteral("Rohr") + character, rohr + fold},
            {QStringLiteral("Rohr") + character + QStringLiteral("a"), rohr + fold + u"a"}};
        for (const Folded &name : names) {
            for (const Folded &other : others) {
                ASSERT_EQ(signOf(compareNames(name.text, other.text)), slowOrder(name, other))
                    << "U+" << std::hex << static_cast<unsigned>(unit);
                ASSERT_EQ(signOf(compareNames(other.text, name.text)), slowOrder(other, name))
                    << "U+" << std::hex << static_cast<unsigned>(unit);
            }
        }
    }
}

} // namespace
} // namespace quilora::productdb
