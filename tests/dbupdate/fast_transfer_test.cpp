#include "FixtureDatabase.h"
#include "RowByRowTransfer.h"

#include "dbupdate/UserRecordTransfer.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>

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

} // namespace
} // namespace quilora::dbupdate
