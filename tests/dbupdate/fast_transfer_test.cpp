#include "FixtureDatabase.h"
#include "RowByRowTransfer.h"

#include "dbupdate/UserRecordTransfer.h"
#include "productdb/SqlNames.h"
#include "productdb/TableLayout.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace quilora::dbupdate {
namespace {

using testing::FixtureDatabase;

// Many user and factory records of every kind with names that sort alike or only by case
// and accents, records in several catalogues, several data sets, empty fields, fractions in
// whole-number columns and pictures.
void fillMixedDatabase(FixtureDatabase &old)
{
    std::mt19937 random(20261213);
    const auto pick = [&](int n) { return static_cast<int>(random() % n); };
    const QStringList stems{QStringLiteral("Äther"),   QStringLiteral("aether"),
                            QStringLiteral("Ather"),   QStringLiteral("Straße"),
                            QStringLiteral("strasse"), QStringLiteral("Öl"),
                            QStringLiteral("ol"),      QStringLiteral("Zement"),
                            QStringLiteral("zement"),  QStringLiteral("Éponge")};
    const int kennungen[] = {1001, 1001, 1005, 1001, 5, 0, 1000, 2000};
    const char *catalogueTables[] = {"Sprache_Produktkatalog", "Sprache_Medienkatalog",
                                     "Sprache_Mantelkatalog", "Sprache_Aussenklimakatalog",
                                     "Sprache_WBkatalog"};
    const char *entryTables[] = {"Sprache_Produkt", "Sprache_Medien", "Sprache_Mantel",
                                 "Sprache_Aussenklima", "Sprache_WB"};
    const char *entryNames[] = {"Material", "Mediumname", "Mantelname", "Aussenklimaname",
                                "WBname"};
    const char *catalogueNames[] = {"Materialkatalog", "Mediumkatalogname", "Katalogname",
                                    "Aussenklimakatalogname", "WBkatalogname"};
    QSqlQuery query(old.db());
    old.exec(QStringLiteral("BEGIN"));
    int katalogId = 40;
    int produktId = 500;
    for (int kind = 0; kind < 5; ++kind) {
        for (int c = 0; c < 6; ++c) {
            ++katalogId;
            for (int spracheId : {1, 2}) {
                query.prepare(QStringLiteral("INSERT INTO %1 (%2, Katalog_ID, Sprache_ID, Kennung)"
                                             " VALUES (?, ?, ?, ?)")
                                  .arg(QLatin1String(catalogueTables[kind]),
                                       QLatin1String(catalogueNames[kind])));
                query.addBindValue(stems[pick(stems.size())] + QString::number(c % 3));
                query.addBindValue(katalogId);
                query.addBindValue(spracheId);
                query.addBindValue(kennungen[pick(4)] - (c == 5 ? 1001 : 0));
                EXPECT_TRUE(query.exec());
            }
            for (int e = 0; e < 12; ++e) {
                const int id = e % 5 == 4 && produktId > 500 ? produktId - 3 : ++produktId;
                query.prepare(QStringLiteral("INSERT INTO Zuordung_Produkt_Katalog"
                                             " (Katalog_ID, Produkt_ID) VALUES (?, ?)"));
                query.addBindValue(katalogId);
                query.addBindValue(id);
                EXPECT_TRUE(query.exec());
                if (id != produktId)
                    continue;
                for (int spracheId = 1; spracheId <= 1 + pick(2); ++spracheId) {
                    query.prepare(QStringLiteral("INSERT INTO %1 (%2, Produkt_ID, Sprache_ID,"
                                                 " Kennung) VALUES (?, ?, ?, ?)")
                                      .arg(QLatin1String(entryTables[kind]),
                                           QLatin1String(entryNames[kind])));
                    query.addBindValue(stems[pick(stems.size())]);
                    query.addBindValue(id);
                    query.addBindValue(spracheId);
                    query.addBindValue(kennungen[pick(8)]);
                    EXPECT_TRUE(query.exec());
                }
                for (int v = pick(3); v > 0; --v) {
                    switch (kind) {
                    case 0:
                        query.prepare(
                            "INSERT INTO Produktwerte (Produkt_ID, Funktion, K1, K2,"
                            " Hersteller, Dickenanzahl, Memo1) VALUES (?, ?, ?, ?, ?, ?, ?)");
                        query.addBindValue(id);
                        query.addBindValue(pick(2) ? QVariant(1.5) : QVariant(pick(3)));
                        query.addBindValue(0.03 + pick(100) * 1e-4);
                        query.addBindValue(pick(2) ? QVariant() : QVariant(1e-4));
                        query.addBindValue(pick(2));
                        query.addBindValue(2.5);
                        query.addBindValue(pick(2) ? QVariant() : QVariant(QStringLiteral("Memo")));
                        break;
                    case 1:
                        query.prepare("INSERT INTO Medienwerte (Produkt_ID, Auswahl, Rohdichte)"
                                      " VALUES (?, ?, ?)");
                        query.addBindValue(id);
                        query.addBindValue(pick(2));
                        query.addBindValue(pick(2) ? QVariant() : QVariant(998.2));
                        break;
                    case 2:
                        query.prepare("INSERT INTO Mantelwerte (Produkt_ID, Emissionsgrad)"
                                      " VALUES (?, ?)");
                        query.addBindValue(id);
                        query.addBindValue(0.1 * pick(10));
                        break;
                    case 3:
                        query.prepare("INSERT INTO Aussenklimawerte (Produkt_ID, Temperatur,"
                                      " Wind) VALUES (?, ?, ?)");
                        query.addBindValue(id);
                        query.addBindValue(-10 + pick(40));
                        query.addBindValue(pick(2) ? QVariant() : QVariant(3.5));
                        break;
                    default:
                        query.prepare("INSERT INTO WBwerte (Produkt_ID, Auswahl, bmp)"
                                      " VALUES (?, ?, ?)");
                        query.addBindValue(id);
                        query.addBindValue(pick(2));
                        query.addBindValue(pick(2) ? QVariant(QByteArray())
                                                   : QVariant(QByteArray(80 + pick(40), '\x7f')));
                        break;
                    }
                    EXPECT_TRUE(query.exec());
                }
                for (int t = pick(4); kind == 0 && t > 0; --t) {
                    query.prepare("INSERT INTO Dicken (Dicke, Produkt_ID) VALUES (?, ?)");
                    query.addBindValue(pick(2) ? QVariant(10 * t + 0.5) : QVariant(10 * t));
                    query.addBindValue(id);
                    EXPECT_TRUE(query.exec());
                }
            }
        }
    }
    old.exec(QStringLiteral("COMMIT"));
}

struct Case {
    const char *name;
    std::function<void(FixtureDatabase &)> fillOld;
    std::function<void(FixtureDatabase &)> fillNew;
};

// The fast transfer writes exactly the rows, ids and values the row-by-row transfer writes.
TEST(FastTransfer, GivesTheSameDatabaseAsTheRowByRowTransfer)
{
    const auto none = [](FixtureDatabase &) {};
    const Case cases[] = {
        {"the fixture's records", testing::fillOldDatabase, testing::fillNewDatabase},
        {"into an empty database", testing::fillOldDatabase, none},
        {"mixed records of every kind", fillMixedDatabase, testing::fillNewDatabase},
        {"nothing of the user's", none, testing::fillNewDatabase},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        FixtureDatabase old(folder.filePath("old.mdb"));
        c.fillOld(old);
        FixtureDatabase fast(folder.filePath("fast.mdb"));
        FixtureDatabase slow(folder.filePath("slow.mdb"));
        c.fillNew(fast);
        c.fillNew(slow);
        const TransferResult fastResult = transferUserRecords(old.db(), fast.db());
        const TransferResult slowResult = testing::transferRowByRow(old.db(), slow.db());
        ASSERT_TRUE(fastResult.ok()) << fastResult.error.toStdString();
        ASSERT_TRUE(slowResult.ok()) << slowResult.error.toStdString();
        EXPECT_EQ(fastResult.catalogues, slowResult.catalogues);
        EXPECT_EQ(fastResult.entries, slowResult.entries);
        const QStringList fastContents = testing::contentsOf(folder.filePath("fast.mdb"));
        EXPECT_EQ(fastContents, testing::contentsOf(folder.filePath("slow.mdb")));
        // Typed as stored, not only as the texts the comparison reads.
        EXPECT_EQ(
            fast.rows("SELECT group_concat(typeof(Dicke) || typeof(Produkt_ID)) FROM Dicken"),
            slow.rows("SELECT group_concat(typeof(Dicke) || typeof(Produkt_ID)) FROM Dicken"));
        EXPECT_EQ(fast.rows("SELECT group_concat(typeof(bmp) || length(bmp)) FROM WBwerte"),
                  slow.rows("SELECT group_concat(typeof(bmp) || length(bmp)) FROM WBwerte"));
    }
}

// The rows as plain strings, which a failed comparison shows readably.
std::vector<std::string> readable(const QStringList &rows)
{
    std::vector<std::string> texts;
    for (const QString &row : rows)
        texts.push_back(row.toStdString());
    return texts;
}

// What an SQL function (typeof, hex) gives for every field of every table, row by row.
QStringList fieldsAs(FixtureDatabase &db, const QString &function)
{
    QStringList classes;
    for (const productdb::TableLayout &table : productdb::tableLayouts()) {
        QStringList fields{function + QStringLiteral("(Satz)")};
        for (const productdb::Column &column : table.columns)
            fields.append(
                QStringLiteral("%1(%2)").arg(function, productdb::quotedName(column.name)));
        const QString name = productdb::nameText(table.name);
        for (const QString &row :
             db.rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY Satz")
                         .arg(fields.join(QStringLiteral(" || ' ' || ")), name)))
            classes.append(name + QLatin1Char('|') + row);
    }
    return classes;
}

