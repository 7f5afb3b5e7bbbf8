#include "FactoryDatabaseFixture.h"
#include "productdb/BmpField.h"
#include "productdb/Schema.h"
#include "productdb/TableLayout.h"

#include <QFileInfo>
#include <QImage>

#include <cmath>
#include <map>
#include <set>

namespace quilora {
namespace {

using testing::dataSets;
using testing::FactoryDatabaseTest;
using testing::Kind;
using testing::kinds;

TEST_F(FactoryDatabaseTest, HasEveryTableWithItsColumnsInOrder)
{
    const QSqlDatabase db = QSqlDatabase::database(connection());
    EXPECT_EQ(productdb::missingSchemaParts(db), QStringList());
    ASSERT_EQ(productdb::tableLayouts().size(), 17u);
    for (const productdb::TableLayout &table : productdb::tableLayouts()) {
        const QString name = QString::fromUtf8(table.name.data(), table.name.size());
        QStringList present;
        for (const auto &row : rows(QStringLiteral("PRAGMA table_info(\"%1\")").arg(name)))
            present.append(row[1].toString());
        QStringList listed = {
            QString::fromUtf8(productdb::surrogateKey.data(), productdb::surrogateKey.size())};
        for (const productdb::Column &column : table.columns)
            listed.append(QString::fromUtf8(column.name.data(), column.name.size()));
        EXPECT_EQ(present, listed) << qPrintable(name);
    }
}

TEST_F(FactoryDatabaseTest, UsesTheRollbackJournal)
{
    EXPECT_EQ(single("PRAGMA journal_mode").toString(), "delete");
    const QString file = QStringLiteral(QUILORA_FACTORY_DATABASE);
    EXPECT_FALSE(QFileInfo::exists(file + "-wal"));
    EXPECT_FALSE(QFileInfo::exists(file + "-journal"));
}

TEST_F(FactoryDatabaseTest, EveryKindListsFactoryEntriesInEveryDataSet)
{
    for (const Kind &kind : kinds) {
        for (int dataSet : dataSets) {
            // What the window lists: a catalogue named in the data set, and its members' names.
            const QString sql =
                QStringLiteral("SELECT COUNT(*) FROM %1 AS c "
                               "JOIN Zuordung_Produkt_Katalog AS z ON z.Katalog_ID = c.Katalog_ID "
                               "JOIN %2 AS e ON e.Produkt_ID = z.Produkt_ID "
                               "WHERE c.Sprache_ID = %3 AND e.Sprache_ID = %3 "
                               "AND e.Kennung BETWEEN 1 AND 1000")
                    .arg(kind.catalogueTable, kind.entryTable)
                    .arg(dataSet);
            EXPECT_GT(single(sql).toInt(), 0) << kind.what << ", data set " << dataSet;
        }
    }
}

// Every id carries one non-empty name per data set and none for any other data set.
void expectNamedInEveryDataSet(const std::vector<std::vector<QVariant>> &nameRows, const char *what)
{
    std::map<int, std::set<int>> dataSetsById;
    for (const auto &row : nameRows) {
        const int id = row[0].toInt();
        EXPECT_FALSE(row[2].toString().trimmed().isEmpty()) << what << " " << id;
        EXPECT_TRUE(dataSetsById[id].insert(row[1].toInt()).second)
            << what << " " << id << " named twice in data set " << row[1].toInt();
    }
    EXPECT_FALSE(dataSetsById.empty()) << what;
    const std::set<int> all(dataSets.begin(), dataSets.end());
    for (const auto &[id, named] : dataSetsById)
        EXPECT_EQ(named, all) << what << " " << id;
}

TEST_F(FactoryDatabaseTest, EveryEntryAndCatalogueIsNamedInEveryDataSet)
{
    for (const Kind &kind : kinds) {
        const auto entries = rows(QStringLiteral("SELECT Produkt_ID, Sprache_ID, %1 FROM %2")
                                      .arg(kind.entryName, kind.entryTable));
        expectNamedInEveryDataSet(entries, kind.what);
        const auto catalogues = rows(QStringLiteral("SELECT Katalog_ID, Sprache_ID, %1 FROM %2")
                                         .arg(kind.catalogueName, kind.catalogueTable));
        expectNamedInEveryDataSet(catalogues, kind.what);
        // Every value row has its names.
        EXPECT_EQ(single(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Produkt_ID NOT IN "
                                        "(SELECT Produkt_ID FROM %2)")
                             .arg(kind.valueTable, kind.entryTable))
                      .toInt(),
                  0)
            << kind.what;
    }
}

TEST_F(FactoryDatabaseTest, EachLanguageHasItsOwnNames)
{
    // Data sets 6, 7 and 10 work in English; the others in their country's language, whose
    // names differ from the English ones for nearly every entry.
    for (const Kind &kind : kinds) {
        for (int dataSet : {1, 3, 4, 5, 11}) {
            const QString sql =
                QStringLiteral("SELECT COUNT(*), SUM(a.%1 = b.%1) FROM %2 AS a JOIN %2 AS b "
                               "ON a.Produkt_ID = b.Produkt_ID "
                               "WHERE a.Sprache_ID = %3 AND b.Sprache_ID = 2")
                    .arg(kind.entryName, kind.entryTable)
                    .arg(dataSet);
            const auto result = rows(sql);
            ASSERT_EQ(result.size(), 1u);
            const int total = result[0][0].toInt(), sameAsEnglish = result[0][1].toInt();
            EXPECT_LE(sameAsEnglish * 4, total) << kind.what << ", data set " << dataSet;
        }
        for (int dataSet : {6, 7, 10}) {
            const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 AS a JOIN %1 AS b "
                                               "ON a.Produkt_ID = b.Produkt_ID "
                                               "WHERE a.Sprache_ID = %2 AND b.Sprache_ID = 2 "
                                               "AND a.%3 <> b.%3")
                                    .arg(kind.entryTable)
                                    .arg(dataSet)
                                    .arg(kind.entryName);
            EXPECT_EQ(single(sql).toInt(), 0) << kind.what << ", data set " << dataSet;
        }
    }
}

