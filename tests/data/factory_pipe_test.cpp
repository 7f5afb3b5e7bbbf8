#include "FactoryDatabaseFixture.h"
#include "engine/SurfaceCoefficients.h"
#include "tests/engine/EngineFakes.h"

#include <cmath>
#include <numbers>

namespace quilora {
namespace {

using std::numbers::pi;

// A pipe with two layers of factory materials and a given outer coefficient, solved by the
// engine and checked against EN ISO 12241's closed form for layers whose conductivity is the
// mean of their λ(ϑ) between the solved face temperatures.
struct PipeCase {
    const char *what;
    int innerMaterial, outerMaterial;
    double innerThickness, outerThickness; // m
    double pipeDiameter;                   // m
    double medium, ambient;                // °C
};

class FactoryPipeTest : public testing::FactoryDatabaseTest,
                        public ::testing::WithParamInterface<PipeCase>,
                        public testing::SolverBench {
protected:
    static constexpr double outerCoefficient = 10; // W/(m²·K)

    // The layer's cubic as stored, read by the test on its own.
    struct Cubic {
        std::array<double, 4> k;
        // Exact mean over [a, b] from the antiderivative.
        double mean(double a, double b) const
        {
            const auto integral = [&](double t) {
                return t * (k[0] + t * (k[1] / 2 + t * (k[2] / 3 + t * k[3] / 4)));
            };
            return (integral(a) - integral(b)) / (a - b);
        }
    };

    Cubic addFactoryLayer(int material, double thickness)
    {
        const auto r = rows(QStringLiteral("SELECT Funktion, K1, K2, K3, K4, maxtempinnen, "
                                           "maxtempaussen FROM Produktwerte WHERE Produkt_ID = %1")
                                .arg(material));
        EXPECT_EQ(r.size(), 1u) << material;
        if (r.size() != 1)
            return {};
        Daemmstoff &layer = addLayer(thickness, r[0][1].toDouble());
        layer.Fkt = r[0][0].toInt();
        layer.koeff2 = r[0][2].toDouble();
        layer.koeff3 = r[0][3].toDouble();
        layer.koeff4 = r[0][4].toDouble();
        layer.maxTempInnen = r[0][5].toDouble();
        layer.maxTempAussen = r[0][6].toDouble();
        EXPECT_EQ(layer.Fkt, FktPolynom) << material;
        return {{layer.koeff1, layer.koeff2, layer.koeff3, layer.koeff4}};
    }
};

TEST_P(FactoryPipeTest, HeatFlowIsTheClosedFormWithTheMeanConductivities)
{
    const PipeCase &c = GetParam();
    ws->Verlegung = verlegungVorgabeRohr;
    ws->AlphaAussen = outerCoefficient;
    ws->Medium = 1;
    ws->dRohr = c.pipeDiameter;
    ws->Laenge = 1;
    ws->TInnen = c.medium;
    ws->TAussen = c.ambient;
    const Cubic layers[] = {addFactoryLayer(c.innerMaterial, c.innerThickness),
                            addFactoryLayer(c.outerMaterial, c.outerThickness)};
    radialR();
    ASSERT_EQ(ws->retcode, 0);

    const double radius[] = {c.pipeDiameter / 2, c.pipeDiameter / 2 + c.innerThickness,
                             c.pipeDiameter / 2 + c.innerThickness + c.outerThickness};
    EXPECT_EQ(ws->Temp[1], c.medium);
    double resistance = 1 / (outerCoefficient * radius[2]);
    double mean[2];
    for (int k = 0; k < 2; ++k) {
        mean[k] = layers[k].mean(ws->Temp[k + 1], ws->Temp[k + 2]);
        EXPECT_NEAR(ws->waermeleit[k + 1], mean[k], 1e-4 * mean[k]) << k + 1;
        resistance += std::log(radius[k + 1] / radius[k]) / mean[k];
    }
    const double q = 2 * pi * (c.medium - c.ambient) / resistance;
    EXPECT_NEAR(ws->Waermestrom, q, 1e-3 * std::fabs(q));

    // Energy balance: the same heat flow through each layer and off the surface.
    for (int k = 0; k < 2; ++k) {
        const double through = 2 * pi * mean[k] * (ws->Temp[k + 1] - ws->Temp[k + 2]) /
                               std::log(radius[k + 1] / radius[k]);
        EXPECT_NEAR(through, ws->Waermestrom, 2e-3 * std::fabs(q)) << k + 1;
    }
    const double offSurface = outerCoefficient * 2 * pi * radius[2] * (ws->Temp[3] - c.ambient);
    EXPECT_NEAR(offSurface, ws->Waermestrom, 2e-3 * std::fabs(q));
    // The faces lie in order between medium and ambient.
    EXPECT_GT((ws->Temp[1] - ws->Temp[2]) * (c.medium - c.ambient), 0);
    EXPECT_GT((ws->Temp[2] - ws->Temp[3]) * (c.medium - c.ambient), 0);
    EXPECT_GT((ws->Temp[3] - c.ambient) * (c.medium - c.ambient), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FactoryPipeTest,
    ::testing::Values(
        // Steam line DN 150: calcium silicate under a mineral wool pipe section.
        PipeCase{"hot", 109, 101, 0.05, 0.06, 0.1683, 400, 20},
        // Chilled line DN 50: PUR/PIR under flexible elastomeric foam.
        PipeCase{"cold", 107, 106, 0.03, 0.019, 0.0603, -20, 25}),
    [](const auto &info) { return std::string(info.param.what); });

} // namespace
} // namespace quilora
