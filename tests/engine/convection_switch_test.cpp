// A surface whose balance lies on the switch of the natural-convection formula between its
// laminar form (1.32·(ΔT/L)^0.25 while L³·ΔT < 10) and its turbulent form (1.74·ΔT^(1/3)),
// EN ISO 12241. Neither form alone has a solution on its own side of the switch, so the
// surface sits at the switch and the outer coefficient there closes the balance.

#include "EngineFakes.h"
#include "engine/ThicknessSearch.h"
#include "engine/WarningList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace quilora {
namespace {

using testing::SolverBench;

// A wall, 80 °C water inside, 20 °C still indoor air, characteristic length 1 m, so the
// switch is at ΔT = 10 K: surface 30 °C. A constant λ = 0.04 keeps the flow through the
// layer the closed form λ/s·(80 − ϑs).
struct SwitchCase {
    const char *name;
    double emissivity; // galvanised sheet 0.26 (EN ISO 12241 table), or none
    double thickness;  // m
    double flow;       // W/m² at the switch: λ/s·50 K
};

double radiationPart(double emissivity, double ts)
{
    const double mean = (273.15 + (ts + 20) / 2) / 100;
    return 0.04 * mean * mean * mean * emissivity * 5.67;
}
double laminar(double emissivity, double ts)
{
    return 1.32 * std::pow(ts - 20, 0.25) + radiationPart(emissivity, ts);
}
double turbulent(double emissivity, double ts)
{
    return 1.74 * std::cbrt(ts - 20) + radiationPart(emissivity, ts);
}

// The balance with one form of the coefficient throughout, by bisection: the heat flow.
template <class Alpha> double oneFormFlow(const SwitchCase &c, Alpha alpha)
{
    double lo = 20, hi = 80;
    for (int i = 0; i < 200; ++i) {
        const double ts = (lo + hi) / 2;
        const double excess = 0.04 / c.thickness * (80 - ts) - alpha(c.emissivity, ts) * (ts - 20);
        (excess > 0 ? lo : hi) = ts;
    }
    return 0.04 / c.thickness * (80 - lo);
}

class ConvectionSwitchTest : public ::testing::TestWithParam<SwitchCase>, public SolverBench {};

TEST_P(ConvectionSwitchTest, SurfaceSitsAtTheSwitchAndTheBalanceCloses)
{
    const SwitchCase &c = GetParam();
    ws->Medium = 1;
    ws->TInnen = 80;
    ws->TAussen = 20;
    ws->Verlegung = 2;
    ws->CharaktLaenge = 1;
    ws->Flaeche = 3;
    ws->Mantel.Strahlungskoeff = c.emissivity;
    addLayer(c.thickness, 0.04);
    radialW();
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_TRUE(notifier.shown.empty());
    EXPECT_NEAR(ws->Temp[2], 30, 1e-8);
    EXPECT_NEAR(ws->Waermestrom, c.flow, 1e-6 * c.flow);
    // Inner flow = outer flow.
    EXPECT_NEAR(ws->AlphaAussen * (ws->Temp[2] - 20), ws->Waermestrom, 1e-6 * c.flow);
    // The coefficient lies between the two forms at the switch, the flow between the
    // solutions of either form alone.
    EXPECT_GT(ws->AlphaAussen, laminar(c.emissivity, 30));
    EXPECT_LT(ws->AlphaAussen, turbulent(c.emissivity, 30));
    EXPECT_GT(ws->Waermestrom, oneFormFlow(c, laminar));
    EXPECT_LT(ws->Waermestrom, oneFormFlow(c, turbulent));
}

INSTANTIATE_TEST_SUITE_P(Table, ConvectionSwitchTest,
                         ::testing::Values(SwitchCase{"galvanisedSheet", 0.26, 0.04, 50},
                                           SwitchCase{"noRadiation", 0, 0.04 * 50 / 30, 30}),
                         [](const auto &info) { return std::string(info.param.name); });

// The families share the surface search: a nearly flat sphere lands on the same switch.
TEST(ConvectionSwitchBranchesTest, TheSameSwitchInEveryFamily)
{
    struct Family {
        const char *name;
        void (SolverBench::*solve)();
    };
    for (const Family f :
         {Family{"wall", &SolverBench::radialW}, Family{"sphere", &SolverBench::radialS}}) {
        SolverBench bench;
        bench.ws->Medium = 1;
        bench.ws->TInnen = 80;
        bench.ws->TAussen = 20;
        bench.ws->Verlegung = 5;
        bench.ws->CharaktLaenge = 1;
        bench.ws->Flaeche = 3;
        bench.ws->Datensatz.DurchmesserW = 50; // nearly flat
        bench.ws->Mantel.Strahlungskoeff = 0.26;
        bench.addLayer(0.04, 0.04);
        (bench.*f.solve)();
        EXPECT_EQ(bench.ws->retcode, 0) << f.name;
        EXPECT_TRUE(bench.notifier.shown.empty()) << f.name;
        EXPECT_NEAR(bench.ws->Temp[2], 30, 1e-6) << f.name;
    }
}

// A surface-temperature limit exactly at the switch (ambient + 10/L³ K). Between the least
// thickness, where the turbulent form at the switch carries off what the layer passes
// (λ/s·(80 − ϑ) = h_turbulent·10/L³), and the thickness where the laminar form alone does,
// the surface sits at the switch itself: every thickness from the least on meets the limit.
struct SwitchLimitCase {
    const char *name;
    double length; // characteristic length, m
};

class SwitchLimitSearchTest : public ::testing::TestWithParam<SwitchLimitCase>, public SolverBench {
protected:
    void SetUp() override
    {
        ws->Medium = 1;
        ws->TInnen = 80;
        ws->TAussen = 20;
        ws->Verlegung = 2;
        ws->CharaktLaenge = GetParam().length;
        ws->Flaeche = 1;
        ws->Mantel.Strahlungskoeff = 0.9;
        addLayer(0.01, 0.04);
    }
    double limit() const { return 20 + 10 / std::pow(GetParam().length, 3); }
    // A fresh run of the wall at thickness s: its surface temperature and heat flow.
    std::pair<double, double> solveAt(double s)
    {
        ws->Schichtdicke[1] = s;
        radialW();
        EXPECT_EQ(ws->retcode, 0) << s;
        return {ws->Temp[2], ws->Waermestrom};
    }
};

TEST_P(SwitchLimitSearchTest, SearchMeetsTheLeastThickness)
{
    const double surface = limit();
    const double span = 80 - surface;
    const double mean = (273.15 + (surface + 20) / 2) / 100;
    const double radiation = 0.04 * mean * mean * mean * 0.9 * 5.67;
    const double turbulentAlpha = 1.74 * std::cbrt(surface - 20) + radiation;
    const double least = 0.04 * span / (turbulentAlpha * (surface - 20));

    ws->MaxTemp[1] = 80;
    ws->MaxTemp[2] = surface;
    ws->Tempbegrenzung = 1;
    ws->MaxWaermestrom = 0;
    const ThicknessResult r = daemmdickenW(ArtWaermestrom);
    ASSERT_EQ(ws->retcode, 0);
    const double found = r.Schichtdicke[1];
    // Within one step of the least thickness, not below it.
    EXPECT_GE(found, least - 1e-9);
    EXPECT_LT(found - 0.001, least);

    // A fresh run at the thickness found keeps the limit; one step thinner breaks it by far
    // more than the solver's accuracy.
    EXPECT_LE(solveAt(found).first, surface + 1e-6);
    EXPECT_GT(solveAt(found - 0.001).first, surface + 1e-4);

    // Thicker never gives a warmer surface or a larger flow.
    std::pair<double, double> before = solveAt(found - 0.002);
    for (int step = -1; step <= 8; ++step) {
        const std::pair<double, double> now = solveAt(found + 0.001 * step);
        EXPECT_LE(now.first, before.first + 1e-9) << step;
        EXPECT_LE(now.second, before.second + 1e-9) << step;
        before = now;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SwitchLimitSearchTest,
                         ::testing::Values(SwitchLimitCase{"oneMetre", 1},
                                           SwitchLimitCase{"twoMetres", 2}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quilora
