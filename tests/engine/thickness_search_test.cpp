#include "EngineFakes.h"
#include "engine/ThicknessSearch.h"
#include "engine/VapourPressure.h"
#include "engine/WarningList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace quilora {
namespace {

using testing::SolverBench;

constexpr double lambda = 0.04, h = 10;
constexpr double pi = 3.141593;

// EN ISO 12241 with constant conductivity and a given outer coefficient.
double wallFlow(double dT, double s)
{
    return dT / (s / lambda + 1 / h);
}
double pipeFlow(double dT, double Di, double s)
{
    const double De = Di + 2 * s;
    return dT / (std::log(De / Di) / (2 * pi * lambda) + 1 / (h * pi * De));
}

class ThicknessSearchTest : public ::testing::Test, public SolverBench {
protected:
    void SetUp() override
    {
        ws->Medium = 1;
        ws->AlphaAussen = h;
        ws->TInnen = 100;
        ws->TAussen = 20;
    }
    void wall()
    {
        ws->Verlegung = 8;
        ws->CharaktLaenge = 1;
        ws->Flaeche = 1;
    }
    void pipe()
    {
        ws->Verlegung = 7;
        ws->dRohr = 0.1;
        ws->Laenge = 1;
    }
    // The run's profile: the medium temperature on the inner faces.
    void mediumOnInnerFaces()
    {
        for (int k = 0; k <= ws->Schichtanzahl; ++k)
            ws->MaxTemp[k] = ws->TInnen;
    }
};

// The smallest thickness on the 1 mm grid whose heat flow keeps the maximum:
// s ≥ λ·(ΔT/q_max − 1/h).
TEST_F(ThicknessSearchTest, HeatFlowLimitOfAWallGivesTheSmallestThicknessOnTheGrid)
{
    wall();
    addLayer(0.3, lambda);
    mediumOnInnerFaces();
    ws->MaxWaermestrom = 30;
    const ThicknessResult r = daemmdickenW(ArtWaermestrom);
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_FALSE(r.keineDaemmungNoetig);
    ASSERT_EQ(r.Schichtanzahl, 1);
    const double s = r.Schichtdicke[1];
    const double smallest = lambda * (80.0 / 30 - 1 / h);
    EXPECT_GE(s, smallest - 1e-12);
    EXPECT_LT(s - 0.001, smallest);
    EXPECT_LE(wallFlow(80, s), 30);
    EXPECT_GT(wallFlow(80, s - 0.001), 30);
    EXPECT_NEAR(ws->Waermestrom, wallFlow(80, s), 1e-9);
}

TEST_F(ThicknessSearchTest, HeatFlowLimitOfAPipe)
{
    pipe();
    addLayer(0.3, lambda);
    mediumOnInnerFaces();
    ws->MaxWaermestrom = 15;
    const ThicknessResult r = daemmdickenR(ArtWaermestrom);
    ASSERT_EQ(ws->retcode, 0);
    const double s = r.Schichtdicke[1];
    EXPECT_LE(pipeFlow(80, 0.1, s), 15);
    EXPECT_GT(pipeFlow(80, 0.1, s - 0.001), 15);
    EXPECT_NEAR(ws->Waermestrom, pipeFlow(80, 0.1, s), 1e-6);
}

TEST_F(ThicknessSearchTest, SurfaceLimitOfAHotWallIsMet)
{
    wall();
    ws->TInnen = 300;
    addLayer(0.01, lambda);
    mediumOnInnerFaces();
    ws->MaxTemp[2] = 50;
    ws->Tempbegrenzung = 1;
    ws->MaxWaermestrom = 1000;
    const ThicknessResult r = daemmdickenW(ArtWaermestrom);
    ASSERT_EQ(ws->retcode, 0);
    const double s = r.Schichtdicke[1];
    EXPECT_LE(ws->Temp[2], 50);
    EXPECT_GT(20 + wallFlow(280, s - 0.001) / h, 50);
}

// A cold medium: the limits stay at the medium over the inner layer and rise to the
// surface limit over the outer one. The profile rises; it is searched, not refused.
TEST_F(ThicknessSearchTest, SurfaceLimitOfAColdMediumWithTwoLayers)
{
    wall();
    ws->TInnen = -30;
    addLayer(0.01, lambda);
    addLayer(0.01, lambda);
    mediumOnInnerFaces();
    ws->MaxTemp[3] = 15;
    ws->Tempbegrenzung = 1;
    ws->MaxWaermestrom = 0;
    const ThicknessResult r = daemmdickenW(ArtWaermestrom);
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_GE(ws->Temp[3], 15);
    const double total = r.Schichtdicke[1] + r.Schichtdicke[2];
    EXPECT_LT(20 - wallFlow(50, total - 0.001) / h, 15);
}

// Without condensation on the surface the saturation pressure at the surface is at least
// the partial pressure of the air.
TEST_F(ThicknessSearchTest, SurfaceCondensationLeavesTheSurfaceAtOrAboveTheDewPoint)
{
    pipe();
    ws->TInnen = 0;
    ws->TAussen = 25;
    ws->RelFeuchteAussen = 80;
    ws->AlphaAussen = 8;
    addLayer(0.01, lambda);
    mediumOnInnerFaces();
    // The bare pipe's surface is at the medium temperature, and condenses.
    ASSERT_LT(Dampfdruck(0), Dampfdruck(25) * 0.8);
    const ThicknessResult r = daemmdickenR(ArtOberflaechentau);
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_FALSE(r.keineDaemmungNoetig);
    EXPECT_GE(Dampfdruck(ws->Temp[2]), Dampfdruck(25) * 0.8);
}

TEST_F(ThicknessSearchTest, WarmMediumNeedsNoInsulationAndKeepsItsLayers)
{
    pipe();
    ws->TInnen = 40;
    ws->TAussen = 25;
    ws->RelFeuchteAussen = 80;
    ws->AlphaAussen = 8;
    addLayer(0.03, lambda);
    addLayer(0.02, lambda);
    mediumOnInnerFaces();
    const ThicknessResult r = daemmdickenR(ArtOberflaechentau);
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_TRUE(r.keineDaemmungNoetig);
    EXPECT_EQ(r.Schichtanzahl, 2);
    EXPECT_EQ(r.Schichtdicke[1], 0.03);
    EXPECT_EQ(r.Schichtdicke[2], 0.02);
    EXPECT_NEAR(ws->Waermestrom, pi * 0.1 * 8 * 15, 1e-6); // the bare pipe

    // Taken into the working set, the layers keep their thicknesses for the component's
    // next heat-flow run; every face shows the bare surface's temperature, and the bare
    // heat flow stands.
    takeThicknessResult(*ws, r);
    EXPECT_EQ(ws->Schichtanzahl, 2);
    EXPECT_EQ(ws->Schichtdicke[1], 0.03);
    EXPECT_EQ(ws->Schichtdicke[2], 0.02);
    EXPECT_EQ(ws->Temp[2], ws->Temp[1]);
    EXPECT_EQ(ws->Temp[3], ws->Temp[1]);
    EXPECT_EQ(ws->Temp[1], 40.0); // a liquid's bare pipe is at the medium temperature
}

TEST_F(ThicknessSearchTest, AFoundBuildUpIsTakenAsItStands)
{
    ThicknessResult found;
    found.Schichtanzahl = 2;
    found.Schichtdicke[1] = 0.04;
    found.Schichtdicke[2] = 0.06;
    ws->Schichtanzahl = 2;
    takeThicknessResult(*ws, found);
    EXPECT_EQ(ws->Schichtanzahl, 2);
    EXPECT_EQ(ws->Schichtdicke[1], 0.04);
    EXPECT_EQ(ws->Schichtdicke[2], 0.06);
}

// Humid air inside a pipe in cold surroundings: the inner surface must stay at or above
// the air's dew point, which the bare pipe misses.
TEST_F(ThicknessSearchTest, InnerCondensationLeavesTheInnerSurfaceAtOrAboveTheDewPoint)
{
    pipe();
    ws->TInnen = 40;
    ws->TAussen = 10;
    ws->RelFeuchteInnen = 80;
    ws->Medium = 3;
    ws->AlphaInnen = 5;
    addLayer(0.01, lambda);
    mediumOnInnerFaces();
    const double partial = Dampfdruck(40) * 0.8;
    const double bareInnerSurface = 40 - 30 * (1 / 5.0) / (1 / 5.0 + 1 / h);
    ASSERT_LT(Dampfdruck(bareInnerSurface), partial);
    const ThicknessResult r = daemmdickenR(ArtInnentau);
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_FALSE(r.keineDaemmungNoetig);
    EXPECT_GE(Dampfdruck(ws->Temp[1]), partial);
}

// With two layers the face between them must also stay at or above its floor, the medium
// temperature less two steps of (dew point − ambient)/2; that face rises only when the
// outer layer grows. Growing the inner layer instead pushes it further down until the
// pass limit.
TEST_F(ThicknessSearchTest, InnerCondensationWithTwoLayersRaisesTheMiddleFaceByTheOuterLayer)
{
    pipe();
    ws->TInnen = 40;
    ws->TAussen = 10;
    ws->RelFeuchteInnen = 80;
    ws->Medium = 3;
    ws->AlphaInnen = 5;
    addLayer(0.01, lambda);
    addLayer(0.01, 0.03);
    mediumOnInnerFaces();
    const ThicknessResult r = daemmdickenR(ArtInnentau);
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_GE(Dampfdruck(ws->Temp[1]), Dampfdruck(40) * 0.8);
    // The medium's dew point on the whole-degree grid, rounded up.
    double dew = -50;
    while (Dampfdruck(dew) <= Dampfdruck(40) * 0.8)
        dew += 1;
    const double step = (dew - 10) / 2;
    EXPECT_GE(ws->Temp[2], 40 - 2 * step);
    EXPECT_GT(r.Schichtdicke[2], 0.001);
}

TEST_F(ThicknessSearchTest, EqualTemperaturesNeedNoInsulation)
{
    wall();
    ws->TAussen = 100;
    ws->Waermestrom = 55;
    addLayer(0.05, lambda);
    mediumOnInnerFaces();
    const ThicknessResult r = daemmdickenW(ArtWaermestrom);
    EXPECT_EQ(ws->retcode, 0);
    EXPECT_TRUE(r.keineDaemmungNoetig);
    EXPECT_EQ(r.Schichtanzahl, 1);
    EXPECT_EQ(ws->Waermestrom, 0);
}

// A bare surface that passes no heat (no outer coefficient) needs no insulation either;
// the first estimate must not divide by its heat flow of 0.
TEST_F(ThicknessSearchTest, BareComponentWithoutHeatFlowNeedsNoInsulation)
{
    wall();
    ws->AlphaAussen = 0;
    addLayer(0.05, lambda);
    mediumOnInnerFaces();
    const ThicknessResult r = daemmdickenW(ArtWaermestrom);
    EXPECT_EQ(ws->retcode, 0);
    EXPECT_TRUE(r.keineDaemmungNoetig);
    EXPECT_TRUE(std::isfinite(r.Schichtdicke[1]));
}

// A layer conducting 1 W/(mK) under a heat-flow limit of 16 W/m², the surface allowed up
// to 22 °C, needs 4.9 m: beyond 2 m per layer the search is not reached, unless the
// product is made that thick.
TEST_F(ThicknessSearchTest, ALayerBeyondTwoMetresIsErrorFiveUnlessItsProductIsThicker)
{
    wall();
    addLayer(0.05, 1.0);
    mediumOnInnerFaces();
    ws->MaxTemp[2] = 22;
    ws->Tempbegrenzung = 1;
    ws->MaxWaermestrom = 16;
    const ThicknessResult beyond = daemmdickenW(ArtWaermestrom);
    EXPECT_EQ(ws->retcode, FehlerDickensuche);
    EXPECT_EQ(beyond.Schichtanzahl, 1);

    ws->Datensatz.ExistDicke[1][0].d = 6;
    const ThicknessResult product = daemmdickenW(ArtWaermestrom);
    ASSERT_EQ(ws->retcode, 0);
    const double s = product.Schichtdicke[1];
    const auto flow = [](double thickness) { return 80 / (thickness / 1.0 + 1 / h); };
    EXPECT_LE(flow(s), 16);
    EXPECT_GT(flow(s - 0.001), 16);
}

TEST_F(ThicknessSearchTest, PipeBeyondFiveHundredStepsIsErrorFive)
{
    pipe();
    addLayer(0.05, lambda);
    mediumOnInnerFaces();
    ws->MaxWaermestrom = 2;
    daemmdickenR(ArtWaermestrom);
    EXPECT_EQ(ws->retcode, FehlerDickensuche);
}

// A stand-in solve: the heat flow falls with the total thickness as q0/(1 + 100·Σs) and
// every face sits at the ambient temperature, inside all limits of the profiles used here.
struct FakeSolve {
    double q0 = 100;
    double TAussen = 20;
    int solves = 0;
    int bareSolves = 0;
    int meetsFromSolve = 0; // > 0: the flow is q0 before that solve and 0 from it on
    TempArray Temp{};
    double Waermestrom = 0;
    double Waermeverlust = 0;
    ConductivityArray waermeleit{};
    LayerArray DatensatzSchicht{};
    std::int32_t Ergebnis = 0;

