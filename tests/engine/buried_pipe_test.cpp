#include "EngineFakes.h"
#include "engine/WarningList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quilora {
namespace {

using testing::SolverBench;

constexpr double lambda = 0.04, lambdaSoil = 1.5, depth = 1.0;
constexpr double pi = 3.141593;

// EN ISO 12241: a cylinder of diameter D with its axis at depth H in ground of conductivity
// λ_E has the soil resistance arcosh(2H/D)/(2π·λ_E) per metre.
double soilResistance(double D)
{
    return std::acosh(2 * depth / D) / (2 * pi * lambdaSoil);
}

class BuriedPipeTest : public ::testing::Test, public SolverBench {
protected:
    void SetUp() override
    {
        ws->Medium = 1;
        ws->dRohr = 0.1;
        ws->TInnen = 80;
        ws->TAussen = -10; // the air plays no part
        ws->Temperde = 10;
        ws->Leitferde = lambdaSoil;
        ws->Tiefe = depth;
        addLayer(0.05, lambda);
    }
    static double insulation() { return std::log(0.2 / 0.1) / (2 * pi * lambda); }
};

TEST_F(BuriedPipeTest, SoilStartsAtTheInsulatedOuterDiameter)
{
    erdreich();
    ASSERT_EQ(ws->retcode, 0);
    const double soil = soilResistance(0.2);
    EXPECT_NEAR(ws->Waermestrom, 70 / (insulation() + soil), 1e-9);
    EXPECT_NEAR(ws->AlphaAussen, soil, 1e-9);
    EXPECT_NEAR(ws->Temp[2], 10 + ws->Waermestrom * soil, 1e-6);
}

TEST_F(BuriedPipeTest, SandBedMovesTheSoilToItsEquivalentDiameter)
{
    ws->Sandflaeche = 0.5;
    erdreich();
    ASSERT_EQ(ws->retcode, 0);
    const double soil = soilResistance(1.073 * 0.5);
    EXPECT_NEAR(ws->AlphaAussen, soil, 1e-9);
    EXPECT_NEAR(ws->Waermestrom, 70 / (insulation() + soil), 1e-9);
}

TEST_F(BuriedPipeTest, FlowingMediumAddsItsInnerResistance)
{
    ws->Medium = 3;
    ws->AlphaInnen = 20;
    erdreich();
    ASSERT_EQ(ws->retcode, 0);
    const double inner = 1 / (20 * pi * 0.1);
    EXPECT_NEAR(ws->Waermestrom, 70 / (inner + insulation() + soilResistance(0.2)), 1e-9);
    EXPECT_NEAR(ws->Temp[1], 80 - ws->Waermestrom * inner, 1e-6);
}

// The plant bridges given as heat-loss coefficients do not enter the ground.
TEST_F(BuriedPipeTest, LossCountsTheSurchargeFactorsOnly)
{
    ws->ZSumme = 0.1;
    ws->ZSternSumme = 0.05;
    ws->ZSternSummeohneU = 3;
    erdreich();
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_NEAR(ws->Waermeverlust, ws->Waermestrom * 1.15, 1e-9);
}

// The ground, not the air, drives the flow. The soil resistance shown is still the soil's,
// not the outer coefficient of an earlier solve in air.
TEST_F(BuriedPipeTest, MediumAtTheGroundTemperatureLosesNothing)
{
    ws->Temperde = 80;
    ws->Waermestrom = 55;
    ws->AlphaAussen = 10;
    erdreich();
    EXPECT_EQ(ws->retcode, 0);
    EXPECT_EQ(ws->Waermestrom, 0);
    EXPECT_EQ(ws->Temp[2], 80);
    EXPECT_NEAR(ws->AlphaAussen, soilResistance(0.2), 1e-9);
}

TEST_F(BuriedPipeTest, MediumAtTheAirTemperatureStillLosesToTheGround)
{
    ws->TAussen = 80;
    erdreich();
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_NEAR(ws->Waermestrom, 70 / (insulation() + soilResistance(0.2)), 1e-9);
}

struct SoilInputCase {
    const char *name;
    double leitferde, tiefe, Sandflaeche, dRohr, s;
    std::int32_t error = FehlerLaenge;
};

class SoilInputTest : public ::testing::TestWithParam<SoilInputCase>, public SolverBench {};

TEST_P(SoilInputTest, IsAnInputError)
{
    const SoilInputCase &c = GetParam();
    ws->TInnen = 80;
    ws->Temperde = 10;
    ws->dRohr = c.dRohr;
    ws->Leitferde = c.leitferde;
    ws->Tiefe = c.tiefe;
    ws->Sandflaeche = c.Sandflaeche;
    if (c.s > 0)
        addLayer(c.s, lambda);
    ws->Waermestrom = 55;
    erdreich();
    EXPECT_EQ(ws->retcode, c.error);
    EXPECT_EQ(ws->Waermestrom, 55);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SoilInputTest,
    ::testing::Values(SoilInputCase{"NoGroundConductivity", 0, 1, 0, 0.1, 0.05},
                      SoilInputCase{"NegativeGroundConductivity", -1, 1, 0, 0.1, 0.05},
                      SoilInputCase{"InsulationReachesAboveGround", 1.5, 0.09, 0, 0.1, 0.05},
                      SoilInputCase{"SandBedReachesAboveGround", 1.5, 0.2, 0.5, 0.1, 0.05},
                      // arcosh(1) = 0: a bare pipe with nothing to resist its flow
                      SoilInputCase{"BarePipeAxisAtHalfItsDiameter", 1.5, 0.05, 0, 0.1, 0},
                      SoilInputCase{"SandBedNarrowerThanTheInsulatedPipe", 1.5, 1, 0.15, 0.1, 0.05,
                                    FehlerSandbett},
                      SoilInputCase{"NoDiameter", 1.5, 1, 0, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quilora