TEST_F(FactoryDatabaseTest, EveryEntryHasOneValueRowAndBelongsToACatalogueOfItsKind)
{
    for (const Kind &kind : kinds) {
        const auto ids =
            rows(QStringLiteral("SELECT DISTINCT Produkt_ID FROM %1").arg(kind.entryTable));
        EXPECT_FALSE(ids.empty()) << kind.what;
        for (const auto &row : ids) {
            const int id = row[0].toInt();
            EXPECT_EQ(single(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Produkt_ID = %2")
                                 .arg(kind.valueTable)
                                 .arg(id))
                          .toInt(),
                      1)
                << kind.what << " " << id;
            EXPECT_GT(single(QStringLiteral("SELECT COUNT(*) FROM Zuordung_Produkt_Katalog "
                                            "WHERE Produkt_ID = %1 AND Katalog_ID IN "
                                            "(SELECT Katalog_ID FROM %2)")
                                 .arg(id)
                                 .arg(kind.catalogueTable))
                          .toInt(),
                      0)
                << kind.what << " " << id;
        }
    }
}

TEST_F(FactoryDatabaseTest, IdsAreUniqueOverAllKindsAndEveryAssignmentJoinsOneKind)
{
    std::map<int, const char *> entryKind, catalogueKind;
    for (const Kind &kind : kinds) {
        for (const auto &row :
             rows(QStringLiteral("SELECT DISTINCT Produkt_ID FROM %1").arg(kind.entryTable))) {
            const auto [at, added] = entryKind.emplace(row[0].toInt(), kind.what);
            EXPECT_TRUE(added) << "entry " << at->first << " of " << kind.what << " and "
                               << at->second;
        }
        for (const auto &row :
             rows(QStringLiteral("SELECT DISTINCT Katalog_ID FROM %1").arg(kind.catalogueTable))) {
            const auto [at, added] = catalogueKind.emplace(row[0].toInt(), kind.what);
            EXPECT_TRUE(added) << "catalogue " << at->first << " of " << kind.what << " and "
                               << at->second;
            EXPECT_GT(at->first, 0) << "catalogue 0 would lock its names";
        }
    }
    for (const auto &row : rows("SELECT Katalog_ID, Produkt_ID FROM Zuordung_Produkt_Katalog")) {
        const int catalogue = row[0].toInt(), entry = row[1].toInt();
        ASSERT_TRUE(catalogueKind.count(catalogue)) << "catalogue " << catalogue;
        ASSERT_TRUE(entryKind.count(entry)) << "entry " << entry;
        EXPECT_STREQ(catalogueKind[catalogue], entryKind[entry]) << catalogue << "/" << entry;
    }
    EXPECT_EQ(single("SELECT COUNT(*) FROM (SELECT Katalog_ID, Produkt_ID FROM "
                     "Zuordung_Produkt_Katalog GROUP BY 1, 2 HAVING COUNT(*) > 1)")
                  .toInt(),
              0);
}