    ThicknessSolve solve()
    {
        return [this](std::int32_t n, const ThicknessArray &s, CalcStatus status) {
            status.clear();
            ++solves;
            if (n == 0)
                ++bareSolves;
            double total = 0;
            for (int k = 1; k <= n; ++k)
                total += s[k];
            for (int j = 1; j <= n + 1; ++j)
                Temp[j] = TAussen;
            Waermestrom = q0 / (1 + 100 * total);
            if (meetsFromSolve > 0)
                Waermestrom = solves >= meetsFromSolve ? 0 : q0;
            Waermeverlust = Waermestrom;
        };
    }
    ThicknessSearchState state()
    {
        return {Temp, Waermestrom, Waermeverlust, waermeleit, DatensatzSchicht, Ergebnis};
    }
};

struct SearchBench {
    LayerArray Schicht{};
    ThicknessArray Schichtdicke{};
    ExistDickeArray ExistDicke{};
    std::int32_t retcode = 0;
    RetCommentArray RetComment{};
    std::int32_t warncount = 0;
    WarningArray warning{};
    FakeSolve fake;

    explicit SearchBench(int layers)
    {
        for (int k = 1; k <= layers; ++k) {
            Schicht[k].Fkt = FktKonstant;
            Schicht[k].koeff1 = lambda;
            Schicht[k].maxTempInnen = 1000;
            Schicht[k].maxTempAussen = 1000;
            fake.DatensatzSchicht[k].fgesWB.fges = 1;
        }
        layerCount = layers;
    }
    int layerCount;

