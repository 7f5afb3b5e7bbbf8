#include "EngineFakes.h"
#include "engine/WarningList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quilora {
namespace {

using testing::SolverBench;

// EN ISO 12241 with constant conductivity and a given outer coefficient, 100 → 20 °C.
constexpr double lambda = 0.04, h = 10, Ti = 100, Ta = 20, dT = Ti - Ta;
constexpr double pi = 3.141593;

// Heat flow of the 100 mm pipe under 50 mm of insulation, W/m.
double pipeFlow()
{
    const double Di = 0.1, De = 0.2;
    return dT / (std::log(De / Di) / (2 * pi * lambda) + 1 / (h * pi * De));
}

// A medium giving off its starting heat flow Q (W) against the capacity C (J/K) of what
// passes or stands: T approaches the ambient exponentially, drop = ΔT·(1 − e^(−Q·t/(C·ΔT))).
double exponentialLaw(double heatTimesDuration, double capacity)
{
    return dT * (1 - std::exp(-heatTimesDuration / (capacity * dT)));
}

class PipeDropTest : public ::testing::Test, public SolverBench {
protected:
    void SetUp() override
    {
        ws->Medium = 1;
        ws->Verlegung = 7;
        ws->AlphaAussen = h;
        ws->dRohr = 0.1;
        ws->TInnen = Ti;
        ws->TAussen = Ta;
        ws->WaermeKap = 4.19;
        addLayer(0.05, lambda);
    }
    double axialDrop(double length, double massFlow)
    {
        ws->Laenge = length;
        ws->Massenstrom = massFlow;
        axialR();
        EXPECT_EQ(ws->retcode, 0);
        return ws->AxialDeltaTemp;
    }
};

TEST_F(PipeDropTest, AxialDropFollowsTheExponentialLaw)
{
    const double drop = axialDrop(100, 1000);
    // Q·t over the capacity flow: W·m over (kg/h · kJ/(kg·K)) in consistent units.
    const double expected = exponentialLaw(pipeFlow() * 100 * 3600, 1000 * 4190.0);
    EXPECT_NEAR(drop, expected, 1e-6);
    EXPECT_NEAR(drop, 2.32192, 1e-5);
}

TEST_F(PipeDropTest, AxialDropLimits)
{
    EXPECT_EQ(axialDrop(100, 0), 0);
    const double veryLong = axialDrop(1e7, 1000);
    EXPECT_LE(veryLong, dT);
    EXPECT_NEAR(veryLong, dT, 1e-6);
    double previous = 0;
    for (double length : {1.0, 10.0, 100.0, 1000.0}) {
        const double drop = axialDrop(length, 1000);
        EXPECT_GT(drop, previous) << length;
        previous = drop;
    }
    previous = dT;
    for (double massFlow : {10.0, 100.0, 1000.0, 10000.0}) {
        const double drop = axialDrop(100, massFlow);
        EXPECT_LT(drop, previous) << massFlow;
        previous = drop;
    }
}

TEST_F(PipeDropTest, DuctAxialDropUsesItsOwnLength)
{
    SolverBench duct;
    WorkingSet &w = *duct.ws;
    w.Verlegung = 8;
    w.AlphaAussen = h;
    w.CharaktLaenge = 1;
    w.HydraulDurchmesser = 0.5;
    w.KanalPi = 2.0;
    w.LaengeW = 30;
    w.Laenge = 999; // the pipe's length plays no part
    w.Massenstrom = 2000;
    w.WaermeKap = 1.0;
    duct.addLayer(0.05, lambda);
    duct.axialK();
    ASSERT_EQ(w.retcode, 0);
    // Per metre of duct: layer s/((P0 + 4s)·λ), surface 1/(h·P1).
    const double q = dT / (0.05 / ((2.0 + 0.2) * lambda) + 1 / (h * 2.4));
    EXPECT_NEAR(w.AxialDeltaTemp, exponentialLaw(q * 30 * 3600, 2000 * 1000.0), 1e-6);
}

TEST_F(PipeDropTest, TimeWiseDropOfAStandingMedium)
{
    ws->Dichte = 1000;
    ws->Zeit = 60;
    zeitR();
    ASSERT_EQ(ws->retcode, 0);
    const double massPerMetre = pi * 1000 * 0.05 * 0.05;
    EXPECT_NEAR(ws->ZeitlDeltaTemp, exponentialLaw(pipeFlow() * 60 * 60, massPerMetre * 4190.0),
                1e-6);
}

TEST_F(PipeDropTest, MediumWithoutMassIsAnInputError)
{
    ws->Dichte = 0;
    ws->Zeit = 60;
    ws->ZeitlDeltaTemp = 7;
    zeitR();
    EXPECT_EQ(ws->retcode, FehlerLaenge);
    EXPECT_EQ(ws->ZeitlDeltaTemp, 0);
}

TEST_F(PipeDropTest, AFailedSolveKeepsItsErrorAndGivesNoDrop)
{
    ws->Schichtdicke[1] = 0;
    ws->Dichte = 1000;
    ws->Zeit = 60;
    ws->ZeitlDeltaTemp = 7;
    zeitR();
    EXPECT_EQ(ws->retcode, FehlerDickenFehlen);
    EXPECT_EQ(ws->ZeitlDeltaTemp, 0);
    ws->Laenge = 100;
    ws->Massenstrom = 1000;
    ws->AxialDeltaTemp = 7;
    axialR();
    EXPECT_EQ(ws->retcode, FehlerDickenFehlen);
    EXPECT_EQ(ws->AxialDeltaTemp, 0);
}

// Wall, duct and sphere: the solver's heat flow times the extent it refers to (m² of wall,
// m of duct, the whole sphere) gives the watts that cool the stored mass. Flaeche is set
// on every case to show that only the wall uses it.
struct ExtentCase {
    const char *name;
    Geometry geometry;
    double expectedFlow; // the solver's heat flow in its own unit, from EN ISO 12241
    double extent;       // the extent the flow refers to
};

class StoredMediumDropTest : public ::testing::TestWithParam<ExtentCase>, public SolverBench {};

TEST_P(StoredMediumDropTest, CoolsByTheLumpedLawOverItsExtent)
{
    const ExtentCase &c = GetParam();
    WorkingSet &w = *ws;
    w.Medium = 1;
    w.Verlegung = 8;
    w.AlphaAussen = h;
    w.CharaktLaenge = 1.2;
    w.Flaeche = 7;
    w.LaengeW = 30;
    w.KanalPi = 2.0;
    w.HydraulDurchmesser = 0.5;
    w.Datensatz.DurchmesserW = 1.0;
    w.Masse = 500;
    w.WaermeKap = 4.19;
    w.Zeit = 120;
    addLayer(c.geometry == Geometry::Sphaere ? 0.1 : 0.05, lambda);
    zeitWKS(c.geometry);
    ASSERT_EQ(w.retcode, 0);
    EXPECT_NEAR(w.Waermestrom, c.expectedFlow, 1e-6 * c.expectedFlow);
    EXPECT_NEAR(w.ZeitlDeltaTemp,
                exponentialLaw(c.expectedFlow * c.extent * 120 * 60, 500 * 4190.0), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoredMediumDropTest,
    ::testing::Values(
        ExtentCase{"Wall", Geometry::Wand, dT / (0.05 / lambda + 1 / h), 7},
        ExtentCase{"Duct", Geometry::Kanal, dT / (0.05 / (2.2 * lambda) + 1 / (h * 2.4)), 30},
        ExtentCase{"Sphere", Geometry::Sphaere,
                   dT / ((1 / 0.5 - 1 / 0.6) / (4 * pi * lambda) + 1 / (h * 4 * pi * 0.36)), 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StoredMediumInputTest, NoMassOrHeatCapacityIsAnInputErrorAndEqualTemperaturesNoDrop)
{
    for (Geometry geometry : {Geometry::Wand, Geometry::Kanal, Geometry::Sphaere}) {
        SolverBench bench;
        WorkingSet &w = *bench.ws;
        w.Verlegung = 8;
        w.AlphaAussen = h;
        w.CharaktLaenge = 1;
        w.KanalPi = 2;
        w.Datensatz.DurchmesserW = 1;
        w.Flaeche = 1;
        w.LaengeW = 1;
        w.Zeit = 60;
        w.WaermeKap = 4.19;
        bench.addLayer(0.05, lambda);
        w.Masse = 0;
        w.ZeitlDeltaTemp = 7;
        bench.zeitWKS(geometry);
        EXPECT_EQ(w.retcode, FehlerLaenge);
        EXPECT_EQ(w.ZeitlDeltaTemp, 0);
        w.Masse = 100;
        w.TAussen = w.TInnen;
        w.ZeitlDeltaTemp = 7;
        bench.zeitWKS(geometry);
        EXPECT_EQ(w.retcode, 0);
        EXPECT_EQ(w.ZeitlDeltaTemp, 0);
    }
}

} // namespace
} // namespace quilora
