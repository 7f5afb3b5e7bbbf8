#include "productdb/MediumProperties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quilora {
namespace {

using Points = std::array<double, 4>;

TEST(MediumPropertiesTest, DialogTextsAtTheTablesTemperatures)
{
    const auto water20 = Wassercalc(20);
    const auto water60 = Wassercalc(60);
    const auto air20 = Luftcalc(20);
    const auto air0 = Luftcalc(0);
    ASSERT_TRUE(water20 && water60 && air20 && air0);
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {water20->lambda, "0,5980"}, {water20->cp, "4,1850"}, {water20->rho, "997,9984"},
        {water60->lambda, "0,6558"}, {water60->cp, "4,1858"}, {water60->rho, "983,1367"},
        {air20->rho, "1,1876"},      {air20->cp, "1,0065"},   {air20->lambda, "0,0257"},
        {air0->rho, "1,2750"},       {air0->cp, "1,0060"},    {air0->lambda, "0,0242"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(propertyText(c.value), c.text);
}

TEST(MediumPropertiesTest, OnlyTheDialogsRangesAreComputed)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double T : {1.0, 50.0, 98.9})
        EXPECT_TRUE(Wassercalc(T)) << T;
    // 0 °C is outside as well: it is what an emptied temperature field reads as.
    for (double T : {99.0, 120.0, 0.99, 0.0, -5.0, nan})
        EXPECT_FALSE(Wassercalc(T)) << T;
    for (double T : {-20.0, 0.0, 80.0})
        EXPECT_TRUE(Luftcalc(T)) << T;
    for (double T : {81.0, 80.5, -20.5, nan})
        EXPECT_FALSE(Luftcalc(T)) << T;
}

// Water at 0.1 MPa (IAPWS-95 and IAPWS 2011 conductivity, as tabulated in the VDI Heat
// Atlas): the cubic through four points stays within a fraction of a percent.
TEST(MediumPropertiesTest, WaterAgreesWithPublishedValues)
{
    const struct {
        double T, rho, cp, lambda;
    } published[] = {
        {20, 998.21, 4.1844, 0.5984},
        {40, 992.22, 4.1796, 0.6306},
        {60, 983.20, 4.1851, 0.6544},
        {80, 971.79, 4.1969, 0.6704},
    };
    for (const auto &p : published) {
        const auto water = Wassercalc(p.T);
        ASSERT_TRUE(water);
        EXPECT_NEAR(water->rho, p.rho, 0.5) << p.T;
        EXPECT_NEAR(water->cp, p.cp, 0.005) << p.T;
        EXPECT_NEAR(water->lambda, p.lambda, 0.003) << p.T;
    }
}

// Dry air at 1 bar: density of the ideal gas p/(R·T) with R = 287.05 J/(kg·K); conductivity
// and heat capacity from the VDI Heat Atlas.
TEST(MediumPropertiesTest, AirAgreesWithTheIdealGasAndPublishedValues)
{
    const struct {
        double T, cp, lambda;
    } published[] = {
        {-20, 1.006, 0.02281},
        {0, 1.006, 0.02436},
        {20, 1.007, 0.02587},
        {80, 1.009, 0.03024},
    };
    for (const auto &p : published) {
        const auto air = Luftcalc(p.T);
        ASSERT_TRUE(air);
        const double idealGas = 1e5 / (287.05 * (p.T + 273.15));
        EXPECT_NEAR(air->rho / idealGas, 1, 0.002) << p.T;
        EXPECT_NEAR(air->cp, p.cp, 0.003) << p.T;
        EXPECT_NEAR(air->lambda, p.lambda, 0.0005) << p.T;
    }
}

TEST(MediumPropertiesTest, DensityFallsAndAirConductivityRisesWithTemperature)
{
    // Water is densest near 4 °C; above that its density falls.
    for (double T = 5; T + 1 < 99; ++T)
        EXPECT_LT(Wassercalc(T + 1)->rho, Wassercalc(T)->rho) << T;
    for (double T = -20; T < 80; ++T) {
        EXPECT_LT(Luftcalc(T + 1)->rho, Luftcalc(T)->rho) << T;
        EXPECT_GT(Luftcalc(T + 1)->lambda, Luftcalc(T)->lambda) << T;
    }
}

TEST(MediumPropertiesTest, MeanOfTheCubicIsSimpsonsRule)
{
    // Simpson's rule is exact for cubics.
    const Points c = {0.5, -0.02, 3e-4, -2e-6};
    const auto f = [&c](double t) { return c[0] + c[1] * t + c[2] * t * t + c[3] * t * t * t; };
    for (const auto &[a, b] :
         {std::pair{19.0, 21.0}, std::pair{-20.0, 80.0}, std::pair{60.0, 10.0}}) {
        const double simpson = (f(a) + 4 * f((a + b) / 2) + f(b)) / 6;
        EXPECT_NEAR(polynom_Luft(c, a, b), simpson, 1e-13) << a << " " << b;
    }
}

TEST(MediumPropertiesTest, InterpolationPassesThroughTheTablePoints)
{
    const Points T = {-20, 0, 40, 80};
    const Points rho = {1.377, 1.275, 1.112, 0.9859};
    for (const CubicFit &fit :
         {PolynomInterpolationluft(T, rho), PolynomInterpolationWasser(T, rho)}) {
        ASSERT_EQ(fit.status, 0);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(fit.K[0] + fit.K[1] * T[i] + fit.K[2] * T[i] * T[i] +
                            fit.K[3] * T[i] * T[i] * T[i],
                        rho[i], 1e-13);
    }
    EXPECT_EQ(PolynomInterpolationWasser({1, 20, 20, 99}, rho).status, 1);
    EXPECT_EQ(PolynomInterpolationluft({80, 40, 0, -20}, rho).status, 1);
}

} // namespace
} // namespace quilora
