#include "reports/SketchTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>

namespace quilora {
namespace {

struct ExpectedRow {
    int inner;
    bool carrier;
    int outer;
    std::uint32_t code;
    const char *stem;
    int count;
};

// The 46 arrangements with a drawing as the product lists them, row by row.
constexpr ExpectedRow expectedRows[] = {
    {0, false, 0, 0, "AD00_ID00_V", 0},       {0, false, 1, 3, "AD01_ID00", 1},
    {0, false, 2, 15, "AD02_ID00", 2},        {0, false, 3, 63, "AD03_ID00", 3},
    {0, false, 4, 255, "AD04_ID00", 4},       {0, false, 5, 1023, "AD05_ID00", 5},
    {0, false, 6, 4095, "AD06_ID00", 6},      {0, false, 7, 16383, "AD07_ID00", 7},
    {0, false, 8, 65535, "AD08_ID00", 8},     {0, false, 9, 262143, "AD09_ID00", 9},
    {0, false, 10, 1048575, "AD10_ID00", 10}, {0, true, 0, 2, "AD00_ID00", 1},
    {0, true, 1, 14, "AD01_ID00", 2},         {0, true, 2, 62, "AD02_ID00", 3},
    {0, true, 3, 254, "AD03_ID00", 4},        {0, true, 4, 1022, "AD04_ID00", 5},
    {0, true, 5, 4094, "AD05_ID00", 6},       {0, true, 6, 16382, "AD06_ID00", 7},
    {0, true, 7, 65534, "AD07_ID00", 8},      {0, true, 8, 262142, "AD08_ID00", 9},
    {0, true, 9, 1048574, "AD09_ID00", 10},   {0, true, 10, 4194302, "AD10_ID00", 11},
    {1, false, 0, 1, "AD00_ID01", 1},         {1, true, 0, 9, "AD00_ID01", 2},
    {1, true, 1, 57, "AD01_ID01", 3},         {1, true, 2, 249, "AD02_ID01", 4},
    {1, true, 3, 1017, "AD03_ID01", 5},       {1, true, 4, 4089, "AD04_ID01", 6},
    {1, true, 5, 16377, "AD05_ID01", 7},      {1, true, 6, 65529, "AD06_ID01", 8},
    {1, true, 7, 262137, "AD07_ID01", 9},     {1, true, 8, 1048569, "AD08_ID01", 10},
    {1, true, 9, 4194297, "AD09_ID01", 11},   {1, true, 10, 16777209, "AD10_ID01", 12},
    {2, false, 0, 5, "AD00_ID02", 2},         {2, true, 0, 37, "AD00_ID02", 3},
    {2, true, 1, 229, "AD01_ID02", 4},        {2, true, 2, 997, "AD02_ID02", 5},
    {2, true, 3, 4069, "AD03_ID02", 6},       {2, true, 4, 16357, "AD04_ID02", 7},
    {2, true, 5, 65509, "AD05_ID02", 8},      {2, true, 6, 262117, "AD06_ID02", 9},
    {2, true, 7, 1048549, "AD07_ID02", 10},   {2, true, 8, 4194277, "AD08_ID02", 11},
    {2, true, 9, 16777189, "AD09_ID02", 12},  {2, true, 10, 67108837, "AD10_ID02", 13},
};

// The position classes of the 13 slots for an arrangement, from the inside out.
std::array<std::uint8_t, 13> classesOf(int inner, bool carrier, int outer)
{
    std::array<std::uint8_t, 13> classes{};
    std::size_t slot = 0;
    for (int k = 0; k < inner; ++k)
        classes[slot++] = 1;
    if (carrier)
        classes[slot++] = 2;
    for (int k = 0; k < outer; ++k)
        classes[slot++] = 3;
    return classes;
}

TEST(SketchTable, HoldsTheFortySixArrangementsRowByRow)
{
    ASSERT_EQ(sketchTable.size(), std::size(expectedRows));
    for (std::size_t k = 0; k < sketchTable.size(); ++k) {
        const ExpectedRow &expected = expectedRows[k];
        const SketchRow &row = sketchTable[k];
        SCOPED_TRACE(expected.stem);
        EXPECT_EQ(row.code, expected.code);
        EXPECT_EQ(row.stem, expected.stem);
        EXPECT_EQ(row.count, expected.count);
        EXPECT_EQ(row.inner, expected.inner);
        EXPECT_EQ(row.carrier, expected.carrier);
        EXPECT_EQ(row.outer, expected.outer);
    }
}

// The code of each row is the one its arrangement of layers gives, and looking the code up
// finds that row again.
TEST(SketchTable, EveryArrangementsLayerCodeFindsItsRow)
{
    for (const ExpectedRow &expected : expectedRows) {
        SCOPED_TRACE(expected.stem);
        const double code =
            grafikkennung(classesOf(expected.inner, expected.carrier, expected.outer));
        EXPECT_EQ(code, expected.code);
        const std::optional<SketchRow> row = sketchRow(code);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->stem, expected.stem);
        EXPECT_EQ(row->count, expected.count);
    }
}

TEST(SketchTable, ArrangementsOutsideTheTableHaveNoRow)
{
    const struct {
        const char *what;
        std::array<std::uint8_t, 13> classes;
    } cases[] = {
        {"an outer layer directly outside an inner layer", {1, 3}},
        {"two carrier layers", {2, 2, 3}},
        {"three inner layers", {1, 1, 1, 2}},
        {"an inner layer outside the carrier", {2, 1}},
        {"a layer without class inside others", {3, 0, 3}},
        {"eleven outer layers", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(sketchRow(grafikkennung(c.classes))) << c.what;
}

TEST(SketchTable, StemsAreThirtyFourAndDistinctCodes)
{
    std::set<std::string_view> stems;
    std::set<std::uint32_t> codes;
    for (const SketchRow &row : sketchTable) {
        stems.insert(row.stem);
        codes.insert(row.code);
    }
    EXPECT_EQ(stems.size(), 34u);
    EXPECT_EQ(codes.size(), 46u);
}

TEST(SketchTable, PictureFilesAreNamedByGeometrySizeAndStem)
{
    EXPECT_EQ(sketchFile(1, SketchSize::Small, "AD03_ID02"),
              "Graphic/Rohr_320x250px_AD03_ID02.bmp");
    EXPECT_EQ(sketchFile(1, SketchSize::Large, "AD03_ID02"),
              "Graphic/Rohr_1000x700px_AD03_ID02.bmp");
    EXPECT_EQ(sketchFile(1, SketchSize::Small, "AD00_ID00_V"),
              "Graphic/Rohr_320x250px_AD00_ID00_V.bmp");
    EXPECT_EQ(sketchFile(2, SketchSize::Small, "AD08_ID02"),
              "Graphic/Wand_320x250px_AD08_ID02.bmp");
    const char *words[] = {"Rohr", "Wand", "KANAL", "Zylinder", "Quader", "Kugel"};
    for (int geometrie = 1; geometrie <= 6; ++geometrie)
        EXPECT_EQ(sketchGeometryWord(geometrie), words[geometrie - 1]);
    EXPECT_EQ(sketchGeometryWord(0), "");
    EXPECT_EQ(sketchGeometryWord(7), "");
}

// The pipe of two inner layers, a carrier pipe and three outer layers.
TEST(SketchTable, PipeWithTwoInnerACarrierAndThreeOuterLayers)
{
    const double code = grafikkennung(classesOf(2, true, 3));
    EXPECT_EQ(code, 4069);
    const std::optional<SketchRow> row = sketchRow(code);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->count, 6);
    EXPECT_EQ(sketchFile(1, SketchSize::Small, row->stem), "Graphic/Rohr_320x250px_AD03_ID02.bmp");
    EXPECT_EQ(sketchFile(1, SketchSize::Large, row->stem), "Graphic/Rohr_1000x700px_AD03_ID02.bmp");
}

TEST(SketchTable, LegendLinesPerGeometry)
{
    using Lines = std::vector<LegendLine>;
    const Lines expected[] = {
        {{"a: ", 370, 5}, {"b: ", 373, 20}},                   // pipe: length, diameter
        {{"a: ", 370, 5}, {"b: ", 372, 20}},                   // wall: length, height
        {{"a: ", 370, 5}, {"b: ", 371, 20}, {"c: ", 372, 35}}, // duct: length, width, height
        {{"a: ", 373, 5}, {"b: ", 372, 20}},                   // cylinder: diameter, height
        {{"a: ", 370, 5}, {"b: ", 371, 20}, {"c: ", 372, 35}}, // cuboid: length, width, height
        {{"a: ", 373, 5}},                                     // sphere: diameter
    };
    for (int geometrie = 1; geometrie <= 6; ++geometrie) {
        const auto legend = sketchLegend(geometrie);
        EXPECT_EQ(Lines(legend.begin(), legend.end()), expected[geometrie - 1]) << geometrie;
    }
    EXPECT_TRUE(sketchLegend(0).empty());
}

} // namespace
} // namespace quilora