// The storage class of every field, so a 20 stored as a whole number, as a fraction or as a
// text tells apart where the compared texts agree.
QStringList storageClassesOf(FixtureDatabase &db)
{
    return fieldsAs(db, QStringLiteral("typeof"));
}

// The stored bytes of every field, so a text written with other bytes for the same
// characters (as SQLite's translation through UTF-16 writes a malformed one) tells apart.
QStringList bytesOf(FixtureDatabase &db)
{
    return fieldsAs(db, QStringLiteral("hex"));
}

// The table made again with columns that declare no type, as an old database may have them:
// every field then keeps the storage class it was given.
QStringList untyped(std::string_view tableName)
{
    const productdb::TableLayout &table = productdb::tableLayout(tableName);
    QStringList columns{QStringLiteral("Satz INTEGER PRIMARY KEY")};
    for (const productdb::Column &column : table.columns)
        columns.append(productdb::quotedName(column.name));
    return {QStringLiteral("DROP TABLE %1").arg(productdb::quotedName(table.name)),
            QStringLiteral("CREATE TABLE %1 (%2)")
                .arg(productdb::quotedName(table.name), columns.join(QStringLiteral(", ")))};
}

QStringList untypedTables()
{
    QStringList statements;
    for (std::string_view table : {"Sprache_Produkt", "Produktwerte", "Dicken", "Medienwerte",
                                   "Aussenklimawerte", "WBwerte", "Sprache_WB"})
        statements.append(untyped(table));
    return statements;
}

