// The conductivity corrections of a layer: the factor F as the product of its partial
// factors, and the surcharge Δλ = b × Σ (count × value) of its regular thermal bridges.

#include "engine/OperatingFactor.h"
#include "engine/RegularBridges.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace quilora {
namespace {

struct FactorCase {
    const char *what;
    PartialFactors factors;
    double F;
};

TEST(OperatingFactor, IsTheProductOfThePartialFactors)
{
    const FactorCase cases[] = {
        {"all 1, one layer", {1, fugenFaktor(0), 1, 1, 1, 1, 1}, 1.1},
        {"all 1, two layers", {1, fugenFaktor(1), 1, 1, 1, 1, 1}, 1.05},
        {"1,05 1,1 1 1 1,02 1 1", {1.05, 1.1, 1, 1, 1.02, 1, 1}, 1.05 * 1.1 * 1.02},
        {"every factor apart",
         {1.01, 1.02, 1.03, 1.04, 1.05, 1.06, 1.07},
         1.01 * 1.02 * 1.03 * 1.04 * 1.05 * 1.06 * 1.07},
    };
    for (const FactorCase &c : cases)
        EXPECT_DOUBLE_EQ(totalFactor(c.factors), c.F) << c.what;
    EXPECT_NEAR(totalFactor({1.05, 1.1, 1, 1, 1.02, 1, 1}), 1.1781, 1e-12);
}

TEST(OperatingFactor, JointsFactorFollowsTheNumberOfLayers)
{
    EXPECT_DOUBLE_EQ(fugenFaktor(0), 1.1);
    EXPECT_DOUBLE_EQ(fugenFaktor(1), 1.05);
    EXPECT_DOUBLE_EQ(fugenFaktor(2), 1.0);
    EXPECT_DOUBLE_EQ(fugenFaktor(-1), 1.0);
    EXPECT_DOUBLE_EQ(fugenFaktor(7), 1.0);
}

TEST(OperatingFactor, OnlyFiniteFactorsAboveZeroAreAcceptable)
{
    for (double good : {1.0, 0.95, 1.25, 1e-6})
        EXPECT_TRUE(acceptableFactor(good)) << good;
    for (double bad : {0.0, -1.1, std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(acceptableFactor(bad)) << bad;
}

TEST(OperatingFactor, PartialFactorsGoToTheirOwnFields)
{
    Tfges record;
    std::memset(&record, 0, sizeof record);
    storePartialFactors(record, {1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7});
    EXPECT_EQ(record.fnichtlinear, 1.1);
    EXPECT_EQ(record.fFugen, 1.2);
    EXPECT_EQ(record.fRohdichte, 1.3);
    EXPECT_EQ(record.fKompression, 1.4);
    EXPECT_EQ(record.fFeuchte, 1.5);
    EXPECT_EQ(record.fAlterung, 1.6);
    EXPECT_EQ(record.fStrahlung, 1.7);
    EXPECT_EQ(record.fges, 0) << "F is not a partial factor";
}

struct BCase {
    const char *what;
    SurchargeRule rule;
    VdiItems items;
    double b;
};

TEST(FaktorB, IsOneUnderIsoAndAdjustedUnderVdi)
{
    const BCase cases[] = {
        {"ISO whatever the selectors", SurchargeRule::Iso23993, {2, 2, 2, 2}, 1.0},
        {"ISO without selectors", SurchargeRule::Iso23993, {}, 1.0},
        {"VDI highest: 300 °C, = 300 mm, aluminium, > 200 mm",
         SurchargeRule::Vdi2055,
         {2, 2, 2, 2},
         1.20},
        {"VDI lowest: 100 °C, flat, austenitic, = 100 mm",
         SurchargeRule::Vdi2055,
         {0, 0, 0, 0},
         0.80},
        {"VDI neutral items", SurchargeRule::Vdi2055, {1, 1, 1, 1}, 1.0},
        {"VDI pipe = 100 mm adds nothing", SurchargeRule::Vdi2055, {1, 3, 1, 1}, 1.0},
        {"VDI one item up", SurchargeRule::Vdi2055, {2, 1, 1, 1}, 1.05},
        {"VDI without any item", SurchargeRule::Vdi2055, {}, 1.0},
        {"VDI a missing item adds 0", SurchargeRule::Vdi2055, {2, -1, 2, -1}, 1.10},
        {"VDI an item beyond the list adds 0", SurchargeRule::Vdi2055, {0, 9, 1, 1}, 0.95},
    };
    for (const BCase &c : cases)
        EXPECT_NEAR(faktorB(c.rule, c.items), c.b, 1e-12) << c.what;
}

TEST(SurchargeSum, IsBTimesTheSumOfCountTimesValue)
{
    const std::vector<SurchargeRow> rows = {{u"Stützring", 2, 0.003}, {u"Distanzhalter", 1, 0.01}};
    EXPECT_NEAR(surchargeSum(1.05, rows), 0.0168, 1e-15);
    EXPECT_NEAR(surchargeSum(1.0, rows), 0.016, 1e-15);
    EXPECT_EQ(surchargeSum(1.2, {}), 0) << "an empty list";
}

TEST(SurchargeCount, IsRoundedHalfToEven)
{
    const std::pair<double, std::int32_t> cases[] = {{2.4, 2}, {2.5, 2}, {2.6, 3}, {3.5, 4},
                                                     {0.5, 0}, {0, 0},   {7, 7}};
    for (const auto &[typed, count] : cases)
        EXPECT_EQ(roundedCount(typed), count) << typed;
    for (double bad : {-1.0, 3e9, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(roundedCount(bad)) << bad;
}

TEST(SurchargeRows, TheLayerKeepsExactlyTheRowsGiven)
{
    Daemmstoff layer;
    std::memset(&layer, 0, sizeof layer);
    for (int k = 1; k <= 10; ++k) {
        writeText(layer.RegelWB[k].StegWB, u"alt");
        layer.RegelWB[k].StegWBWert = 0.5;
        layer.RegelWB[k].Anzahl = 3;
    }
    storeSurchargeRows(layer, {{u"Stützring", 2, 0.003}, {u"Distanzhalter", 1, 0.01}});
    EXPECT_EQ(readText(layer.RegelWB[1].StegWB), u"Stützring");
    EXPECT_EQ(layer.RegelWB[1].Anzahl, 2);
    EXPECT_EQ(layer.RegelWB[1].StegWBWert, 0.003);
    EXPECT_EQ(readText(layer.RegelWB[2].StegWB), u"Distanzhalter");
    for (int k = 3; k <= 10; ++k) {
        EXPECT_EQ(readText(layer.RegelWB[k].StegWB), u"") << k;
        EXPECT_EQ(layer.RegelWB[k].Anzahl, 0) << k;
        EXPECT_EQ(layer.RegelWB[k].StegWBWert, 0) << k;
    }

    // A tenth row is not kept: the tenth entry stays free.
    const std::vector<SurchargeRow> ten(10, SurchargeRow{u"Steg", 1, 0.001});
    storeSurchargeRows(layer, ten);
    EXPECT_EQ(layer.RegelWB[9].Anzahl, 1);
    EXPECT_EQ(layer.RegelWB[10].Anzahl, 0);
}

} // namespace
} // namespace quilora
