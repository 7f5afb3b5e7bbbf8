#include "EngineFakes.h"
#include "engine/NumberText.h"
#include "engine/WarningList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace quilora {
namespace {

using std::numbers::pi;
using testing::SolverBench;

// EN ISO 12241 with constant conductivity and a given outer coefficient h, 100 → 20 °C.
constexpr double lambda = 0.04, h = 10, dT = 80;

class ClosedFormTest : public ::testing::Test, public SolverBench {
protected:
    void SetUp() override
    {
        ws->Medium = 1;
        ws->AlphaAussen = h;
    }
};

TEST_F(ClosedFormTest, Pipe)
{
    ws->Verlegung = 7;
    ws->dRohr = 0.1;
    ws->Laenge = 1;
    addLayer(0.05, lambda);
    radialR();
    const double De = 0.2, Di = 0.1;
    const double q = dT / (std::log(De / Di) / (2 * pi * lambda) + 1 / (h * pi * De));
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_NEAR(ws->Waermestrom, q, 1e-6 * q);
    EXPECT_NEAR(q, 27.42450, 1e-6 * q);
    EXPECT_NEAR(ws->Temp[2], 20 + q / (h * pi * De), 1e-6 * 24.36474);
    EXPECT_NEAR(ws->Temp[2], 24.36474, 1e-6 * 24.36474);
    EXPECT_EQ(ws->Temp[1], 100);
    EXPECT_EQ(ws->Waermeverlust, ws->Waermestrom);
}

TEST_F(ClosedFormTest, Wall)
{
    ws->Verlegung = 8;
    ws->CharaktLaenge = 2;
    ws->Flaeche = 1;
    addLayer(0.1, lambda);
    radialW();
    const double q = dT / (0.1 / lambda + 1 / h);
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_NEAR(ws->Waermestrom, q, 1e-6 * q);
    EXPECT_NEAR(q, 30.76923, 1e-6 * q);
    EXPECT_NEAR(ws->Temp[2], 20 + q / h, 1e-6 * 23.07692);
    EXPECT_NEAR(ws->RSummeOWU, 2.5, 1e-12);
}

TEST_F(ClosedFormTest, Sphere)
{
    ws->Verlegung = 8;
    ws->CharaktLaenge = 1.2;
    ws->Datensatz.DurchmesserW = 1.0;
    addLayer(0.1, lambda);
    radialS();
    const double ri = 0.5, re = 0.6;
    const double q = dT / ((1 / ri - 1 / re) / (4 * pi * lambda) + 1 / (h * 4 * pi * re * re));
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_NEAR(ws->Waermestrom, q, 1e-6 * q);
    EXPECT_NEAR(q, 116.74565, 1e-6 * q);
    EXPECT_NEAR(ws->dicke[1], 1.2, 1e-12);
}

TEST_F(ClosedFormTest, Duct)
{
    ws->Verlegung = 8;
    ws->CharaktLaenge = 1;
    ws->HydraulDurchmesser = 0.5;
    ws->KanalPi = 2.0;
    ws->KanalPe = 2.0;
    ws->LaengeW = 1;
    addLayer(0.05, lambda);
    radialK();
    const double Pi = 2.0, Pe = Pi + 8 * 0.05;
    const double q = dT / (2 * 0.05 / (lambda * (Pi + Pe)) + 1 / (h * Pe));
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_NEAR(ws->Waermestrom, q, 1e-6 * q);
    EXPECT_NEAR(q, 131.18012, 1e-6 * q);
    EXPECT_NEAR(ws->Datensatz.KanalPe, 2.4, 1e-12);
}

// A three-layer pipe whose conductivities rise with temperature, in still air.
class IteratedPipeTest : public ::testing::Test, public SolverBench {
protected:
    static double lambdaOf(int k, double t)
    {
        const double c0[] = {0.035, 0.030, 0.033};
        return c0[k - 1] + 1.5e-4 * t + 8e-7 * t * t + 2e-9 * t * t * t;
    }
    void SetUp() override
    {
        ws->TInnen = 250;
        ws->TAussen = 10;
        ws->dRohr = 0.1143;
        ws->Laenge = 1;
        ws->Verlegung = 2;
        const double s[] = {0.04, 0.05, 0.03};
        for (int k = 1; k <= 3; ++k) {
            addCubicLayer(s[k - 1], 0, 1.5e-4, 8e-7, 2e-9);
            ws->Schicht[k].koeff1 = lambdaOf(k, 0);
        }
    }
    static double exactMean(int k, double a, double b)
    {
        const int n = 400;
        const double step = (b - a) / n;
        double sum = lambdaOf(k, a) + lambdaOf(k, b);
        for (int i = 1; i < n; ++i)
            sum += (i % 2 ? 4 : 2) * lambdaOf(k, a + i * step);
        return sum * step / 3 / (b - a);
    }
};

TEST_F(IteratedPipeTest, EnergyBalanceAtConvergence)
{
    radialR();
    ASSERT_EQ(ws->retcode, 0);
    const double q = ws->Waermestrom;
    double d = ws->dRohr;
    for (int k = 1; k <= 3; ++k) {
        const double dOut = d + 2 * ws->Schichtdicke[k];
        const double mean = exactMean(k, ws->Temp[k + 1], ws->Temp[k]);
        // The conductivity was taken at faces that moved less than the tolerance since.
        EXPECT_NEAR(ws->waermeleit[k], mean, 1e-4 * mean) << k;
        const double drop = q * std::log(dOut / d) / (2 * pi * mean);
        EXPECT_NEAR(ws->Temp[k] - ws->Temp[k + 1], drop, 0.005) << k;
        d = dOut;
    }
    // The outer drop closes the balance: q = π·D·α_e·(θs − θa).
    const double surfaceDrop = q / (pi * d * ws->AlphaAussen);
    EXPECT_NEAR(ws->Temp[4] - ws->TAussen, surfaceDrop, 0.01);
    // ... also with α_e taken afresh from still air and radiation at the final surface.
    const double ts = ws->Temp[4], rise = ts - ws->TAussen;
    const double convection =
        d * d * d * rise < 10 ? 1.32 * std::pow(rise / d, 0.25) : 1.74 * std::cbrt(rise);
    const double radiation =
        0.04 * std::pow((273.15 + (ts + ws->TAussen) / 2) / 100, 3) * 0.9 * 5.67;
    EXPECT_NEAR(rise, q / (pi * d * (convection + radiation)), 0.005);
    EXPECT_GT(ws->Temp[4], ws->TAussen);
    EXPECT_LT(ws->Temp[4], 40);
}

TEST_F(IteratedPipeTest, MoreInsulationNeverLosesMoreHeat)
{
    double previous = INFINITY;
    for (double s = 0.01; s <= 0.2; s += 0.01) {
        ws->Schichtdicke[3] = s;
        radialR();
        ASSERT_EQ(ws->retcode, 0) << s;
        EXPECT_LE(ws->Waermeverlust, previous + 1e-6) << s;
        previous = ws->Waermeverlust;
    }
}

TEST_F(IteratedPipeTest, MoreWindNeverLosesLessHeat)
{
    ws->Verlegung = 3;
    double previous = 0;
    for (double v = 1; v <= 30; v += 1) {
        ws->vWind = v;
        radialR();
        ASSERT_EQ(ws->retcode, 0) << v;
        EXPECT_GE(ws->Waermeverlust, previous - 1e-6) << v;
        previous = ws->Waermeverlust;
    }
}

class RadialBehaviourTest : public ::testing::Test, public SolverBench {};

TEST_F(RadialBehaviourTest, EqualTemperaturesReturnAtOnce)
{
    ws->TAussen = 100;
    ws->Waermestrom = 5;
    ws->Temp[1] = 33;
    addLayer(0.05, 0.04);
    ws->retcode = 9;
    radialR();
    EXPECT_EQ(ws->retcode, 0);
    EXPECT_EQ(ws->Temp[0], 100);
    EXPECT_EQ(ws->Temp[1], 33);
    EXPECT_EQ(ws->Waermestrom, 5);
}

TEST_F(RadialBehaviourTest, LayersWithoutThicknessAreErrorTwelve)
{
    ws->Verlegung = 8;
    ws->CharaktLaenge = 1;
    addLayer(0, 0.04);
    addLayer(0, 0.04);
    radialW();
    EXPECT_EQ(ws->retcode, FehlerDickenFehlen);
}

TEST_F(RadialBehaviourTest, LayerThickerThanItsProductWarns)
{
    ws->Verlegung = 7;
    ws->AlphaAussen = 10;
    ws->dRohr = 0.1;
    addLayer(0.05, 0.04);
    addLayer(0.03, 0.04);
    ws->Datensatz.ExistDicke[2][0].d = 0.02;
    radialR();
    EXPECT_EQ(ws->retcode, 0);
    ASSERT_EQ(ws->warncount, 1);
    EXPECT_EQ(ws->warning[1].code, WarnMaxDicke);
    EXPECT_EQ(ws->warning[1].comment, 2);
}

TEST_F(RadialBehaviourTest, PipeWithFlowingMediumReportsItsResistances)
{
    ws->Verlegung = 2;
    ws->dRohr = 0.1;
    ws->Medium = 2;
    ws->vMedium = 0.5;
    ws->Dichte = 1000;
    ws->WaermeKap = 4.19;
    ws->MediumWaermeleit = 0.6;
    addLayer(0.05, 0.04);
    radialR();
    ASSERT_EQ(ws->retcode, 0);
    const double ai = ws->AlphaInnen;
    EXPECT_GT(ai, 0);
    EXPECT_NEAR(ws->Rsi, 1 / (3.141593 * ai * 0.1), 1e-12);
    EXPECT_NEAR(ws->Rse, 1 / (3.141593 * ws->AlphaAussen * 0.2), 1e-12);
    EXPECT_NEAR(ws->RSummeOWU / 3.141593 + ws->Rsi + ws->Rse, dT / ws->Waermestrom, 1e-9);
    EXPECT_LT(ws->Temp[1], 100);
}

TEST_F(RadialBehaviourTest, BarePipeInStillAirUsesTheMediumTemperature)
{
    ws->Verlegung = 2;
    ws->dRohr = 0.1;
    ws->Mantel.CStrahlung = 0; // the bare surface radiates as a plain one
    ws->Mantel.Strahlungskoeff = 0;
    radialR();
    ASSERT_EQ(ws->retcode, 0);
    const double alpha =
        1.32 * std::pow(80 / 0.1, 0.25) + 0.04 * std::pow((273.15 + 60) / 100, 3) * 1.0 * 5.67;
    EXPECT_NEAR(ws->AlphaAussen, alpha, 1e-9);
    EXPECT_NEAR(ws->Waermestrom, 3.141593 * 80 * alpha * 0.1, 1e-9);
}

// A conductivity that falls steeply with temperature made the face iteration oscillate
// between two heat flows; the balance exists and is found, without a notice: the flow the
// outer coefficient takes away is the flow through the layer at its solved faces.
struct SteepCase {
    const char *name;
    bool pipe;
};

class SteepConductivityTest : public ::testing::TestWithParam<SteepCase>, public SolverBench {};

TEST_P(SteepConductivityTest, FindsTheBalanceWithoutANotice)
{
    const bool pipe = GetParam().pipe;
    ws->Medium = 1;
    ws->AlphaAussen = 10;
    ws->CharaktLaenge = 1;
    ws->dRohr = 0.5;
    ws->Laenge = 1;
    ws->TInnen = 400;
    ws->Verlegung = pipe ? 7 : 8;
    Daemmstoff &layer = addLayer(0.01, 0);
    layer.Fkt = FktExponentiell;
    layer.koeff2 = -0.02;
    pipe ? radialR() : radialW();
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_TRUE(notifier.shown.empty());
    const double ts = ws->Temp[2];
    // The exact mean of e^(-0.02 T) over the layer's faces, and the layer's own resistance.
    const double mean = (std::exp(-0.02 * ts) - std::exp(-0.02 * 400)) / (0.02 * (400 - ts));
    const double De = 0.52;
    const double through =
        pipe ? 2 * pi * mean * (400 - ts) / std::log(De / 0.5) : mean * (400 - ts) / 0.01;
    const double leaving = 10 * (pipe ? pi * De : 1.0) * (ts - 20);
    EXPECT_NEAR(ws->Waermestrom, through, 1e-6 * through);
    EXPECT_NEAR(ws->Waermestrom, leaving, 1e-6 * through);
}

INSTANTIATE_TEST_SUITE_P(Table, SteepConductivityTest,
                         ::testing::Values(SteepCase{"wall", false}, SteepCase{"pipe", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// The same steep conductivity behind which a second layer lies: the face between the layers
// swung about its balance and the wall ended in "No convergence". With the exact mean of
// e^(k·T) over the first layer, every layer passes the flow the outer coefficient takes away.
TEST(SteepLayerTest, BeforeAnotherLayerFindsTheBalance)
{
    const struct {
        double k;       // 1/K, exponent of the first layer's conductivity e^(k·T)
        double s1;      // m, the first layer
        double lambda2; // W/(mK), the second layer of 50 mm
        double tInnen;  // °C
    } cases[] = {
        {-0.02, 0.01, 0.1, 400}, {-0.02, 0.05, 0.1, 400},   {-0.05, 0.05, 0.1, 400},
        {-0.02, 0.01, 1.0, 800}, {-0.02, 0.001, 0.01, 800}, {-0.05, 0.01, 0.01, 400},
    };
    for (const auto &c : cases) {
        SolverBench bench;
        bench.ws->Medium = 1;
        bench.ws->Verlegung = 8;
        bench.ws->AlphaAussen = 10;
        bench.ws->CharaktLaenge = 1;
        bench.ws->TInnen = c.tInnen;
        Daemmstoff &steep = bench.addLayer(c.s1, 0);
        steep.Fkt = FktExponentiell;
        steep.koeff2 = c.k;
        bench.addLayer(0.05, c.lambda2);
        bench.radialW();
        const std::string name = std::to_string(c.k) + "/" + std::to_string(c.s1) + "/" +
                                 std::to_string(c.lambda2) + "/" + std::to_string(c.tInnen);
        ASSERT_EQ(bench.ws->retcode, 0) << name;
        EXPECT_TRUE(bench.notifier.shown.empty()) << name;
        const double t1 = bench.ws->Temp[1], t2 = bench.ws->Temp[2], t3 = bench.ws->Temp[3];
        const double first = (std::exp(c.k * t1) - std::exp(c.k * t2)) / (c.k * c.s1);
        const double second = c.lambda2 * (t2 - t3) / 0.05;
        const double leaving = 10 * (t3 - 20);
        const double flow = bench.ws->Waermestrom;
        EXPECT_NEAR(t1, c.tInnen, 1e-12) << name;
        EXPECT_NEAR(first, flow, 1e-6 * flow) << name;
        EXPECT_NEAR(second, flow, 1e-6 * flow) << name;
        EXPECT_NEAR(leaving, flow, 1e-6 * flow) << name;
    }
}

// --- decided faults -----------------------------------------------------------------------

// A flowing medium that does not flow has no inner resistance: the inner face is at the
// medium temperature and the surface as in the closed form.
TEST_F(RadialBehaviourTest, StillMediumPutsTheInnerFaceAtTheMediumTemperature)
{
    ws->Verlegung = 7;
    ws->AlphaAussen = h;
    ws->dRohr = 0.1;
    ws->Medium = 2;
    ws->vMedium = 0;
    ws->Dichte = 1000;
    ws->WaermeKap = 4.19;
    ws->MediumWaermeleit = 0.6;
    addLayer(0.05, lambda);
    radialR();
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_EQ(ws->Temp[1], 100);
    EXPECT_NEAR(ws->Temp[2], 24.36474, 1e-5);

    // A given inner coefficient of 0 on a wall: the closed form of the bare layer.
    SolverBench wall;
    wall.ws->Verlegung = 8;
    wall.ws->AlphaAussen = h;
    wall.ws->CharaktLaenge = 2;
    wall.ws->Medium = 3;
    wall.ws->AlphaInnen = 0;
    wall.addLayer(0.1, lambda);
    wall.radialW();
    ASSERT_EQ(wall.ws->retcode, 0);
    EXPECT_EQ(wall.ws->Temp[1], 100);
    EXPECT_NEAR(wall.ws->Temp[2], 23.07692, 1e-5);
    EXPECT_NEAR(wall.ws->Waermestrom, 30.76923, 1e-5);
}

TEST_F(RadialBehaviourTest, NonPositiveEffectiveConductivityIsErrorThree)
{
    ws->Verlegung = 8;
    ws->AlphaAussen = h;
    ws->CharaktLaenge = 1;
    addLayer(0.05, 0.04);
    addLayer(0.05, 0.02);
    ws->Datensatz.Schicht[2].RegelWBSumme = -0.03;
    ws->Waermestrom = 123;
    radialW();
    EXPECT_EQ(ws->retcode, FehlerFunktion);
    EXPECT_EQ(ws->RetComment[3], 2);
}

// A bare pipe with an inner coefficient: the surface temperature must satisfy both
// surface balances, not stay at its first guess.
TEST_F(RadialBehaviourTest, BareSurfaceWithInnerResistanceIsIterated)
{
    ws->Verlegung = 2;
    ws->dRohr = 0.1;
    ws->Medium = 3;
    ws->AlphaInnen = 5;
    ws->Mantel.Strahlungskoeff = 0.9;
    radialR();
    ASSERT_EQ(ws->retcode, 0);
    const double ts = ws->Temp[1];
    const double q = ws->Waermestrom;
    EXPECT_NEAR(q, 3.141593 * 0.1 * 5 * (100 - ts), 1e-3 * q);
    const double alphaAtSurface = 1.32 * std::pow((ts - 20) / 0.1, 0.25) +
                                  0.04 * std::pow((273.15 + (ts + 20) / 2) / 100, 3) * 0.9 * 5.67;
    EXPECT_NEAR(q, 3.141593 * 0.1 * alphaAtSurface * (ts - 20), 5e-3 * q);
}

TEST_F(RadialBehaviourTest, BareSurfaceWithoutAnyCoefficientLosesNothing)
{
    ws->Verlegung = 7;
    ws->AlphaAussen = 0;
    ws->dRohr = 0.1;
    ws->Waermestrom = 99;
    ws->Waermeverlust = 99;
    radialR();
    EXPECT_EQ(ws->retcode, 0);
    EXPECT_EQ(ws->Waermestrom, 0);
    EXPECT_EQ(ws->Waermeverlust, 0);
    SolverBench wall;
    wall.ws->Verlegung = 8;
    wall.ws->CharaktLaenge = 1;
    wall.ws->Waermestrom = 99;
    wall.ws->Waermeverlust = 99;
    wall.radialW();
    EXPECT_EQ(wall.ws->Waermestrom, 0);
    EXPECT_EQ(wall.ws->Waermeverlust, 0);
}

// The bare-duct evaluation must not see layers left in the arrays beyond the count.
TEST_F(RadialBehaviourTest, BareDuctIgnoresLayersBeyondItsCount)
{
    ws->Verlegung = 5;
    ws->CharaktLaenge = 2;
    ws->HydraulDurchmesser = 0.1;
    ws->KanalPi = 0.4;
    ws->KanalPe = 0.4;
    addLayer(0.2, lambda); // the stack the working set still holds
    ws->Mantel.Strahlungskoeff = 0.9;
    radialK(0);
    ASSERT_EQ(ws->retcode, 0);
    const double alpha =
        1.25 * std::pow(80 / 0.1, 0.25) + 0.04 * std::pow((273.15 + 60) / 100, 3) * 0.9 * 5.67;
    EXPECT_NEAR(ws->AlphaAussen, alpha, 1e-9);
    EXPECT_NEAR(ws->Waermestrom, 80 * alpha * 0.4, 1e-9);
}

struct InnerDiameterCase {
    const char *name;
    bool sphere;
    double diameter;
    int layers;
};

class InnerDiameterTest : public ::testing::TestWithParam<InnerDiameterCase>, public SolverBench {};

// Pipe and sphere without a positive inner diameter have no defined resistances: the
// solve is refused instead of yielding no heat flow, a NaN or a plausible-looking number.
TEST_P(InnerDiameterTest, NonPositiveInnerDiameterIsErrorTwentyNine)
{
    const InnerDiameterCase c = GetParam();
    ws->AlphaAussen = h;
    ws->Verlegung = c.sphere ? 8 : 7;
    ws->CharaktLaenge = 1.2;
    ws->dRohr = c.diameter;
    ws->Datensatz.DurchmesserW = c.diameter;
    ws->Waermestrom = 99;
    for (int k = 1; k <= c.layers; ++k)
        addLayer(0.1, lambda);
    if (c.sphere)
        radialS();
    else
        radialR();
    EXPECT_EQ(ws->retcode, FehlerLaenge);
    EXPECT_EQ(ws->Waermestrom, 99);
}

INSTANTIATE_TEST_SUITE_P(Table, InnerDiameterTest,
                         ::testing::Values(InnerDiameterCase{"pipeZero", false, 0, 1},
                                           InnerDiameterCase{"barePipeZero", false, 0, 0},
                                           InnerDiameterCase{"pipeNegative", false, -0.5, 2},
                                           InnerDiameterCase{"sphereZero", true, 0, 1},
                                           InnerDiameterCase{"sphereNegative", true, -1, 1},
                                           InnerDiameterCase{"bareSphereZero", true, 0, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RadialBehaviourTest, InfiniteResultBecomesAnError)
{
    ws->Verlegung = 8;
    ws->AlphaAussen = h;
    ws->CharaktLaenge = 1;
    ws->Verlegung = 7;
    ws->dRohr = 0.1;
    addLayer(0.05, INFINITY);
    radialR();
    EXPECT_EQ(ws->retcode, FehlerKonvergenz);
}

struct BridgeCase {
    const char *name;
    int geometry; // 0 pipe, 1 wall, 2 duct, 3 sphere
    double extent;
};

class PlantBridgeTest : public ::testing::TestWithParam<BridgeCase>, public SolverBench {};

// Bridges given in W/K add ZSternSummeohneU·ΔT over the component, per unit of extent.
TEST_P(PlantBridgeTest, HeatLossCoefficientsAddPerUnitOfExtent)
{
    const BridgeCase c = GetParam();
    ws->AlphaAussen = h;
    ws->Verlegung = c.geometry == 0 ? 7 : 8;
    ws->dRohr = 0.1;
    ws->Laenge = c.extent;
    ws->Flaeche = c.extent;
    ws->LaengeW = c.extent;
    ws->CharaktLaenge = 1;
    ws->HydraulDurchmesser = 0.5;
    ws->KanalPi = ws->KanalPe = 2;
    ws->Datensatz.DurchmesserW = 1;
    ws->ZSumme = 0.1;
    ws->ZSternSumme = 0.05;
    ws->ZSternSummeohneU = 2.0;
    addLayer(0.05, lambda);
    switch (c.geometry) {
    case 0:
        radialR();
        break;
    case 1:
        radialW();
        break;
    case 2:
        radialK();
        break;
    default:
        radialS();
        break;
    }
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_NEAR(ws->Waermeverlust, ws->Waermestrom * 1.15 + 2.0 * dT / c.extent, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Table, PlantBridgeTest,
                         ::testing::Values(BridgeCase{"pipe", 0, 10}, BridgeCase{"wall", 1, 4},
                                           BridgeCase{"duct", 2, 5}, BridgeCase{"sphere", 3, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RadialBehaviourTest, BridgesWithoutAnExtentAreRefused)
{
    ws->Verlegung = 7;
    ws->AlphaAussen = h;
    ws->dRohr = 0.1;
    ws->Laenge = 0;
    ws->ZSternSummeohneU = 1;
    addLayer(0.05, lambda);
    radialR();
    EXPECT_EQ(ws->retcode, FehlerLaenge);
}

} // namespace
} // namespace quilora

namespace quilora {
namespace {

// A second solve whose surface terms are absent must not leave the resistances of the
// first one behind: the U-value of the run adds them up.
TEST(SurfaceResistanceTest, AbsentTermsAreZeroNotLeftOverFromAnEarlierSolve)
{
    testing::SolverBench pipe;
    pipe.ws->Verlegung = 7;
    pipe.ws->dRohr = 0.1;
    pipe.ws->Medium = 3;
    pipe.ws->AlphaInnen = 50;
    pipe.ws->AlphaAussen = 10;
    pipe.addLayer(0.05, 0.04);
    pipe.radialR();
    ASSERT_EQ(pipe.ws->retcode, 0);
    EXPECT_GT(pipe.ws->Rsi, 0);
    EXPECT_GT(pipe.ws->Rse, 0);
    pipe.ws->AlphaInnen = 0;
    pipe.ws->AlphaAussen = 0;
    pipe.radialR();
    ASSERT_EQ(pipe.ws->retcode, 0);
    EXPECT_EQ(pipe.ws->Rsi, 0);
    EXPECT_EQ(pipe.ws->Rse, 0);

    testing::SolverBench sphere;
    sphere.ws->Verlegung = 8;
    sphere.ws->CharaktLaenge = 1.2;
    sphere.ws->Datensatz.DurchmesserW = 1.0;
    sphere.ws->Medium = 3;
    sphere.ws->AlphaInnen = 50;
    sphere.ws->AlphaAussen = 10;
    sphere.addLayer(0.1, 0.04);
    sphere.radialS();
    ASSERT_EQ(sphere.ws->retcode, 0);
    EXPECT_GT(sphere.ws->Rse, 0);
    sphere.ws->AlphaInnen = 0;
    sphere.ws->AlphaAussen = 0;
    sphere.radialS();
    ASSERT_EQ(sphere.ws->retcode, 0);
    EXPECT_EQ(sphere.ws->Rsi, 0);
    EXPECT_EQ(sphere.ws->Rse, 0);
}

} // namespace
} // namespace quilora
