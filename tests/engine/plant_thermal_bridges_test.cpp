#include "EngineFakes.h"

#include "engine/PlantThermalBridges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace quilora::testing {
namespace {

TEST(PlantThermalBridgesTest, EquivalentLengthCountsOnce)
{
    AnlageWBArray rows{};
    for (TanlageWB &entry : rows)
        anlageEintragLeeren(entry);
    aequivalenteLaengeAblegen(rows[1], u"Armaturen", 2, 1.5, 30);
    EXPECT_NEAR(rows[1].anlageWBWert, 0.10, 1e-12);
    EXPECT_EQ(rows[1].anlageWBAnzahl, 2);
    EXPECT_EQ(rows[1].anlagepauschalwahl, WBKeinePauschale);
    // A pipe length with a fraction is taken as it is.
    EXPECT_NEAR(zStern(1, 1.25, 12.5), 0.1, 1e-12);
    EXPECT_EQ(zStern(3, 1.5, 0), 0);
    const AnlageSummen sums = anlageSummen(rows, anlageZeilen(rows));
    EXPECT_NEAR(sums.ZSternSumme, 0.10, 1e-12);
    EXPECT_EQ(sums.ZSternSummeohneU, 0);
}

TEST(PlantThermalBridgesTest, HangersAndDirectValuesAreFactorsCatalogueRowsWattsPerKelvin)
{
    AnlageWBArray rows{};
    wertAblegen(rows[1], u"Rohraufhängung in Gebäuden", 0.15, WBInGebaeuden);
    wertAblegen(rows[2], u"Rohraufhängung im Freien", 0.25, WBImFreien);
    wertAblegen(rows[3], u"direkt", 0.05, WBDirekt);
    katalogWertAblegen(rows[4], u"Flansch DN 100", 0.5, 3); // W/K per flange
    katalogZeileAblegen(rows[5], u"keine Wärmebrücke");
    ASSERT_EQ(anlageZeilen(rows), 5);
    const AnlageSummen sums = anlageSummen(rows, 5);
    EXPECT_NEAR(sums.ZSternSumme, 0.15 + 0.25 + 0.05, 1e-12);
    EXPECT_NEAR(sums.ZSternSummeohneU, 1.5, 1e-12);

    // The catalogue's rows, chosen or waiting, are told from the others.
    for (int k : {1, 2, 3})
        EXPECT_FALSE(istKatalogZeile(rows[k])) << k;
    EXPECT_TRUE(istKatalogZeile(rows[4]));
    EXPECT_TRUE(istKatalogZeile(rows[5]));
    EXPECT_EQ(rows[4].anlageWBTyp, WBWert);
    EXPECT_EQ(rows[4].anlagepauschalwahl, WBKeinePauschale);
    EXPECT_EQ(rows[4].anlageeqlaenge, 0);
    EXPECT_EQ(rows[4].anlagerohrlaenge, 0);
}

// What the sums do to a pipe's heat loss: a factor raises it by its share, a coefficient
// in W/K adds coefficient × ΔT spread over the pipe's length.
TEST(PlantThermalBridgesTest, SumsRaiseThePipesLoss)
{
    SolverBench bench;
    WorkingSet &w = *bench.ws;
    w.Verlegung = 7;
    w.AlphaAussen = 10;
    w.dRohr = 0.1;
    w.Laenge = 10;
    bench.addLayer(0.05, 0.04);
    bench.radialR();
    const double q = w.Waermestrom;

    AnlageWBArray &rows = w.Datensatz.AnlageWB;
    aequivalenteLaengeAblegen(rows[1], u"Armaturen", 2, 1.5, 30);
    anlageSummenAblegen(w.Datensatz);
    w.ZSternSumme = w.Datensatz.ZSternSumme;
    bench.radialR();
    EXPECT_NEAR(w.Waermeverlust, q * 1.10, 1e-9);

    anlageEintragLeeren(rows[1]);
    writeText(rows[1].anlageWBname, u"Stütze");
    rows[1].anlageWBTyp = WBWert;
    rows[1].anlageWBAnzahl = 1;
    rows[1].anlageWBWert = 1.0;
    anlageSummenAblegen(w.Datensatz);
    w.ZSternSumme = w.Datensatz.ZSternSumme;
    w.ZSternSummeohneU = w.Datensatz.ZSternSummeohneU;
    bench.radialR();
    EXPECT_NEAR(w.Waermeverlust - q, 1.0 * 80 / 10, 1e-9);
}

TEST(PlantThermalBridgesTest, RemovingTheMiddleRowKeepsTheOthersAndEmptiesTheLast)
{
    AnlageWBArray rows{};
    aequivalenteLaengeAblegen(rows[1], u"eins", 1, 1, 10);
    wertAblegen(rows[2], u"zwei", 0.15, WBInGebaeuden);
    wertAblegen(rows[3], u"drei", 0.25, WBImFreien);
    anlageZeileEntfernen(rows, 3, 1);
    EXPECT_EQ(readText(rows[1].anlageWBname), u"eins");
    EXPECT_EQ(readText(rows[2].anlageWBname), u"drei");
    EXPECT_EQ(rows[2].anlageWBWert, 0.25);
    EXPECT_TRUE(readText(rows[3].anlageWBname).empty());
    EXPECT_EQ(rows[3].anlageWBWert, 0);
    EXPECT_EQ(rows[3].anlagepauschalwahl, WBKeinePauschale);
    EXPECT_EQ(anlageZeilen(rows), 2);
    EXPECT_NEAR(anlageSummen(rows, 2).ZSternSumme, 0.1 + 0.25, 1e-12);
    // No row chosen, or one beyond the rows: nothing changes.
    const AnlageWBArray before = rows;
    anlageZeileEntfernen(rows, 2, -1);
    anlageZeileEntfernen(rows, 2, 2);
    EXPECT_EQ(std::memcmp(&before, &rows, sizeof rows), 0);
}

// Rows of older files stored without a name still count: the rows end at the first entry
// that holds neither a name nor a kind.
TEST(PlantThermalBridgesTest, UnnamedRowsOfOlderFilesCount)
{
    AnlageWBArray rows{};
    for (TanlageWB &entry : rows)
        anlageEintragLeeren(entry);
    aequivalenteLaengeAblegen(rows[1], u"", 2, 1.5, 30);
    wertAblegen(rows[2], u"Rohraufhängung in Gebäuden", 0.15, WBInGebaeuden);
    writeText(rows[4].anlageWBname, u"behind a free entry");
    rows[4].anlageWBTyp = WBWert;
    ASSERT_EQ(anlageZeilen(rows), 2);
    EXPECT_NEAR(anlageSummen(rows, 2).ZSternSumme, 0.10 + 0.15, 1e-12);
}

} // namespace
} // namespace quilora::testing
