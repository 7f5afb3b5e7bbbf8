// A wall of the factory data whose surface balance lies on the switch of the natural-
// convection formula: 2 × 1.5 m, water 80 °C, 40 mm of the factory stone-wool slab under
// galvanised sheet, still indoor air of 20 °C, characteristic length 1 m.

#include "FactoryDatabaseFixture.h"
#include "engine/WarningList.h"
#include "tests/engine/EngineFakes.h"

#include <cmath>

namespace quilora {
namespace {

class FactoryWallTest : public testing::FactoryDatabaseTest, public testing::SolverBench {
protected:
    // The slab's cubic as stored, and its exact mean over the layer's faces.
    std::array<double, 4> k{};
    double mean(double a, double b) const
    {
        const auto integral = [&](double t) {
            return t * (k[0] + t * (k[1] / 2 + t * (k[2] / 3 + t * k[3] / 4)));
        };
        return (integral(a) - integral(b)) / (a - b);
    }
    double emissivity = 0;

    // The balance with one form of natural convection throughout (EN ISO 12241 with the
    // radiation part of the engine's kernel), by bisection: the heat flow in W/m².
    template <class Convection> double oneFormFlow(Convection convection) const
    {
        double lo = 20.001, hi = 79.999;
        for (int i = 0; i < 200; ++i) {
            const double ts = (lo + hi) / 2;
            const double m = (273.15 + (ts + 20) / 2) / 100;
            const double alpha = convection(ts - 20) + 0.04 * m * m * m * emissivity * 5.67;
            const double excess = mean(80, ts) / 0.04 * (80 - ts) - alpha * (ts - 20);
            (excess > 0 ? lo : hi) = ts;
        }
        return mean(80, lo) / 0.04 * (80 - lo);
    }
};

TEST_F(FactoryWallTest, GalvanisedWallAtTheSwitchHasItsBalanceWithoutANotice)
{
    const auto slab =
        rows("SELECT Funktion, K1, K2, K3, K4 FROM Produktwerte WHERE Produkt_ID = 103");
    ASSERT_EQ(slab.size(), 1u);
    ASSERT_EQ(slab[0][0].toInt(), FktPolynom);
    for (int i = 0; i < 4; ++i)
        k[i] = slab[0][1 + i].toDouble();
    emissivity = single("SELECT Emissionsgrad FROM Mantelwerte WHERE Produkt_ID = 303").toDouble();
    ASSERT_EQ(emissivity, 0.26);

    ws->Medium = 1;
    ws->TInnen = 80;
    ws->TAussen = 20;
    ws->Verlegung = 6; // "Innen vertikal"
    ws->CharaktLaenge = 1;
    ws->Flaeche = 3;
    ws->Mantel.Strahlungskoeff = emissivity;
    addCubicLayer(0.04, k[0], k[1], k[2], k[3]);
    radialW();
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_TRUE(notifier.shown.empty());

    const double laminar = oneFormFlow([](double dt) { return 1.32 * std::pow(dt, 0.25); });
    const double turbulent = oneFormFlow([](double dt) { return 1.74 * std::cbrt(dt); });
    // The one-form flows the review found by the same formulas.
    EXPECT_NEAR(laminar, 47.21, 0.01);
    EXPECT_NEAR(turbulent, 49.33, 0.01);
    // Neither form holds on its own side of the switch at ΔT = 10 K, so the surface sits on
    // it, between both one-form flows, and the flows in and out balance.
    EXPECT_NEAR(ws->Temp[2], 30, 1e-6);
    EXPECT_GT(ws->Waermestrom, laminar);
    EXPECT_LT(ws->Waermestrom, turbulent);
    const double through = mean(80, ws->Temp[2]) / 0.04 * (80 - ws->Temp[2]);
    EXPECT_NEAR(ws->Waermestrom, through, 1e-6 * through);
    EXPECT_NEAR(ws->AlphaAussen * (ws->Temp[2] - 20), through, 1e-6 * through);
}

} // namespace
} // namespace quilora
