#include "engine/LayerArrays.h"
#include "engine/VapourDiffusion.h"
#include "engine/VapourPressure.h"
#include "engine/WarningList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quilora {
namespace {

// DIN 4108-3 / VDI 2055: still air resists vapour with 1.5·10⁶ m·h·Pa/kg, so a build-up
// of equivalent air thickness Σ(μ·s + sd) passes δ₀·Δp/Σ(μ·s + sd) with δ₀ = 1/1.5·10⁶
// kg/(m·h·Pa) (EN ISO 13788).
constexpr double delta0 = 1 / 1.5e6;
constexpr double pi = 3.141593;

struct DiffusionBench {
    LayerArray Schicht{};
    ThicknessArray Schichtdicke{};
    std::int32_t Schichtanzahl = 0;
    std::int32_t retcode = 0;
    RetCommentArray RetComment{};
    std::int32_t warncount = 0;
    WarningArray warning{};
    double VDI = -1;
    double AGI = -1;

    void add(double s, double koeff9, double sd = 0)
    {
        ++Schichtanzahl;
        Schicht[Schichtanzahl].koeff9 = koeff9;
        Schicht[Schichtanzahl].sdWert = sd;
        Schichtdicke[Schichtanzahl] = s;
    }
    void wall(double hours, double Ti = 20, double rhi = 60, double Ta = 20, double rha = 30)
    {
        Diffusionsstrom_W(Schichtanzahl, Schicht, Schichtdicke, Ti, Ta, rhi, rha, hours, VDI,
                          retcode, RetComment, warncount, warning);
    }
    void pipe(double dRohr, double hours, double Ti = 20, double rhi = 60, double Ta = 20,
              double rha = 30)
    {
        Diffusionsstrom_R(dRohr, Schichtanzahl, Schicht, Schichtdicke, Ti, Ta, rhi, rha, hours, VDI,
                          AGI, retcode, RetComment, warncount, warning);
    }
};

// Equal temperatures, 60 % against 30 %: the pressure difference is 30 % of saturation.
double pressureDifference()
{
    return Dampfdruck(20) * 0.3;
}

TEST(VapourDiffusionTest, WallPassesDeltaZeroTimesPressureOverEquivalentAirThickness)
{
    DiffusionBench b;
    b.add(0.1, 5);       // μ·s = 0.5 m
    b.add(0.05, 0, 2.0); // μ not given counts as 1: 0.05 m, facing sd 2 m
    b.add(0.2, -1);      // no resistance
    b.wall(1000);
    ASSERT_EQ(b.retcode, 0);
    EXPECT_NEAR(b.VDI, delta0 * pressureDifference() * 1000 / (0.5 + 0.05 + 2.0), 1e-12);
}

TEST(VapourDiffusionTest, DuctAndSphereCountAsPlaneBuildUps)
{
    for (auto flow : {Diffusionsstrom_K, Diffusionsstrom_S}) {
        DiffusionBench b;
        b.add(0.08, 10);
        flow(b.Schichtanzahl, b.Schicht, b.Schichtdicke, 20, 20, 60, 30, 8760, b.VDI, b.retcode,
             b.RetComment, b.warncount, b.warning);
        ASSERT_EQ(b.retcode, 0);
        EXPECT_NEAR(b.VDI, delta0 * pressureDifference() * 8760 / 0.8, 1e-12);
    }
}

// The cylinder form per metre of pipe: a layer resists with μ·ln(D_k/D_{k−1})/(2π·δ₀), a
// facing at diameter D as a film of area π·D with sd/(π·D·δ₀).
TEST(VapourDiffusionTest, PipeUsesTheCylinderForm)
{
    DiffusionBench b;
    b.add(0.05, 10, 0.5); // 100 → 200 mm, facing on the 200 mm face
    b.pipe(0.1, 1000);
    ASSERT_EQ(b.retcode, 0);
    const double Z = 10 * std::log(2.0) / (2 * pi * delta0) + 0.5 / (pi * 0.2 * delta0);
    EXPECT_NEAR(b.VDI, pressureDifference() * 1000 / Z, 1e-12);
}

TEST(VapourDiffusionTest, FacingOfHalfAMetreAddsFiveOnATwentyCentimetreFace)
{
    DiffusionBench with;
    with.add(0.05, -1, 0.5);
    with.pipe(0.1, 1000);
    ASSERT_EQ(with.retcode, 0);
    EXPECT_NEAR(with.VDI, 2 * pi * delta0 * pressureDifference() * 1000 / 5.0, 1e-12);
    DiffusionBench wall;
    wall.add(0.05, -1, 0.5);
    wall.wall(1000);
    EXPECT_NEAR(wall.VDI, delta0 * pressureDifference() * 1000 / 0.5, 1e-12);
}

// AGI Q112 as the method states it: 0.02336·(p_a − p_i)/((1 − (D₀/Dₙ)²)·S·Dₙ).
TEST(VapourDiffusionTest, AgiFlowOfOneLayerMu10From100To200mmAt20DegreesAnd60Over30Percent)
{
    DiffusionBench b;
    b.add(0.05, 10);
    b.pipe(0.1, 8760);
    ASSERT_EQ(b.retcode, 0);
    const double S = 10 * std::log(2.0);
    EXPECT_NEAR(b.AGI, 0.02336 * -pressureDifference() / ((1 - 0.25) * S * 0.2), 1e-12);
}

TEST(VapourDiffusionTest, DiffusionFactorOfTheProductData)
{
    Daemmstoff layer{};
    const std::pair<double, double> table[] = {{0, 1}, {-1, 0}, {1, 1}, {7.5, 7.5}, {20000, 20000}};
    for (auto [koeff9, mu] : table) {
        layer.koeff9 = koeff9;
        EXPECT_EQ(diffusionFactor(layer), mu) << koeff9;
    }
}

TEST(VapourDiffusionTest, EqualPartialPressuresPassNothing)
{
    DiffusionBench b;
    b.add(0.05, 10);
    b.pipe(0.1, 1000, 20, 50, 20, 50);
    EXPECT_EQ(b.retcode, 0);
    EXPECT_EQ(b.VDI, 0);
    EXPECT_EQ(b.AGI, 0);
}

TEST(VapourDiffusionTest, NoResistanceOrNoHoursIsErrorTwentyEight)
{
    DiffusionBench open;
    open.add(0.05, -1);
    open.wall(1000);
    EXPECT_EQ(open.retcode, FehlerDiffusion);
    DiffusionBench openPipe;
    openPipe.add(0.05, -1);
    openPipe.pipe(0.1, 1000);
    EXPECT_EQ(openPipe.retcode, FehlerDiffusion);
    DiffusionBench none;
    none.wall(1000);
    EXPECT_EQ(none.retcode, FehlerDiffusion);

    DiffusionBench noHours;
    noHours.add(0.05, 10);
    noHours.wall(0);
    EXPECT_EQ(noHours.retcode, FehlerDiffusion);
    // The pipe's flow over no hours is simply none.
    DiffusionBench pipeNoHours;
    pipeNoHours.add(0.05, 10);
    pipeNoHours.pipe(0.1, 0);
    EXPECT_EQ(pipeNoHours.retcode, 0);
    EXPECT_EQ(pipeNoHours.VDI, 0);

    // The detail array is the caller's copy: error 28 leaves it as it was.
    EXPECT_EQ(open.RetComment[FehlerDiffusion], 0);
}

TEST(VapourDiffusionTest, FacingWithoutThicknessHasNoAgiForm)
{
    DiffusionBench b;
    b.add(0, -1, 0.5);
    b.pipe(0.1, 1000);
    EXPECT_EQ(b.retcode, FehlerDiffusion);
}

// The run computes the diffusion after the heat flow; a failed heat flow keeps its error.
TEST(VapourDiffusionTest, AnEarlierErrorIsKeptAndGivesNoFlows)
{
    DiffusionBench wall;
    wall.add(0.05, 10);
    wall.retcode = FehlerKonvergenz;
    wall.wall(1000);
    EXPECT_EQ(wall.retcode, FehlerKonvergenz);
    EXPECT_EQ(wall.VDI, 0);
    DiffusionBench pipe;
    pipe.add(0.05, 10);
    pipe.retcode = FehlerKonvergenz;
    pipe.pipe(0.1, 1000);
    EXPECT_EQ(pipe.retcode, FehlerKonvergenz);
    EXPECT_EQ(pipe.VDI, 0);
    EXPECT_EQ(pipe.AGI, 0);
}

} // namespace
} // namespace quilora