TEST_F(FactoryDatabaseTest, EveryNameRowIsAFactoryRow)
{
    for (const Kind &kind : kinds) {
        for (const char *table : {kind.catalogueTable, kind.entryTable}) {
            EXPECT_EQ(single(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Kennung IS NULL "
                                            "OR Kennung < 1 OR Kennung > 1000")
                                 .arg(table))
                          .toInt(),
                      0)
                << table;
        }
    }
}

struct Material {
    int id;
    int function;
    std::array<double, 4> k, t, lambda;
    double maxInner, maxOuter;
    int thicknessCount;
};

std::vector<Material> materials()
{
    std::vector<Material> result;
    for (const auto &r : FactoryDatabaseTest::rows(
             "SELECT Produkt_ID, Funktion, K1, K2, K3, K4, Mitteltemp1, Mitteltemp2, "
             "Mitteltemp3, Mitteltemp4, Wltf1, Wltf2, Wltf3, Wltf4, maxtempinnen, "
             "maxtempaussen, Dickenanzahl FROM Produktwerte ORDER BY Produkt_ID")) {
        Material m{r[0].toInt(),     r[1].toInt(),     {},           {}, {},
                   r[14].toDouble(), r[15].toDouble(), r[16].toInt()};
        for (int i = 0; i < 4; ++i) {
            m.k[i] = r[2 + i].toDouble();
            m.t[i] = r[6 + i].toDouble();
            m.lambda[i] = r[10 + i].toDouble();
        }
        result.push_back(m);
    }
    return result;
}

double cubic(const std::array<double, 4> &k, double t)
{
    return k[0] + t * (k[1] + t * (k[2] + t * k[3]));
}

TEST_F(FactoryDatabaseTest, InsulationConductivityMatchesItsPointsAndRisesOverItsRange)
{
    const auto all = materials();
    ASSERT_GE(all.size(), 8u);
    int insulations = 0;
    for (const Material &m : all) {
        if (m.function != 1)
            continue;
        ++insulations;
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(cubic(m.k, m.t[i]), m.lambda[i], 1e-9) << m.id << " point " << i + 1;
            if (i > 0) {
                EXPECT_GT(m.t[i], m.t[i - 1]) << m.id;
                EXPECT_GT(m.lambda[i], m.lambda[i - 1]) << m.id;
            }
        }
        // Strictly rising kelvin by kelvin from the lowest point to the inner limit, without
        // the tolerance the input check allows.
        EXPECT_LE(m.maxInner, 1500) << m.id;
        EXPECT_GE(m.maxInner, m.t[3]) << m.id;
        EXPECT_LE(m.maxOuter, m.maxInner) << m.id;
        double previous = cubic(m.k, m.t[0]);
        for (double t = m.t[0] + 1; t <= m.maxInner; t += 1) {
            const double now = cubic(m.k, t);
            ASSERT_GT(now, previous) << m.id << " at " << t << " °C";
            previous = now;
        }
        const double at50 = cubic(m.k, 50);
        EXPECT_GE(at50, 0.015) << m.id;
        EXPECT_LE(at50, 0.2) << m.id;
    }
    EXPECT_GE(insulations, 8);
}

