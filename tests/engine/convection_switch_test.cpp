// A surface whose balance lies on the switch of the natural-convection formula between its
// laminar form (1.32·(ΔT/L)^0.25 while L³·ΔT < 10) and its turbulent form (1.74·ΔT^(1/3)),
// EN ISO 12241. Neither form alone has a solution on its own side of the switch, so the
// surface sits at the switch and the outer coefficient there closes the balance.

#include "EngineFakes.h"
#include "engine/WarningList.h"

#include <gtest/gtest.h>

#include <cmath>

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

} // namespace
} // namespace quilora