struct FieldCase {
    const char *name;
    QStringList beforeFilling; // on the old database before the fixture's records go in
    QStringList changes;       // on the old database after them
    // What the row-by-row transfer, which knows no numbers kept as text, is given instead:
    // the numbers the texts read as.
    QStringList asNumbers;
};

// Every field arrives with the value and the storage class the row-by-row transfer gives
// it, whatever the old database stored in the field, and a number kept as text arrives as
// the number it reads as; the transfer in one statement per table takes every one of these
// old databases, a table with a field stored otherwise than its column declares row by row.
TEST(FastTransfer, CarriesEveryFieldAsTheRowByRowTransfer)
{
    const FieldCase cases[] = {
        {"texts with umlauts, empty texts and empty fields",
         {},
         {QStringLiteral("UPDATE Sprache_Produkt SET Material = 'Wärmedämmung „Öl“ ß'"
                         " WHERE Produkt_ID = 61"),
          QStringLiteral("UPDATE Produktwerte SET Memo1 = '', Memo2 = 'Äußere Schale', K1 = NULL,"
                         " Funktion = NULL, Hersteller = NULL WHERE Produkt_ID = 61"),
          QStringLiteral("UPDATE Sprache_Aussenklima SET Infotext = NULL"),
          QStringLiteral("UPDATE Sprache_Medien SET Infotext = ''")},
         {}},
        {"ids that are the new database's factory ids",
         {},
         {QStringLiteral("UPDATE Sprache_Produktkatalog SET Katalog_ID = 10 WHERE Katalog_ID = 50"),
          QStringLiteral("UPDATE Zuordung_Produkt_Katalog SET Katalog_ID = 10"
                         " WHERE Katalog_ID = 50"),
          QStringLiteral("UPDATE Sprache_Produkt SET Produkt_ID = 100 WHERE Produkt_ID = 61"),
          QStringLiteral("UPDATE Zuordung_Produkt_Katalog SET Produkt_ID = 100"
                         " WHERE Produkt_ID = 61"),
          QStringLiteral("UPDATE Produktwerte SET Produkt_ID = 100 WHERE Produkt_ID = 61"),
          QStringLiteral("UPDATE Dicken SET Produkt_ID = 100 WHERE Produkt_ID = 61")},
         {}},
        {"numbers kept as text, a half rounded to the even neighbour",
         {},
         // A text sorts after every number, so the thickest is the one kept as text.
         {QStringLiteral("UPDATE Dicken SET Dicke = '20,5' WHERE Dicke = 20"),
          QStringLiteral("UPDATE Produktwerte SET Wltf1 = ' 0,035 ', Funktion = '2,5',"
                         " Dickenanzahl = '3,5', Memo1 = '0,5' WHERE Produkt_ID = 61")},
         {QStringLiteral("UPDATE Dicken SET Dicke = 20.5 WHERE Dicke = '20,5'"),
          QStringLiteral("UPDATE Produktwerte SET Wltf1 = 0.035, Funktion = 2, Dickenanzahl = 4"
                         " WHERE Produkt_ID = 61")}},
        {"whole numbers at the limits of a whole-number column",
         {},
         {QStringLiteral("UPDATE Produktwerte SET Direkteingabe = 2147483647,"
                         " Preistyp = -2147483647, Memoanzahl = 0 WHERE Produkt_ID = 61")},
         {}},
        {"whole numbers beyond a whole-number column",
         {},
         {QStringLiteral("UPDATE Produktwerte SET Endplatz = 9223372036854775807,"
                         " Eintragungsplatz = 2147483648 WHERE Produkt_ID = 61")},
         {}},
        {"booleans stored as other numbers than 0 and 1",
         {},
         {QStringLiteral("UPDATE Produktwerte SET Hersteller = 2, Rohrgeometrie = -1"
                         " WHERE Produkt_ID = 61")},
         {}},
        {"texts that are no UTF-8 or hold a non-character",
         {},
         {QStringLiteral("UPDATE Produktwerte SET Memo1 = CAST(x'4fc3' AS TEXT),"
                         " Memo2 = CAST(x'41efbfbe' AS TEXT) WHERE Produkt_ID = 61"),
          QStringLiteral("UPDATE Sprache_Medien SET Mediumname = CAST(x'6dff' AS TEXT)")},
         {}},
        {"texts whose bytes change on their way through UTF-16, each alone in its table",
         {},
         // An overlong form beside a character beyond the BMP, which keeps its bytes; a
         // surrogate, a stray continuation byte, a code beyond Unicode, a five-byte form, U+FFFF.
         {QStringLiteral("UPDATE Produktwerte SET Memo1 = CAST(x'41e08280' AS TEXT),"
                         " Memo2 = CAST(x'f09f9880' AS TEXT) WHERE Produkt_ID = 61"),
          QStringLiteral("UPDATE Sprache_Produkt SET Material = CAST(x'61eda080' AS TEXT)"
                         " WHERE Produkt_ID = 61"),
          QStringLiteral("UPDATE Sprache_Medien SET Mediumname = CAST(x'6d80' AS TEXT)"),
          QStringLiteral("UPDATE Sprache_Aussenklima SET Infotext = CAST(x'f4908080' AS TEXT)"),
          QStringLiteral("UPDATE Sprache_Mantel SET Infotext = CAST(x'f888808080' AS TEXT)"),
          QStringLiteral("UPDATE Sprache_WB SET Infotext = CAST(x'77efbfbf' AS TEXT)")},
         {}},
        {"pictures, empty pictures and no pictures",
         {},
         {QStringLiteral("INSERT INTO WBwerte (Produkt_ID, Auswahl, bmp)"
                         " VALUES (67, 2, x''), (67, 3, NULL), (67, 4, x'00ff00')")},
         {}},
        {"an old database whose columns declare no type, every field stored as declared",
         untypedTables(),
         {QStringLiteral("UPDATE Produktwerte SET Produkt_ID = 61.0, K4 = 7 WHERE Produkt_ID = 61"),
          QStringLiteral("UPDATE Dicken SET Produkt_ID = 61.0 WHERE Produkt_ID = 61"),
          // A fraction names no record, not even the nearest one.
          QStringLiteral("INSERT INTO Sprache_Produkt (Material, Produkt_ID, Sprache_ID, Kennung)"
                         " VALUES ('h', 61.25, 1, 1001)"),
          QStringLiteral("INSERT INTO Produktwerte (Produkt_ID, K1) VALUES (61.25, 0.5)")},
         {}},
        {"an old database that keeps every field as it was given",
         untypedTables(),
         {QStringLiteral("UPDATE Produktwerte SET Funktion = 1.5, Hersteller = 0.25, Memo1 = 42,"
                         " Memo2 = 0.1, Memo3 = x'4f656c', Direkteingabe = 5000000000,"
                         " Eintragungsplatz = -2147483647.4, K3 = '12,5', K4 = 7,"
                         " Rohrgeometrie = 'ja', Wandgeometrie = '0' WHERE Produkt_ID = 61"),
          QStringLiteral("UPDATE Sprache_Produkt SET Kennung = '1001', Sprache_ID = 1.0,"
                         " Material = 7 WHERE Produkt_ID = 61"),
          QStringLiteral("UPDATE WBwerte SET bmp = 'kein Bild', Auswahl = '1'"),
          QStringLiteral("UPDATE Sprache_WB SET Auswahl = 2.5, Infotext = x'c384'"),
          QStringLiteral("UPDATE Medienwerte SET Rohdichte = 1, Druck = x'31'"),
          QStringLiteral("UPDATE Aussenklimawerte SET Temperatur = '-10,5' WHERE Temperatur = "
                         "-10.5")},
         {QStringLiteral("UPDATE Produktwerte SET K3 = 12.5 WHERE Produkt_ID = 61"),
          QStringLiteral("UPDATE Aussenklimawerte SET Temperatur = -10.5"
                         " WHERE Temperatur = '-10,5'")}},
    };
    for (const FieldCase &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        FixtureDatabase fastOld(folder.filePath("fast-old.mdb"));
        FixtureDatabase slowOld(folder.filePath("slow-old.mdb"));
        for (FixtureDatabase *old : {&fastOld, &slowOld}) {
            for (const QString &statement : c.beforeFilling)
                old->exec(statement);
            testing::fillOldDatabase(*old);
            for (const QString &statement : c.changes)
                old->exec(statement);
        }
        for (const QString &statement : c.asNumbers)
            slowOld.exec(statement);
        FixtureDatabase fast(folder.filePath("fast.mdb"));
        FixtureDatabase slow(folder.filePath("slow.mdb"));
        testing::fillNewDatabase(fast);
        testing::fillNewDatabase(slow);
        const TransferResult fastResult = transferUserRecords(fastOld.db(), fast.db());
        const TransferResult slowResult = testing::transferRowByRow(slowOld.db(), slow.db());
        ASSERT_TRUE(fastResult.ok()) << fastResult.error.toStdString();
        ASSERT_TRUE(slowResult.ok()) << slowResult.error.toStdString();
        EXPECT_EQ(fastResult.catalogues, slowResult.catalogues);
        EXPECT_EQ(fastResult.entries, slowResult.entries);
        EXPECT_EQ(readable(testing::contentsOf(folder.filePath("fast.mdb"))),
                  readable(testing::contentsOf(folder.filePath("slow.mdb"))));
        EXPECT_EQ(readable(storageClassesOf(fast)), readable(storageClassesOf(slow)));
        EXPECT_EQ(readable(bytesOf(fast)), readable(bytesOf(slow)));

        // The comparison above was one of the transfer in one statement per table.
        FixtureDatabase bulk(folder.filePath("bulk.mdb"));
        testing::fillNewDatabase(bulk);
        EXPECT_TRUE(transferInBulk(fastOld.db(), bulk.db()));
    }
}

} // namespace
} // namespace quilora::dbupdate
