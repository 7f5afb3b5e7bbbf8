// The constant C of the approximation formulas for a cladding typed by its emissivity, and
// the outer coefficient those formulas give.

#include "EngineFakes.h"
#include "engine/ApproximationConstant.h"
#include "engine/WarningList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quilora {
namespace {

using testing::SolverBench;

// EN ISO 12241, table of C for the approximation formulas: (C_A + C_B) / 2 of the listed
// surfaces, and linear interpolation in ε between neighbours.
TEST(ApproximationConstantTest, FollowsTheStandardsTable)
{
    const struct {
        double emissivity;
        double c;
        const char *source;
    } cases[] = {
        {0.05, (2.5 + 2.7) / 2, "aluminium, bright rolled"},
        {0.26, (4.0 + 4.2) / 2, "galvanised sheet, blank"},
        {0.44, (5.3 + 5.5) / 2, "galvanised sheet, dusty"},
        {0.94, (8.5 + 8.7) / 2, "non-metallic surfaces (paint)"},
        {0.69, (5.4 + 8.6) / 2, "halfway between dusty galvanised and non-metallic"},
        {0.35, (4.1 + 5.4) / 2, "halfway between blank and dusty galvanised"},
        {0.0, 2.6, "below the table: its first surface"},
        {1.0, 8.6, "above the table: its last surface"},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(approximationConstant(c.emissivity), c.c, 1e-12) << c.source;
}

// A wall, 80 °C inside, 20 °C outside, 40 mm of λ = 0.031 W/(mK), approximation code 1:
// h = C + 0.1 + 0.09·ΔT. With x = ϑs − 20 and K = λ/s the balance K·(60 − x) = h·x is the
// quadratic 0.09·x² + (C + 0.1 + K)·x − 60·K = 0, solved here by hand.
TEST(ApproximationConstantTest, PaintedWallLosesWhatTheClosedFormGives)
{
    const struct {
        double c;
        double flow; // W/m², from the quadratic
    } cases[] = {
        {approximationConstant(0.94), 42.86}, // painted cladding, C = 8.6
        {0.0, 32.25},                         // the C of no cladding at all
    };
    for (const auto &c : cases) {
        SolverBench bench;
        bench.ws->Medium = 1;
        bench.ws->TInnen = 80;
        bench.ws->TAussen = 20;
        bench.ws->Verlegung = 1;
        bench.ws->CharaktLaenge = 1;
        bench.ws->Flaeche = 3;
        bench.ws->Mantel.CStrahlung = c.c;
        bench.addLayer(0.04, 0.031);
        bench.radialW();
        ASSERT_EQ(bench.ws->retcode, 0);
        const double k = 0.031 / 0.04, b = c.c + 0.1 + k;
        const double x = (-b + std::sqrt(b * b + 4 * 0.09 * 60 * k)) / (2 * 0.09);
        EXPECT_NEAR(bench.ws->Waermestrom, k * (60 - x), 1e-6 * k * (60 - x));
        EXPECT_NEAR(bench.ws->Waermestrom, c.flow, 0.01);
        EXPECT_NEAR(bench.ws->AlphaAussen, c.c + 0.1 + 0.09 * x, 1e-6);
    }
}

// C − 0.1 + 0.05·ΔT of the second approximation is not above 0 for C = 0 and ΔT = 1 K: no
// surface can give heat away by it, and the calculation says so instead of dropping the
// surface's resistance.
TEST(ApproximationConstantTest, OuterCoefficientNotAboveZeroIsAnError)
{
    SolverBench bench;
    bench.ws->Medium = 1;
    bench.ws->TInnen = 21;
    bench.ws->TAussen = 20;
    bench.ws->Verlegung = 4;
    bench.ws->dRohr = 0.3;
    bench.ws->Laenge = 1;
    bench.ws->Mantel.CStrahlung = 0;
    bench.addLayer(0.05, 0.04);
    bench.ws->Waermestrom = 99;
    bench.radialR();
    EXPECT_EQ(bench.ws->retcode, FehlerAlphaAussen);
    EXPECT_EQ(bench.ws->Waermestrom, 99);
}

} // namespace
} // namespace quilora
