// The lists of the default values and the plant expenditure factor over the floor area.

#include "engine/NumberText.h"
#include "mainwindow/DefaultValueTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

namespace quilora {
namespace {

// Worked cases: linear between the factors at 150, 500 and 2500 m², the slope continued
// below 150 m², the last value of the table kept above 2500 m²; a plant without a value at
// 2500 m² keeps its 500 m² value above 500 m².
TEST(Aufwandszahl, FollowsThePlantTableOverTheFloorArea)
{
    struct Case {
        int position;
        double area;
        double factor;
    };
    const Case cases[] = {
        {1, 100, 1.47 - 50 * (1.36 - 1.47) / 350}, // 1.4857...
        {1, 150, 1.47},
        {1, 325, 1.36 - 175 * (1.36 - 1.47) / 350}, // midway: 1.415
        {1, 500, 1.36},
        {1, 1000, 1.34},
        {1, 2500, 1.28},
        {1, 3000, 1.28},
        {1, 100000, 1.28},
        {22, 3000, 1.4},
        {22, 2500, 1.4},
        {22, 1000, 1.4},
        {18, 4000, 1.02},
        {10, 0, 0.99 + 150 * 0.01 / 350},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(aufwandszahl(c.position, c.area), c.factor, 1e-12)
            << c.position << " at " << c.area;
    EXPECT_EQ(fixed(aufwandszahl(1, 100), 0, 2), "1.49");
}

TEST(Aufwandszahl, IsOneWithoutAPlantAndFlatForAHeatPump)
{
    for (double area : {0.0, 5.0, 10.0, 150.0, 499.0, 500.0, 2500.0, 1e6}) {
        EXPECT_EQ(aufwandszahl(0, area), 1.0) << area;
        EXPECT_NEAR(aufwandszahl(13, area), 0.39, 1e-12) << area;
    }
}

// The factor has no jumps at the support points: the pieces meet there.
TEST(Aufwandszahl, IsContinuousAtEverySupportPoint)
{
    for (int position = 1; position <= 27; ++position) {
        for (double x : {150.0, 500.0, 2500.0}) {
            const double at = aufwandszahl(position, x);
            EXPECT_NEAR(aufwandszahl(position, x - 1e-7), at, 1e-8) << position << " at " << x;
            EXPECT_NEAR(aufwandszahl(position, x + 1e-7), at, 1e-8) << position << " at " << x;
        }
    }
}

// A boiler loses less of its heat the larger the building it serves, down to the last value
// of the table however large the building.
TEST(Aufwandszahl, FallsWithTheAreaForEveryBoiler)
{
    for (int position = 1; position <= 10; ++position) {
        double previous = aufwandszahl(position, 20);
        for (double area = 40; area <= 5000; area += 20) {
            const double factor = aufwandszahl(position, area);
            EXPECT_LE(factor, previous + 1e-12) << position << " at " << area;
            previous = factor;
        }
        EXPECT_EQ(aufwandszahl(position, 1e6), aufwandszahl(position, 2500)) << position;
    }
}

TEST(Interpolieren, KeepsTheResultWhereNoRuleApplies)
{
    double result = 7;
    interpolieren(result, 150, 0, 1.1, 1.0); // no value at 150 m²
    EXPECT_EQ(result, 7);
    interpolieren(result, 500, 1.2, 0, 0); // no value at 500 m²
    EXPECT_EQ(result, 7);
    interpolieren(result, std::numeric_limits<double>::quiet_NaN(), 1.2, 1.1, 1.0);
    EXPECT_EQ(result, 7);
}

TEST(DefaultValueLists, HoldTheirEntriesInOrder)
{
    EXPECT_EQ(betriebszeiten[0].stunden, 4400);
    EXPECT_EQ(betriebszeiten[1].stunden, 5300);
    EXPECT_EQ(betriebszeiten[2].stunden, 6600);
    EXPECT_FALSE(betriebszeiten[3].stunden);
    EXPECT_EQ(betriebszeiten[3].text, "freie Vorgabe");

    EXPECT_EQ(energietraeger[0].faktor, 1);
    EXPECT_EQ(energietraeger[0].faktorCO2, 0);
    EXPECT_EQ(energietraeger[2].faktor, 0.1); // 10 kWh a litre of oil
    EXPECT_EQ(energietraeger[4].faktor, 0.2); // 5 kWh a kg of pellets
    EXPECT_EQ(energietraeger[7].faktorCO2, 0.438);

    EXPECT_EQ(heizanlagen[freieAnlage].text, "freie Eingabe");
    EXPECT_EQ(heizanlagen[1].text, "Konstanttemperaturkessel bis 1986  ");
    EXPECT_EQ(heizanlagen[27].text, "Elektrodirektheizung");

    EXPECT_TRUE(std::ranges::is_sorted(waehrungen));
    EXPECT_EQ(std::set(waehrungen.begin(), waehrungen.end()).size(), waehrungen.size());
    for (std::string_view code : waehrungen)
        EXPECT_EQ(code.size(), 3u) << code;
    EXPECT_EQ(waehrungen[8], "EUR");
}

} // namespace
} // namespace quilora