// The support points span the whole service range of each product class, so no factory
// curve is extrapolated in service: from the cold limit the class is used at (the scopes of
// the product standards named in Memo1 for cryogenic PUR/PIR and cellular glass, FEF and PEF
// down to their class limits, mineral wool and calcium silicate from ambient service) up to
// the inner service limit. Over that range the fitted curve is positive and rises.
TEST_F(FactoryDatabaseTest, InsulationPointsSpanTheServiceRangeOfTheirClass)
{
    const std::map<QString, double> coldLimit = {
        {QStringLiteral("EN 14303"), 0},    // mineral wool
        {QStringLiteral("EN 14304"), -50},  // flexible elastomeric foam
        {QStringLiteral("EN 14305"), -180}, // cellular glass
        {QStringLiteral("EN 14306"), 20},   // calcium silicate
        {QStringLiteral("EN 14308"), -180}, // rigid polyurethane / polyisocyanurate foam
        {QStringLiteral("EN 14313"), -40},  // polyethylene foam
    };
    int judged = 0;
    for (const Material &m : materials()) {
        if (m.function != 1)
            continue;
        const QString standard =
            single(QStringLiteral("SELECT Memo1 FROM Produktwerte WHERE Produkt_ID = %1").arg(m.id))
                .toString();
        const auto limit = coldLimit.find(standard);
        ASSERT_NE(limit, coldLimit.end()) << m.id << " " << standard.toStdString();
        ++judged;
        EXPECT_LE(m.t[0], limit->second) << m.id;
        EXPECT_GE(m.t[3], m.maxInner) << m.id;
        double previous = 0;
        for (double t = m.t[0]; t <= m.maxInner; t += 0.5) {
            const double now = cubic(m.k, t);
            ASSERT_GT(now, previous) << m.id << " at " << t << " °C";
            previous = now;
        }
    }
    EXPECT_GE(judged, 10);
}

TEST_F(FactoryDatabaseTest, CarrierMaterialsHaveTheirConstantConductivity)
{
    int carriers = 0;
    for (const Material &m : materials()) {
        if (m.function != 0)
            continue;
        ++carriers;
        EXPECT_GT(m.lambda[0], 0.1) << m.id;
        EXPECT_EQ(m.k, (std::array<double, 4>{m.lambda[0], 0, 0, 0})) << m.id;
    }
    EXPECT_GE(carriers, 3);
    // The carrier materials form the catalogue of carrier walls: none of them is insulation.
    EXPECT_EQ(single("SELECT COUNT(*) FROM Produktwerte WHERE Funktion NOT IN (0, 1)").toInt(), 0);
}

TEST_F(FactoryDatabaseTest, EveryMaterialHasItsThicknessListAndAGeometry)
{
    for (const Material &m : materials()) {
        const auto thicknesses =
            rows(QStringLiteral("SELECT Dicke FROM Dicken WHERE Produkt_ID = %1 ORDER BY Dicke")
                     .arg(m.id));
        EXPECT_EQ(static_cast<int>(thicknesses.size()), m.thicknessCount) << m.id;
        EXPECT_GE(thicknesses.size(), 5u) << m.id;
        double previous = 0;
        for (const auto &row : thicknesses) {
            EXPECT_GT(row[0].toDouble(), previous) << m.id;
            previous = row[0].toDouble();
        }
        EXPECT_LE(previous, 200) << m.id;
    }
    EXPECT_EQ(single("SELECT COUNT(*) FROM Produktwerte WHERE NOT (Rohrgeometrie OR "
                     "Wandgeometrie)")
                  .toInt(),
              0);
    EXPECT_EQ(single("SELECT COUNT(*) FROM Produktwerte WHERE NOT (mue > 0 OR sd > 0) "
                     "OR Hersteller <> 0 OR Direkteingabe <> 0")
                  .toInt(),
              0);
}

