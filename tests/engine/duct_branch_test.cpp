// The duct branch of the calculation run on a duct whose heat flow has a closed form: one
// layer of constant conductivity around a rectangular duct, a given outer coefficient, no
// inner resistance. Per metre of duct the layer's resistance is s/(λ·P_m) with P_m the
// mean of its inner and outer perimeters (EN ISO 12241).

#include "RunFakes.h"

#include "engine/NumberText.h"
#include "engine/WarningList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace quilora::testing {
namespace {

constexpr double Pi = 2.0, s = 0.05, lambda = 0.04, h = 10, L = 10;
constexpr double Pe = Pi + 8 * s;

double ductFlow(double Ti, double Ta)
{
    return (Ti - Ta) / (2 * s / (lambda * (Pi + Pe)) + 1 / (h * Pe));
}

class DuctRun : public BranchBench {
public:
    DuctRun() : BranchBench(GeoKanal, u"Duct", s, lambda, h)
    {
        WorkingSet &w = *ws;
        w.CharaktLaenge = 1;
        w.HydraulDurchmesser = 0.5;
        w.KanalPi = Pi;
        w.KanalPe = Pi;
        w.LaengeW = L;
        w.Flaeche = Pi * L; // 2·L·(H + B) of a 0.5 m square duct
        w.dRohr = 0.5;
        w.Massenstrom = 1000;
        w.Masse = 1000;
        w.Dichte = 1;
        w.MaxWaermestrom = 60;
    }
};

void coldDuct(WorkingSet &w)
{
    w.TInnen = 5;
    w.TAussen = 25;
    w.MaxWaermestrom = 0;
    w.Schicht[1].koeff9 = 3000;
}

// Warm humid air in a duct out in the cold, with a given inner coefficient.
void airInTheCold(WorkingSet &w)
{
    w.TInnen = 30;
    w.TAussen = 0;
    w.Medium = 3;
    w.AlphaInnen = 5;
    w.MaxWaermestrom = 0;
}

class DuctGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(DuctGoldenTest, ListingPdfLabelsAndNotices)
{
    const GoldenCase &c = GetParam();
    DuctRun bench;
    c.setup(*bench.ws);
    bench.runType(c.type);
    expectGolden(bench.sink, c);
}

// Row -1 is listed too, and drawn without the trailing blanks.
const std::vector<std::string> warmFaces = {"", "M221", "-1: 100,0 °C", "0: 100,0 °C",
                                            "1: 25,5 °C"};

INSTANTIATE_TEST_SUITE_P(
    AllTypes, DuctGoldenTest,
    ::testing::Values(
        GoldenCase{1, none, warmFaces, {}, {}},
        GoldenCase{2, none, with({"M122 1,1 K"}, warmFaces), {"154: M122 1,1 K"}, {}},
        GoldenCase{3, none, with({"M123 1,1 K"}, warmFaces), {"154: M123 1,1 K"}, {}},
        GoldenCase{4, none, {"", "M221", "-1: 100,0 °C", "0: 100,0 °C", "1: 22,0 °C"}, {}, {}},
        GoldenCase{5,
                   coldDuct,
                   {"", "M221", "-1:  5,0 °C", "0:  5,0 °C", "1: 22,1 °C", "M14822,0 °C"},
                   {"158: M14822,0 °C"},
                   {"M102"}},
        GoldenCase{6,
                   coldDuct,
                   {"M125-0,07 kg/m", "", "M221", "-1:  5,0 °C", "0:  5,0 °C", "1: 23,6 °C",
                    "M14822,0 °C"},
                   {"154: M125-0,07 kg/m", "158: M14822,0 °C"},
                   {"M102"}},
        GoldenCase{7,
                   none,
                   with({"M1510,568 (mK)/W", "M1521,64 W/(mK)"}, warmFaces),
                   {"154: M1510,568 (mK)/W", "155: M1521,64 W/(mK)"},
                   {}},
        GoldenCase{
            8,
            none,
            with({"M1331149,14M135", "M1341378,97M135", "M1362757,93M137", "M34413789,65M345"},
                 warmFaces),
            {"154: M1331149,14M135", "155: M1341378,97M135", "156: M1362757,93M137",
             "157: M34413789,65M345"},
            {}},
        GoldenCase{9,
                   none,
                   with({"M1381378,97M135", "M13915440,23M135", "M1400,03M141", "M14230880,47M137",
                         "M346154402,35M345"},
                        warmFaces),
                   {"154: M1381378,97M135", "155: M13915440,23M135", "156: M1400,03M141",
                    "157: M14230880,47M137", "158: M346154402,35M345"},
                   {}},
        // The inner dew point of the duct is rounded down, with one decimal.
        GoldenCase{10,
                   airInTheCold,
                   {"", "M221", "-1: 26,0 °C", "0: 26,0 °C", "1:  1,6 °C", "M14525,0 °C"},
                   {"158: M14525,0 °C"},
                   {"M103"}},
        GoldenCase{11, none, {"", "M221", "-1:  0,0 °C", "0:  0,0 °C", "1:  0,0 °C"}, {}, {}}),
    goldenName);

class DuctResultTest : public ::testing::Test, public DuctRun {};

// The flow per metre by the mean perimeter, the whole duct's flow over its length and per
// m² of its area, the surface temperature, and U per metre with U·ΔT = q.
TEST_F(DuctResultTest, HeatFlowSurfaceAndUValueFollowTheClosedForm)
{
    runType(7);
    const double q = ductFlow(100, 20);
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_NEAR(ws->Waermestrom, q, 1e-6 * q);
    EXPECT_NEAR(ws->Datensatz.Flaechewaermestrom, q * L, 1e-6 * q * L);
    EXPECT_EQ(sink.drawnAt(650, 50), "M115" + wert(ws->Waermestrom, 3, 2) + " W/m");
    EXPECT_EQ(sink.drawnAt(650, 100), "M323" + wert(ws->Waermestrom * L, 4, 2) + " W");
    EXPECT_EQ(sink.drawnAt(650, 0), "M422" + wert(ws->Waermestrom * L / ws->Flaeche, 4, 2));
    EXPECT_EQ(sink.field(ResultField::Edit19), wert(ws->Waermestrom, 3, 2));
    EXPECT_EQ(sink.field(ResultField::Edit13), wert(20 + q / (h * Pe), 4, 1));
    EXPECT_NEAR(ws->RWert, 2 * s / (lambda * (Pi + Pe)), 1e-12);
    EXPECT_NEAR(ws->Rse, 1 / (h * Pe), 1e-12);
    EXPECT_EQ(ws->Rsi, 0);
    EXPECT_NEAR(ws->UWert * 80, q, 1e-6 * q);
}

// With a given inner coefficient the inner resistance per metre is 1/(α_i·P_i); a medium
// that gives the inner face its own temperature has none, whatever coefficient is left.
TEST_F(DuctResultTest, UValueTimesTemperatureDifferenceIsTheHeatFlow)
{
    for (const auto &[medium, alphaInnen] : {std::pair{3, 20.0}, {1, 5.0}}) {
        ws->Medium = medium;
        ws->AlphaInnen = alphaInnen;
        runType(7);
        ASSERT_EQ(ws->retcode, 0);
        EXPECT_NEAR(ws->UWert * 80, ws->Waermestrom, 1e-9 * ws->Waermestrom) << medium;
    }
    ws->Medium = 3;
    ws->AlphaInnen = 20;
    runType(7);
    EXPECT_NEAR(ws->Rsi, 1 / (20 * Pi), 1e-12);
    EXPECT_NEAR(ws->Waermestrom, 80 / (1 / (20 * Pi) + 2 * s / (lambda * (Pi + Pe)) + 1 / (h * Pe)),
                1e-6);
}

TEST_F(DuctResultTest, AnnualFiguresAndPayback)
{
    runType(9);
    const double q = ductFlow(100, 20);
    const double bare = 80 * h * Pi; // only the outer surface of the bare duct resists
    const double kWhInsulated = q * L * 8760 / 1000;
    const double kWhBare = bare * L * 8760 / 1000;
    EXPECT_NEAR(ws->AltWaermekosten, kWhInsulated * 0.1 * 1.2, 1e-6);
    EXPECT_NEAR(ws->Waermekosten2, kWhBare * 0.1 * 1.2, 1e-6);
    EXPECT_NEAR(ws->Amortisation, 500 / ((kWhBare - kWhInsulated) * 0.1 * 1.2), 1e-9);
    // The bare duct was solved on a copy.
    EXPECT_EQ(ws->Schichtanzahl, 1);
    EXPECT_NEAR(ws->Waermestrom, q, 1e-6 * q);
    EXPECT_NEAR(ws->Datensatz.KanalPe, Pe, 1e-12);
}

// The medium approaches the ambient exponentially: axially over the duct's length at its
// mass flow, and over time with the duct's whole heat flow (per metre times its length).
TEST_F(DuctResultTest, DropsFollowTheExponentialLaw)
{
    const double q = ductFlow(100, 20);
    const auto law = [](double heatTimesDuration, double capacity) {
        return 80 * (1 - std::exp(-heatTimesDuration / (capacity * 80)));
    };
    runType(2);
    EXPECT_NEAR(ws->AxialDeltaTemp, law(q * L * 3600, 1000 * 4190.0), 1e-6);
    EXPECT_EQ(sink.field(ResultField::Edit32), wert(ws->AxialDeltaTemp, 4, 1));
    EXPECT_EQ(sink.drawnAt(5, 500), "M122" + wert(ws->AxialDeltaTemp, 4, 1) + " K");
    runType(3);
    EXPECT_NEAR(ws->ZeitlDeltaTemp, law(q * L * 3600, 1000 * 4190.0), 1e-6);
    EXPECT_EQ(sink.field(ResultField::Edit29), wert(ws->ZeitlDeltaTemp, 4, 1));
}

TEST_F(DuctResultTest, MoistureFlowGoesToTheDiffusionField)
{
    coldDuct(*ws);
    runType(6);
    EXPECT_EQ(sink.field(ResultField::Edit45), wert(ws->DiffStromVDI, 3, 2));
    EXPECT_FALSE(sink.field(ResultField::Edit44)); // no AGI flow for a duct
}

// Row -1 of a build-up without special layers is drawn without the trailing blanks.
TEST_F(DuctResultTest, FirstFaceRowIsDrawnWithoutBlanks)
{
    runType(1);
    for (const ResultLine &line : sink.all) {
        if (line.drawing && *line.drawing == Position{5, 100}) {
            EXPECT_FALSE(line.trailingBlanks);
            EXPECT_TRUE(line.listing);
        }
    }
}

TEST_F(DuctResultTest, SearchesRefuseOverSpecialLayers)
{
    addLayer(0.003, 50);
    ws->Datensatz.Schicht[2].LageSchicht = LageInnen;
    runType(4);
    EXPECT_EQ(sink.notices().front(), "M321");
    // An inner layer alone does not refuse the search against condensation inside.
    airInTheCold(*ws);
    sink.all.clear();
    runType(10);
    EXPECT_NE(sink.notices().front(), "M321");
    ws->Datensatz.Schicht[2].LageSchicht = LageTraeger;
    sink.all.clear();
    runType(10);
    EXPECT_EQ(sink.notices().front(), "M321");
}

// The search against condensation inside leaves the inner surface at or above the air's
// dew point, and the verdict, drawn before the outer one at row 425, says so.
TEST_F(DuctResultTest, InnerCondensationSearchKeepsTheInnerSurfaceDry)
{
    airInTheCold(*ws);
    ws->RelFeuchteInnen = 60;
    runType(10);
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_GE(ws->Temp[1], ws->InnenTaupunkttemp);
    EXPECT_FALSE(ws->ITauwasser);
    EXPECT_EQ(sink.notices().back(), "M103");
    EXPECT_EQ(sink.drawnAt(5, 425), "M145" + wert(ws->InnenTaupunkttemp, 3, 1) + " °C");
}

} // namespace
} // namespace quilora::testing
