// Bare surfaces of flange pairs and flanged valves from their standard dimensions.

#include "engine/FittingSurfaces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace quilora {
namespace {

const FittingSize &sizeOf(std::string_view name)
{
    for (const FittingSize &size : fittingSizes()) {
        if (size.size == name)
            return size;
    }
    throw std::invalid_argument("no such size");
}

// DN 100 PN 16: d = 114,3 mm (EN 10220), D = 220 mm, C = 20 mm (EN 1092-1), FTF = 350 mm
// (EN 558 basic series 1), worked by hand.
TEST(FittingSurfaces, Dn100ByHand)
{
    const FittingSize &dn100 = sizeOf("DN 100");
    const double rims = 2 * M_PI * 0.220 * 0.020;                          // 0,02765 m²
    const double faces = 2 * M_PI / 4 * (0.220 * 0.220 - 0.1143 * 0.1143); // 0,05551 m²
    EXPECT_NEAR(flangePairSurface(dn100), rims + faces, 1e-5);
    EXPECT_NEAR(flangePairSurface(dn100), 0.08315, 5e-5);
    EXPECT_NEAR(bareEquivalentLength(flangePairSurface(dn100), dn100), 0.2316, 5e-4);
    const double body = M_PI * 0.220 * (0.350 - 2 * 0.020); // 0,21426 m²
    EXPECT_NEAR(valveSurface(dn100), 2 * (rims + faces) + body, 1e-5);
    EXPECT_NEAR(bareEquivalentLength(valveSurface(dn100), dn100), 1.060, 1e-3);
}

// Every larger size has more surface, and a valve more than its two flange pairs; the
// dimensions are those of a flange: wider than its pipe.
TEST(FittingSurfaces, GrowWithTheSize)
{
    double flanges = 0;
    double valve = 0;
    for (const FittingSize &size : fittingSizes()) {
        EXPECT_GT(size.flangeDiameterMm, size.pipeDiameterMm) << size.size;
        EXPECT_GT(size.faceToFaceMm, 2 * size.flangeThicknessMm) << size.size;
        EXPECT_GT(flangePairSurface(size), flanges) << size.size;
        EXPECT_GT(valveSurface(size), valve) << size.size;
        EXPECT_GT(valveSurface(size), 2 * flangePairSurface(size)) << size.size;
        flanges = flangePairSurface(size);
        valve = valveSurface(size);
    }
    EXPECT_EQ(fittingSizes().size(), 14u);
}

} // namespace
} // namespace quilora
