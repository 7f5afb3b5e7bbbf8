// The branches of the wall family (wall, cylinder, cuboid) and of the sphere on build-ups
// whose heat flow has a closed form: one layer of constant conductivity, a given outer
// coefficient, no inner resistance. The numbers are checked against EN ISO 12241's plane
// wall and sphere formulas and the laws of the results.

#include "RunFakes.h"

#include "engine/NumberText.h"
#include "engine/WarningList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace quilora::testing {
namespace {

constexpr double s = 0.1, lambda = 0.04, h = 10, A = 10, D = 1.0;

// EN ISO 12241: plane wall per m², and the whole sphere of inner diameter D.
double wallFlow(double Ti, double Ta)
{
    return (Ti - Ta) / (s / lambda + 1 / h);
}
double sphereFlow(double Ti, double Ta)
{
    const double ri = D / 2, re = D / 2 + s;
    return (Ti - Ta) /
           ((1 / ri - 1 / re) / (4 * 3.141593 * lambda) + 1 / (h * 4 * 3.141593 * re * re));
}

class FlatRun : public BranchBench {
public:
    explicit FlatRun(std::int32_t geometry) : BranchBench(geometry, u"Tank", s, lambda, h)
    {
        WorkingSet &w = *ws;
        w.CharaktLaenge = 1;
        w.Flaeche = A;
        w.Datensatz.DurchmesserW = D;
        w.Masse = 1000;
        // 20 W/m² of the wall; the whole sphere cannot get below 4πλ·r·ΔT = 20.1 W.
        w.MaxWaermestrom = geometry == GeoKugel ? 100 : 20;
    }
    bool isSphere() const { return ws->Datengeometrie == GeoKugel; }
    double flow(double Ti, double Ta) const
    {
        return isSphere() ? sphereFlow(Ti, Ta) : wallFlow(Ti, Ta);
    }
    // The extent of the flow: the area of the flat geometries, 1 for the whole sphere.
    double extent() const { return isSphere() ? 1.0 : A; }
};

void coldTank(WorkingSet &w)
{
    w.TInnen = 5;
    w.TAussen = 25;
    w.MaxWaermestrom = 0;
    w.Schicht[1].koeff9 = 3000;
}

class WallGoldenTest : public ::testing::TestWithParam<GoldenCase> {};
class SphereGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

void expectGoldenOf(std::int32_t geometry, const GoldenCase &c)
{
    FlatRun bench(geometry);
    c.setup(*bench.ws);
    bench.runType(c.type);
    expectGolden(bench.sink, c);
}

TEST_P(WallGoldenTest, ListingPdfLabelsAndNotices)
{
    expectGoldenOf(GeoWand, GetParam());
}
TEST_P(SphereGoldenTest, ListingPdfLabelsAndNotices)
{
    expectGoldenOf(GeoKugel, GetParam());
}

// The inner face is listed twice, as -1 and as 0, when there is no special layer.
const std::vector<std::string> warmWall = {"", "M221", "-1: 100,0 °C", "0: 100,0 °C", "1: 23,1 °C"};
const std::vector<std::string> warmSphere = {"", "M221", "-1: 100,0 °C", "0: 100,0 °C",
                                             "1: 22,6 °C"};

INSTANTIATE_TEST_SUITE_P(
    AllTypes, WallGoldenTest,
    ::testing::Values(
        GoldenCase{1, none, warmWall, {}, {}},
        GoldenCase{2, none, with({"M123 0,3 K"}, warmWall), {"154: M123 0,3 K"}, {}},
        GoldenCase{3, none, {"", "M221", "-1: 100,0 °C", "0: 100,0 °C", "1: 22,0 °C"}, {}, {}},
        GoldenCase{4,
                   coldTank,
                   {"", "M221", "-1:  5,0 °C", "0:  5,0 °C", "1: 22,1 °C", "M14822,0 °C"},
                   {"158: M14822,0 °C"},
                   {"M102"}},
        GoldenCase{5,
                   coldTank,
                   {"M125-0,04 kg/m²", "", "M221", "-1:  5,0 °C", "0:  5,0 °C", "1: 24,2 °C",
                    "M14822,0 °C"},
                   {"154: M125-0,04 kg/m²", "158: M14822,0 °C"},
                   {"M102"}},
        GoldenCase{6,
                   none,
                   with({"M1492,500 (m²K)/W", "M1500,38 W/(m²K)"}, warmWall),
                   {"154: M1492,500 (m²K)/W", "155: M1500,38 W/(m²K)"},
                   {}},
        GoldenCase{7,
                   none,
                   with({"M133269,54M135", "M134323,45M135", "M136646,89M137", "M3443234,46M345"},
                        warmWall),
                   {"154: M133269,54M135", "155: M134323,45M135", "156: M136646,89M137",
                    "157: M3443234,46M345"},
                   {}},
        GoldenCase{8,
                   none,
                   with({"M138323,45M135", "M1398086,15M135", "M1400,06M141", "M14216172,31M137",
                         "M34680861,54M345"},
                        warmWall),
                   {"154: M138323,45M135", "155: M1398086,15M135", "156: M1400,06M141",
                    "157: M14216172,31M137", "158: M34680861,54M345"},
                   {}},
        // Outside the list: no type step, the tail shows what the working set holds.
        GoldenCase{9, none, {"", "M221", "-1:  0,0 °C", "0:  0,0 °C", "1:  0,0 °C"}, {}, {}}),
    goldenName);

INSTANTIATE_TEST_SUITE_P(
    AllTypes, SphereGoldenTest,
    ::testing::Values(
        GoldenCase{1, none, warmSphere, {}, {}},
        GoldenCase{2, none, with({"M123 0,1 K"}, warmSphere), {"154: M123 0,1 K"}, {}},
        GoldenCase{3, none, {"", "M221", "-1: 100,0 °C", "0: 100,0 °C", "1: 22,0 °C"}, {}, {}},
        GoldenCase{4,
                   coldTank,
                   {"", "M221", "-1:  5,0 °C", "0:  5,0 °C", "1: 22,1 °C", "M14822,0 °C"},
                   {"158: M14822,0 °C"},
                   {"M102"}},
        GoldenCase{5,
                   coldTank,
                   {"M125-0,04 kg/m²", "", "M221", "-1:  5,0 °C", "0:  5,0 °C", "1: 24,4 °C",
                    "M14822,0 °C"},
                   {"154: M125-0,04 kg/m²", "158: M14822,0 °C"},
                   {"M102"}},
        // The R line has no blank before its unit.
        GoldenCase{6,
                   none,
                   with({"M1530,663K/W", "M1541,46 W/K"}, warmSphere),
                   {"154: M1530,663K/W", "155: M1541,46 W/K"},
                   {}},
        GoldenCase{7,
                   none,
                   with({"M133102,27M135", "M134122,72M135", "M136245,45M137", "M3441227,23M345"},
                        warmSphere),
                   {"154: M133102,27M135", "155: M134122,72M135", "156: M136245,45M137",
                    "157: M3441227,23M345"},
                   {}},
        GoldenCase{8,
                   none,
                   with({"M138122,72M135", "M1392519,23M135", "M1400,20M141", "M1425038,46M137",
                         "M34625192,31M345"},
                        warmSphere),
                   {"154: M138122,72M135", "155: M1392519,23M135", "156: M1400,20M141",
                    "157: M1425038,46M137", "158: M34625192,31M345"},
                   {}}),
    goldenName);

class FlatResultTest : public ::testing::TestWithParam<std::int32_t>, public FlatRun {
public:
    FlatResultTest() : FlatRun(GetParam()) {}
};

// The heat flow by EN ISO 12241, the component's total, the surface temperature, and the
// U-value whose product with the temperature difference is the heat flow again.
TEST_P(FlatResultTest, HeatFlowSurfaceAndUValueFollowTheClosedForm)
{
    runType(6);
    const double q = flow(100, 20);
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_NEAR(ws->Waermestrom, q, 1e-6 * q);
    EXPECT_NEAR(ws->Datensatz.Flaechewaermestrom, q * extent(), 1e-6 * q * extent());
    EXPECT_EQ(sink.field(ResultField::Edit19), wert(ws->Waermestrom, 3, 2));
    EXPECT_NEAR(ws->UWert * 80, q, 1e-6 * q);
    if (isSphere()) {
        const double outer = D + 2 * s;
        EXPECT_NEAR(ws->RWert, (1 / D - 1 / outer) / (2 * pi * lambda), 1e-9);
        EXPECT_EQ(sink.field(ResultField::Edit13), wert(20 + q / (h * pi * outer * outer), 4, 1));
        // The whole sphere's flow takes the labels of a component's heat flow.
        EXPECT_EQ(sink.drawnAt(650, 50), "M323" + wert(ws->Waermestrom, 3, 2) + " W");
        // The sphere's flow is already the whole component's: no total lines.
        EXPECT_FALSE(sink.drawnAt(650, 100));
        EXPECT_FALSE(sink.drawnAt(650, 125));
    } else {
        EXPECT_NEAR(ws->RWert, s / lambda, 1e-12);
        EXPECT_EQ(sink.field(ResultField::Edit13), wert(20 + q / h, 4, 1));
        EXPECT_EQ(sink.drawnAt(650, 50), "M118" + wert(ws->Waermestrom, 3, 2));
        EXPECT_EQ(sink.drawnAt(650, 100), "M323" + wert(ws->Waermestrom * A, 4, 2) + " W");
        EXPECT_EQ(sink.drawnAt(650, 125), "M324" + wert(ws->Waermeverlust * A, 4, 2) + " W");
    }
}

// U times the temperature difference is the heat flow, whatever the inner surface: a given
// inner coefficient adds its resistance, while a medium that gives the inner face its own
// temperature has none, even when an earlier coefficient is still in the working set.
TEST_P(FlatResultTest, UValueTimesTemperatureDifferenceIsTheHeatFlow)
{
    for (const auto &[medium, alphaInnen] : {std::pair{3, 20.0}, {1, 5.0}}) {
        ws->Medium = medium;
        ws->AlphaInnen = alphaInnen;
        runType(6);
        ASSERT_EQ(ws->retcode, 0);
        EXPECT_NEAR(ws->UWert * 80, ws->Waermestrom, 1e-9 * ws->Waermestrom) << medium;
        if (medium == 1) {
            EXPECT_EQ(ws->Rsi, 0);
        }
    }
    // The inner resistance of a wall is 1/α_i, so the flow is ΔT/(1/α_i + s/λ + 1/α_e).
    if (!isSphere()) {
        ws->Medium = 3;
        ws->AlphaInnen = 20;
        runType(6);
        EXPECT_NEAR(ws->Waermestrom, 80 / (1 / 20.0 + s / lambda + 1 / h), 1e-6);
    }
}

// Annual figures from the flow with thermal bridges over the component's extent, and the
// payback against the bare component, whose only resistance is the outer surface.
TEST_P(FlatResultTest, AnnualFiguresAndPayback)
{
    runType(8);
    const double q = flow(100, 20);
    const double bareSurface = isSphere() ? pi * D * D : 1.0;
    const double bare = 80 * h * bareSurface;
    const double kWhInsulated = q * extent() * 8760 / 1000;
    const double kWhBare = bare * extent() * 8760 / 1000;
    EXPECT_NEAR(ws->AltWaermekosten, kWhInsulated * 0.1 * 1.2, 1e-6);
    EXPECT_NEAR(ws->Waermekosten2, kWhBare * 0.1 * 1.2, 1e-6);
    const double saving = (kWhBare - kWhInsulated) * 0.1 * 1.2;
    EXPECT_NEAR(ws->Amortisation, 500 / saving, 1e-9);
    EXPECT_NEAR(ws->Emissioneinsparung, (kWhBare - kWhInsulated) * 0.2 * 1.2, 1e-6);
    EXPECT_NEAR(ws->Bedarfeinsparung, (kWhBare - kWhInsulated) * 1.2, 1e-6);
}

// The bare case is solved on a copy: the layers, the flows and the faces shown afterwards
// are the insulated component's.
TEST_P(FlatResultTest, SavingLeavesTheInsulatedResults)
{
    runType(1);
    const WorkingValues insulated = *ws;
    runType(8);
    EXPECT_EQ(ws->Schichtanzahl, 1);
    EXPECT_EQ(ws->Schichtdicke[1], s);
    EXPECT_EQ(ws->Waermestrom, insulated.Waermestrom);
    EXPECT_EQ(ws->Waermeverlust, insulated.Waermeverlust);
    EXPECT_EQ(ws->Temp[2], insulated.Temp[2]);
    EXPECT_EQ(ws->AlphaAussen, insulated.AlphaAussen);
    EXPECT_EQ(ws->RSummeOWU, insulated.RSummeOWU);
    EXPECT_EQ(ws->Rse, insulated.Rse);
}

// The sphere's costs come from its whole heat flow, also without an area.
TEST_P(FlatResultTest, OperatingCostsOverTheExtent)
{
    ws->Flaeche = isSphere() ? 0 : A;
    runType(7);
    const double energy = flow(100, 20) * extent() * 8760 / 1000;
    EXPECT_NEAR(ws->Waermekosten, energy * 0.1, 1e-6);
    EXPECT_NEAR(ws->Emission, energy * 0.2 * 1.2, 1e-6);
    EXPECT_NEAR(ws->Bedarf, energy * 1.2, 1e-6);
}

// Cooling of the stored medium by the lumped law ΔT·(1 − e^(−Q·t/(C·ΔT))), with Q the
// component's heat flow.
TEST_P(FlatResultTest, TimeWiseDropFollowsTheLumpedLaw)
{
    runType(2);
    const double Q = flow(100, 20) * extent();
    const double drop = 80 * (1 - std::exp(-Q * 3600 / (1000 * 4190.0 * 80)));
    EXPECT_NEAR(ws->ZeitlDeltaTemp, drop, 1e-6 * drop);
    EXPECT_EQ(sink.field(ResultField::Edit29), wert(ws->ZeitlDeltaTemp, 4, 1));
    EXPECT_EQ(sink.drawnAt(5, 500), "M123" + wert(ws->ZeitlDeltaTemp, 4, 1) + " K");
}

// The diffusion flow goes to the diffusion field for every geometry of the family.
TEST_P(FlatResultTest, MoistureFlowReachesTheDiffusionField)
{
    coldTank(*ws);
    runType(5);
    const std::string vdi = wert(ws->DiffStromVDI, 3, 2);
    EXPECT_EQ(sink.field(ResultField::Edit45), vdi);
    EXPECT_EQ(sink.drawnAt(5, isSphere() ? 500 : 475), "M125" + vdi + " kg/m²");
    EXPECT_LT(ws->DiffStromVDI, 0); // the vapour moves inwards, towards the cold medium
}

TEST_P(FlatResultTest, RequiredThicknessKeepsTheLimitAndShowsItInTheList)
{
    runType(3);
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_LE(ws->Waermestrom, ws->MaxWaermestrom);
    bool rowWritten = false;
    for (const ResultLine &line : sink.all)
        rowWritten |= line.field == ResultField::ListBox2 && line.row == 0 &&
                      line.value == wert(ws->Schichtdicke[1] * 1000, 4, 2);
    EXPECT_TRUE(rowWritten);
    // The surface field is the limit of this search: the run leaves it alone.
    EXPECT_FALSE(sink.field(ResultField::Edit13));

    runType(3, "45,5");
    EXPECT_EQ(ws->Tempbegrenzung, 1);
    EXPECT_EQ(ws->MaxTemp[2], 45.5);
    runType(3, "0");
    EXPECT_EQ(ws->Tempbegrenzung, 0);
}

// One wall layer and a heat-flow limit: the search ends on the smallest thickness of its
// 1 mm grid that keeps q ≤ q_max, s ≥ λ·(ΔT/q_max − 1/α_e).
TEST(WallThicknessTest, SmallestThicknessOnTheGridThatKeepsTheLimit)
{
    FlatRun bench(GeoWand);
    bench.ws->MaxWaermestrom = 15;
    bench.runType(3);
    const double least = lambda * (80 / 15.0 - 1 / h);
    const double found = bench.ws->Schichtdicke[1];
    EXPECT_GE(found, least - 1e-9);
    EXPECT_LT(found - 0.001, least);
}

// A refused search shows its notice alone: no line of the heat flows or faces that the
// working set still holds from an earlier calculation, and empty heat-flow fields.
// Below 4πλ·r_i·ΔT no thickness of the layer is enough for a sphere: the search fails,
// the layer keeps its entered thickness, and the run shows the error alone.
TEST(SphereThicknessTest, AFailedSearchKeepsTheLayersAndShowsItsErrorAlone)
{
    FlatRun bench(GeoKugel);
    bench.ws->MaxWaermestrom = 4 * pi * lambda * (D / 2) * 80 * 0.99;
    bench.runType(3);
    EXPECT_EQ(bench.ws->retcode, FehlerDickensuche);
    EXPECT_EQ(bench.ws->Schichtanzahl, 1);
    EXPECT_EQ(bench.ws->Schichtdicke[1], s);
    EXPECT_EQ(bench.sink.listing(), (std::vector<std::string>{"M308", ""}));
    for (const ResultLine &line : bench.sink.all)
        EXPECT_NE(line.field, ResultField::ListBox2);
    ASSERT_FALSE(bench.sink.notices().empty());
    EXPECT_EQ(bench.sink.notices().back().substr(0, 3), "M61");
    EXPECT_FALSE(bench.totalsSummed);
}

TEST_P(FlatResultTest, SpecialLayersRefuseTheSearchWithTheirNoticeAlone)
{
    runType(1);
    addLayer(0.003, 50);
    ws->Datensatz.Schicht[2].LageSchicht = LageTraeger;
    for (int type : {3, 4}) {
        sink.all.clear();
        runType(type);
        EXPECT_EQ(sink.notices(), std::vector<std::string>{"M321"}) << type;
        EXPECT_EQ(sink.listing(), (std::vector<std::string>{"M308", ""})) << type;
        for (const ResultLine &line : sink.all)
            EXPECT_NE(line.field, ResultField::ListBox2);
        EXPECT_FALSE(sink.drawnAt(650, 50)) << type;
        EXPECT_EQ(sink.field(ResultField::Edit19), "") << type;
    }
    EXPECT_EQ(sink.field(ResultField::Edit13), ""); // an output of the condensation search
}

// Rows by the counts of inner and carrier layers, as in the listing.
TEST_P(FlatResultTest, FaceRowsFollowTheSpecialLayers)
{
    const auto faceLabels = [this] {
        std::vector<std::string> labels;
        for (const std::string &line : sink.listing()) {
            const auto colon = line.find(": ");
            if (colon != std::string::npos && line.rfind("M", 0) != 0)
                labels.push_back(line.substr(0, colon));
        }
        return labels;
    };
    // One inner layer and no carrier, five layers: three rows whatever the count.
    ws->Schichtanzahl = 0;
    for (int k = 1; k <= 5; ++k)
        addLayer(0.02, lambda);
    ws->Datensatz.Schicht[1].LageSchicht = LageInnen;
    runType(1);
    EXPECT_EQ(faceLabels(), (std::vector<std::string>{"-2", "-1", "0"}));
    EXPECT_EQ(sink.drawnAt(5, 175), "0: " + wert(ws->Temp[3], 4, 1) + " °C");

    // Two carriers: no face rows at all.
    sink.all.clear();
    ws->Datensatz.Schicht[1].LageSchicht = LageTraeger;
    ws->Datensatz.Schicht[2].LageSchicht = LageTraeger;
    runType(1);
    EXPECT_TRUE(faceLabels().empty());
}

TEST_P(FlatResultTest, EqualTemperaturesGiveNoFlowAndNoDewPoint)
{
    ws->TInnen = 20;
    ws->Temp[2] = 33; // from an earlier run
    runType(1);
    EXPECT_EQ(ws->Waermestrom, 0);
    EXPECT_EQ(ws->Temp[2], 20);
    EXPECT_FALSE(sink.drawnAt(5, 400));
    EXPECT_TRUE(sink.notices().empty());
}

// A bare cold component in humid air: its surface lies below the dew point.
TEST_P(FlatResultTest, OuterCondensationVerdict)
{
    coldTank(*ws);
    ws->Schichtanzahl = 0;
    runType(1);
    EXPECT_TRUE(ws->OTauwasser);
    EXPECT_LT(ws->Temp[1], ws->Taupunkttemp);
    EXPECT_EQ(sink.notices(), std::vector<std::string>{"M100"});
    EXPECT_EQ(sink.drawnAt(5, 400), "M148" + wert(ws->Taupunkttemp, 3, 1) + " °C");
}

INSTANTIATE_TEST_SUITE_P(Geometries, FlatResultTest, ::testing::Values(GeoWand, GeoKugel),
                         [](const ::testing::TestParamInfo<std::int32_t> &info) {
                             return info.param == GeoKugel ? "Sphere" : "Wall";
                         });

} // namespace
} // namespace quilora::testing
