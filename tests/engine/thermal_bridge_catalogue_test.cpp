// What the thermal-bridge catalogue writes into the component record.

#include "engine/ThermalBridgeCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace quilora {
namespace {

TEST(ThermalBridgeCatalogue, CountsRoundHalfToEven)
{
    const struct {
        double typed;
        std::int32_t whole;
    } cases[] = {{2.4, 2}, {2.5, 2},          {2.6, 3},
                 {3.5, 4}, {0.5, 0},          {-1.5, -2},
                 {7, 7},   {std::nan(""), 0}, {std::numeric_limits<double>::infinity(), 0},
                 {1e12, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(katalogAnzahl(c.typed), c.whole) << c.typed;
}

TEST(ThermalBridgeCatalogue, RegularValueGoesToItsLayerAndEntryOnly)
{
    auto record = std::make_unique<TDatensatz>();
    std::memset(record.get(), 0, sizeof *record);
    record->Schichtanzahl = 2;
    auto before = std::make_unique<TDatensatz>(*record);
    EXPECT_TRUE(regelWBKatalogwertAblegen(*record, 1, 0, 0.003));
    EXPECT_DOUBLE_EQ(record->Schicht[2].RegelWB[1].StegWBWert, 0.003);
    before->Schicht[2].RegelWB[1].StegWBWert = 0.003;
    EXPECT_EQ(std::memcmp(before.get(), record.get(), sizeof *record), 0);

    // No place below the first slot, none past the nine rows or the component's layers.
    for (const auto &[layer, row] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {13, 0}, {0, 9}}) {
        EXPECT_FALSE(regelWBKatalogwertAblegen(*record, layer, row, 1.0)) << layer << ' ' << row;
        EXPECT_EQ(std::memcmp(before.get(), record.get(), sizeof *record), 0);
    }
}

} // namespace
} // namespace quilora