TEST_F(FactoryDatabaseTest, MediaCladdingsAndClimatesArePlausible)
{
    for (const auto &r : rows("SELECT Produkt_ID, Auswahl, Rohdichte, Waermekapazitaet, lambda, "
                              "Temperatur, Druck FROM Medienwerte")) {
        const int id = r[0].toInt(), kind = r[1].toInt();
        const double density = r[2].toDouble();
        EXPECT_TRUE(kind == 0 || kind == 1) << id;
        // Liquids are dense and conduct well, gases neither.
        EXPECT_TRUE(kind == 0 ? density > 500 && r[4].toDouble() > 0.08
                              : density < 50 && r[4].toDouble() < 0.08)
            << id;
        EXPECT_GT(r[3].toDouble(), 0.5) << id;
        EXPECT_LT(r[3].toDouble(), 5) << id;
        EXPECT_GT(r[6].toDouble(), 0) << id;
    }
    for (const auto &r : rows("SELECT Produkt_ID, Emissionsgrad, \"Strahlungskoeffizient CH\", "
                              "\"Strahlungskoeffizient CV\" FROM Mantelwerte")) {
        const double emissivity = r[1].toDouble(), ch = r[2].toDouble(), cv = r[3].toDouble();
        EXPECT_GT(emissivity, 0) << r[0].toInt();
        EXPECT_LE(emissivity, 1) << r[0].toInt();
        // Horizontal C lies 0.2 W/(m²·K) below vertical C, so that their mean minus and plus
        // 0.1 gives both back.
        EXPECT_NEAR(cv - ch, 0.2, 1e-12) << r[0].toInt();
        EXPECT_GT(ch, 2) << r[0].toInt();
        EXPECT_LT(cv, 10) << r[0].toInt();
    }
    for (const auto &r : rows("SELECT Produkt_ID, Temperatur, Wind, relFeuchte FROM "
                              "Aussenklimawerte")) {
        EXPECT_GE(r[1].toDouble(), -50) << r[0].toInt();
        EXPECT_LE(r[1].toDouble(), 50) << r[0].toInt();
        EXPECT_GE(r[2].toDouble(), 0) << r[0].toInt();
        EXPECT_GT(r[3].toDouble(), 0) << r[0].toInt();
        EXPECT_LT(r[3].toDouble(), 100) << r[0].toInt();
    }
    EXPECT_EQ(single("SELECT COUNT(*) FROM Aussenklimawerte WHERE Wind = 0").toInt() > 0, true)
        << "an indoor climate";
}

TEST_F(FactoryDatabaseTest, EveryThermalBridgeHasItsKindValueAndPicture)
{
    int regular = 0, plant = 0;
    for (const auto &r :
         rows("SELECT Produkt_ID, Auswahl, Zuschlaglambda, kWBAWB, bmp FROM WBwerte")) {
        const int id = r[0].toInt(), kind = r[1].toInt();
        if (kind == 0) {
            ++regular;
            EXPECT_GT(r[2].toDouble(), 0) << id;
            EXPECT_LT(r[2].toDouble(), 0.05) << id;
            EXPECT_EQ(r[3].toDouble(), 0) << id;
        } else {
            ++plant;
            EXPECT_EQ(kind, 1) << id;
            EXPECT_EQ(r[2].toDouble(), 0) << id;
            EXPECT_GT(r[3].toDouble(), 0) << id;
            EXPECT_LT(r[3].toDouble(), 10) << id;
        }
        // The name rows repeat the kind.
        EXPECT_EQ(single(QStringLiteral("SELECT COUNT(*) FROM Sprache_WB WHERE Produkt_ID = %1 "
                                        "AND Auswahl IS NOT %2")
                             .arg(id)
                             .arg(kind))
                      .toInt(),
                  0)
            << id;
        // What the thermal-bridge window shows: the bitmap after the object header.
        const QImage picture = productdb::bmpFieldPicture(r[4].toByteArray());
        EXPECT_FALSE(picture.isNull()) << id;
        EXPECT_GE(picture.width(), 100) << id;
    }
    EXPECT_GE(regular, 2);
    EXPECT_GE(plant, 2);
}

} // namespace
} // namespace quilora
