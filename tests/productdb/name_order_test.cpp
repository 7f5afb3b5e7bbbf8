#include "productdb/NameOrder.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include <string>
#include <vector>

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

// The database holds names as UTF-8; its collation reads them so. The reference is the
// comparison of UTF-16 names, which SQLite feeds with its own translation of the bytes: the
// two must agree on every pair, also on bytes that are not well-formed UTF-8.
class NameOrderInSql : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("name-order"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        QString error;
        ASSERT_TRUE(registerNameOrder(db, &error)) << error.toStdString();
        sqlite3 *connection = *static_cast<sqlite3 *const *>(db.driver()->handle().constData());
        ASSERT_EQ(sqlite3_create_collation_v2(connection, "reference_names", SQLITE_UTF16, nullptr,
                                              compareAsUtf16, nullptr),
                  SQLITE_OK);
        exec("CREATE TABLE names (name TEXT)");
    }
    void TearDown() override
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("name-order"));
    }

    static int compareAsUtf16(void *, int lengthA, const void *a, int lengthB, const void *b)
    {
        return compareNames(QStringView(static_cast<const char16_t *>(a), lengthA / 2),
                            QStringView(static_cast<const char16_t *>(b), lengthB / 2));
    }

    void exec(const QString &sql)
    {
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
    }

    // Stores the bytes as text as they are, without any check of their encoding.
    void insertBytes(const QByteArray &bytes)
    {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("INSERT INTO names (name) VALUES (CAST(? AS TEXT))"));
        query.addBindValue(bytes);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }

    // Pairs, as hex of their bytes, that the two collations order differently.
    std::vector<std::string> disagreements(const QString &pairs)
    {
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(
            QStringLiteral("SELECT hex(a.name), hex(b.name) FROM %1 WHERE "
                           "(a.name < b.name COLLATE quilora_names) != (a.name < b.name COLLATE "
                           "reference_names) OR (a.name = b.name COLLATE quilora_names) != "
                           "(a.name = b.name COLLATE reference_names) LIMIT 5")
                .arg(pairs)))
            << query.lastError().text().toStdString();
        std::vector<std::string> found;
        while (query.next())
            found.push_back(query.value(0).toString().toStdString() + " / " +
                            query.value(1).toString().toStdString());
        return found;
    }

    QSqlDatabase db;
};

TEST_F(NameOrderInSql, ReadsUtf8AsTheComparisonOfTheTranslatedNames)
{
    const char *const names[] = {
        "",
        "a",
        "A",
        "Rohr",
        "rohr",
        "Rohr 10",
        "Rohr1",
        "Äpfel",
        "Apfel",
        "Aepfel",
        "Straße",
        "STRASSE",
        "Strasse",
        "élan",
        "Elan",
        "e\u0301lan",
        "Œuvre",
        "ﬁlz",
        "½ Schale",
        "Ω",
        "Матрац",
        "€ 20",
        "\U0001F600",
        "\U00010000",
        "\U0010FFFF",
        "\uFFFD",
        "\uE000",
        "\uFFFC",
        // bytes that are not well-formed UTF-8
        "\xC3",
        "\xC3(",
        "\x80"
        "abc",
        "Rohr\x80",
        "\xBF",
        "\xED\xA0\x80",
        "\xED\xBF\xBF",
        "\xC0\x80",
        "\xC1\xBF",
        "\xE0\x80\x80",
        "\xE0\x82\x80",
        "\xEF\xBF\xBE",
        "\xEF\xBF\xBF",
        "\xF4\x90\x80\x80",
        "\xF7\xBF\xBF\xBF",
        "\xF8\x88\x80\x80\x80",
        "\xFC\x84\x80\x80\x80\x80",
        "\xFE",
        "\xFF",
        "\xFF"
        "a",
        "a\xC3",
        "Rohr\xE2\x82",
        "\xE2\x82"
        "a",
        "\xF0\x9F\x98",
        "\xC3\xA4\x80\x80",
    };
    for (const char *name : names)
        insertBytes(QByteArray(name));
    EXPECT_EQ(disagreements(QStringLiteral("names a, names b")), std::vector<std::string>());
}

TEST_F(NameOrderInSql, ReadsEveryCharacterOfTheBmpAsItsTranslation)
{
    exec(QStringLiteral("CREATE TABLE others (name TEXT)"));
    for (const char *other : {"Rohr", "rohrx", "Rohr1", "Rohr\u00e4", "Rohr\U0001F600"}) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("INSERT INTO others (name) VALUES (?)"));
        query.addBindValue(QString::fromUtf8(other));
        ASSERT_TRUE(query.exec());
    }
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO names (name) VALUES (?)"));
    db.transaction();
    for (char32_t unit = 1; unit < 0x10000; ++unit) {
        insert.addBindValue(QStringLiteral("Rohr") + QChar(static_cast<char16_t>(unit)));
        ASSERT_TRUE(insert.exec());
    }
    db.commit();
    EXPECT_EQ(disagreements(QStringLiteral("names a, others b")), std::vector<std::string>());
    EXPECT_EQ(disagreements(QStringLiteral("others a, names b")), std::vector<std::string>());
}

} // namespace
} // namespace quilora::productdb