    ThicknessResult run(double TInnen, double TAussen, const std::vector<double> &profile,
                        double qMax)
    {
        ThicknessSearchInput in{.geometry = Geometry::Wand,
                                .Schichtanzahl = layerCount,
                                .Schicht = Schicht,
                                .Schichtdicke = Schichtdicke,
                                .ExistDicke = ExistDicke,
                                .TInnen = TInnen,
                                .TAussen = TAussen,
                                .MaxWaermestrom = qMax};
        for (std::size_t k = 0; k < profile.size(); ++k)
            in.MaxTemp[static_cast<int>(k) + 1] = profile[k];
        in.TempBegrenzung = profile.empty() ? 0 : 1;
        if (profile.empty())
            in.MaxTemp[1] = TInnen;
        fake.TAussen = TAussen;
        return searchThickness(in, fake.solve(), fake.state(),
                               {retcode, RetComment, warncount, warning});
    }
    bool warned(int layer) const
    {
        for (int i = 1; i <= warncount; ++i) {
            if (warning[i].code == WarnMaxDicke && warning[i].comment == layer)
                return true;
        }
        return false;
    }
};

struct ProfileCase {
    const char *name;
    double TInnen, TAussen;
    std::vector<double> profile; // faces 1..n+1
    double qMax;
    std::int32_t error;
    std::int32_t detail;
};

class ProfileTest : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileTest, DirectionAndSignOfTheLimits)
{
    const ProfileCase &c = GetParam();
    SearchBench b(static_cast<int>(c.profile.size()) - 1);
    b.run(c.TInnen, c.TAussen, c.profile, c.qMax);
    EXPECT_EQ(b.retcode, c.error);
    if (c.error != 0) {
        EXPECT_EQ(b.RetComment[c.error], c.detail);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProfileTest,
    ::testing::Values(
        ProfileCase{"FallingThenRising", 50, 20, {50, 50, 40, 45}, 10, FehlerTemperaturverlauf, 3},
        ProfileCase{"RisingThenFalling", 20, 50, {20, 30, 25}, -10, FehlerTemperaturverlauf, 2},
        ProfileCase{"ColdMediumEvenThenRising", -30, 20, {-30, -30, 15}, -10, 0, 0},
        ProfileCase{"HotMediumEvenThenFalling", 100, 20, {100, 100, 50}, 10, 0, 0},
        ProfileCase{
            "FallingWithNegativeLimit", 100, 20, {100, 99}, -10, FehlerWaermestromVorzeichen, 0},
        ProfileCase{"RisingWithPositiveLimit", 0, 20, {0, 10}, 10, FehlerWaermestromVorzeichen, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ThicknessLimitRoundingTest, LimitsRoundingToZeroTakeTheBareHeatFlow)
{
    for (auto [qMax, bare] : {std::pair{0.4, 1}, {0.5, 1}, {0.6, 0}}) {
        SearchBench b(1);
        b.fake.q0 = 1;
        b.run(100, 20, {}, qMax);
        EXPECT_EQ(b.retcode, 0) << qMax;
        EXPECT_EQ(b.fake.bareSolves, bare) << qMax;
    }
}

// The fake needs Σs ≥ 0.09 m for q ≤ 10. The layers take turns; a layer at its product's
// largest thickness lets the others grow; only when all are at their largest do they go
// beyond, still in turn, and then each is reported.
TEST(ThicknessMaximaTest, EveryLayerAtItsLargestGoBeyondInTurn)
{
    SearchBench b(2);
    b.ExistDicke[1][0].d = 0.03;
    b.ExistDicke[2][0].d = 0.03;
    const ThicknessResult r = b.run(100, 20, {}, 10);
    ASSERT_EQ(b.retcode, 0);
    const double total = r.Schichtdicke[1] + r.Schichtdicke[2];
    EXPECT_GE(total, 0.09 - 1e-9);
    EXPECT_LT(total - 0.001, 0.09);
    EXPECT_NEAR(r.Schichtdicke[1], r.Schichtdicke[2], 0.001 + 1e-9);
    EXPECT_TRUE(b.warned(1));
    EXPECT_TRUE(b.warned(2));
}

TEST(ThicknessMaximaTest, ALayerWithoutLargestThicknessTakesTheRest)
{
    SearchBench b(2);
    b.ExistDicke[1][0].d = 0.03;
    const ThicknessResult r = b.run(100, 20, {}, 10);
    ASSERT_EQ(b.retcode, 0);
    EXPECT_LE(r.Schichtdicke[1], 0.03 + 1e-9);
    EXPECT_GE(r.Schichtdicke[1] + r.Schichtdicke[2], 0.09 - 1e-9);
    EXPECT_EQ(b.warncount, 0);
}

TEST(ThicknessMaximaTest, ALayerAtItsLargestNeverGoesBeyondWhileAnotherCanGrow)
{
    SearchBench b(2);
    b.ExistDicke[1][0].d = 0.03;
    b.ExistDicke[2][0].d = 0.2;
    const ThicknessResult r = b.run(100, 20, {}, 10);
    ASSERT_EQ(b.retcode, 0);
    EXPECT_LE(r.Schichtdicke[1], 0.03 + 1e-9);
    EXPECT_NEAR(r.Schichtdicke[2], 0.06, 0.001 + 1e-9);
    EXPECT_EQ(b.warncount, 0);
}

// The requirement is met on the solve of the given pass; pass 500 is one too many.
TEST(ThicknessPassLimitTest, TheFiveHundredthPassIsBeyondTheLimit)
{
    for (auto [meets, error] : {std::pair{499, 0}, {500, FehlerDickensuche}}) {
        SearchBench b(1);
        b.fake.meetsFromSolve = meets;
        b.run(100, 20, {}, 10);
        EXPECT_EQ(b.retcode, error) << meets;
    }
}

} // namespace
} // namespace quilora
