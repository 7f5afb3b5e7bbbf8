// The thickness search on curved components, whose heat-flow limit is not per square metre:
// the sphere's is in W for the whole vessel, the duct's and the pipe's in W per metre. Every
// search must end within one 1 mm step above the least thickness that meets its limits.
#include "EngineFakes.h"
#include "engine/ThicknessSearch.h"
#include "engine/WarningList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

namespace quilora {
namespace {

using testing::SolverBench;

constexpr double lambda = 0.04, h = 8;
constexpr double hot = 80, room = 20, surfaceLimit = 35;
constexpr double cold = 5, humidRoom = 25, humidity = 80;
constexpr double step = 0.001;
constexpr double pi = 3.14159265358979;

// What a thickness gives on the component: the heat flow (sphere W, duct and pipe W/m) and
// the outer surface temperature.
struct Outcome {
    double flow;
    double surface;
};

// EN ISO 12241 with constant conductivity, a given outer coefficient and the inner face at
// the medium temperature.
Outcome sphere(double D, double s, double TInnen, double TAussen)
{
    const double ri = D / 2, ra = ri + s;
    const double outer = 1 / (h * 4 * pi * ra * ra);
    const double Q = (TInnen - TAussen) / ((1 / ri - 1 / ra) / (4 * pi * lambda) + outer);
    return {Q, TAussen + Q * outer};
}
Outcome duct(double P, double s, double TInnen, double TAussen)
{
    const double outer = 1 / (h * (P + 8 * s));
    const double q = (TInnen - TAussen) / (s / (lambda * (P + 4 * s)) + outer);
    return {q, TAussen + q * outer};
}
Outcome pipe(double D, double s, double TInnen, double TAussen)
{
    const double Da = D + 2 * s;
    const double outer = 1 / (h * pi * Da);
    const double q = (TInnen - TAussen) / (std::log(Da / D) / (2 * pi * lambda) + outer);
    return {q, TAussen + q * outer};
}

// The least thickness up to 2 m that meets the limits, by bisection; the limits hold
// from some thickness on and then for every thicker one.
double leastThickness(const std::function<bool(double)> &meets)
{
    double lo = 0, hi = 2;
    EXPECT_TRUE(meets(hi)) << "no thickness up to 2 m meets the limits";
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (meets(mid) ? hi : lo) = mid;
    }
    return hi;
}

// The ambient dew point on the whole-degree grid the search works on: the first whole
// degree at or above the dew point of the Magnus formula (EN ISO 13788).
double dewPointOnTheGrid(double t, double relativeHumidity)
{
    const auto saturation = [](double theta) {
        return 610.5 * std::exp(17.269 * theta / (237.3 + theta));
    };
    const double partial = saturation(t) * relativeHumidity / 100;
    const double x = std::log(partial / 610.5);
    return std::ceil(237.3 * x / (17.269 - x));
}

enum class Limit { Surface, HeatFlow, SurfaceAndHeatFlow, Condensation };

struct SphereCase {
    double D;
    Limit limit;
    double Qmax = 0;              // W, 0: none
    bool givenCoefficient = true; // false: natural convection and radiation at ε 0,9
};

std::ostream &operator<<(std::ostream &os, const SphereCase &c)
{
    return os << "D " << c.D << " m, limit " << static_cast<int>(c.limit) << ", Q " << c.Qmax
              << " W, " << (c.givenCoefficient ? "given" : "natural convection");
}

class SphereThicknessSearchTest : public ::testing::TestWithParam<SphereCase>, public SolverBench {
protected:
    // A vessel of diameter D with one layer, set up as the run sets up the search.
    ThicknessResult search(const SphereCase &c)
    {
        const bool condensation = c.limit == Limit::Condensation;
        ws->Medium = 1;
        ws->TInnen = condensation ? cold : hot;
        ws->TAussen = condensation ? humidRoom : room;
        ws->RelFeuchteAussen = humidity;
        ws->Verlegung = c.givenCoefficient ? 8 : 2;
        ws->AlphaAussen = h;
        ws->CharaktLaenge = c.D;
        ws->Flaeche = pi * c.D * c.D;
        ws->Datensatz.DurchmesserW = c.D;
        addLayer(0.01, lambda);
        ws->MaxTemp[0] = ws->MaxTemp[1] = ws->TInnen;
        const bool surface = c.limit == Limit::Surface || c.limit == Limit::SurfaceAndHeatFlow;
        ws->MaxTemp[2] = surface ? surfaceLimit : 0;
        ws->Tempbegrenzung = surface ? 1 : 0;
        ws->MaxWaermestrom = c.Qmax;
        return daemmdickenS(condensation ? ArtOberflaechentau : ArtWaermestrom);
    }

    bool meets(const SphereCase &c, const Outcome &o) const
    {
        switch (c.limit) {
        case Limit::Surface:
            return o.surface <= surfaceLimit;
        case Limit::HeatFlow:
            return o.flow <= c.Qmax;
        case Limit::SurfaceAndHeatFlow:
            return o.surface <= surfaceLimit && o.flow <= c.Qmax;
        case Limit::Condensation:
            return o.surface >= dewPointOnTheGrid(humidRoom, humidity);
        }
        return false;
    }

    // A fresh solve of the vessel with the given thickness.
    Outcome solved(double s)
    {
        ws->Schichtanzahl = 1;
        ws->Schichtdicke[1] = s;
        radialS();
        EXPECT_EQ(ws->retcode, 0);
        return {ws->Waermestrom, ws->Temp[2]};
    }
};

TEST_P(SphereThicknessSearchTest, EndsWithinOneStepAboveTheLeastThickness)
{
    const SphereCase c = GetParam();
    const ThicknessResult r = search(c);
    ASSERT_EQ(ws->retcode, 0) << "detail " << ws->RetComment[ws->retcode];
    ASSERT_FALSE(r.keineDaemmungNoetig);
    const double s = r.Schichtdicke[1];
    if (c.givenCoefficient) {
        const double TInnen = ws->TInnen, TAussen = ws->TAussen;
        const double least =
            leastThickness([&](double x) { return meets(c, sphere(c.D, x, TInnen, TAussen)); });
        EXPECT_GE(s, least - 1e-7);
        EXPECT_LT(s, least + step + 1e-7);
        EXPECT_NEAR(ws->Waermestrom, sphere(c.D, s, TInnen, TAussen).flow,
                    1e-6 * std::fabs(ws->Waermestrom));
    } else {
        // No closed form for the computed coefficient: a fresh solve of the vessel with
        // the thickness found meets the limits, one step thinner misses them.
        EXPECT_TRUE(meets(c, solved(s)));
        EXPECT_FALSE(meets(c, solved(s - step)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Vessels, SphereThicknessSearchTest,
    ::testing::Values(
        SphereCase{0.1, Limit::Surface}, SphereCase{0.2, Limit::Surface},
        SphereCase{0.3, Limit::Surface}, SphereCase{0.5, Limit::Surface},
        SphereCase{1, Limit::Surface}, SphereCase{2, Limit::Surface}, SphereCase{4, Limit::Surface},
        SphereCase{0.1, Limit::SurfaceAndHeatFlow, 1.88},
        SphereCase{0.2, Limit::SurfaceAndHeatFlow, 7.5},
        SphereCase{0.3, Limit::SurfaceAndHeatFlow, 17},
        SphereCase{1, Limit::SurfaceAndHeatFlow, 60}, SphereCase{4, Limit::SurfaceAndHeatFlow, 600},
        SphereCase{0.1, Limit::HeatFlow, 3}, SphereCase{0.2, Limit::HeatFlow, 6},
        SphereCase{0.5, Limit::HeatFlow, 25}, SphereCase{1, Limit::HeatFlow, 100},
        SphereCase{4, Limit::HeatFlow, 1500}, SphereCase{0.1, Limit::Condensation},
        SphereCase{0.2, Limit::Condensation}, SphereCase{0.5, Limit::Condensation},
        SphereCase{1, Limit::Condensation}, SphereCase{2, Limit::Condensation},
        SphereCase{4, Limit::Condensation}, SphereCase{0.1, Limit::Surface, 0, false},
        SphereCase{0.2, Limit::Surface, 0, false}, SphereCase{1, Limit::Surface, 0, false},
        SphereCase{4, Limit::Surface, 0, false},
        SphereCase{0.2, Limit::SurfaceAndHeatFlow, 7.5, false},
        SphereCase{0.2, Limit::HeatFlow, 6, false}, SphereCase{1, Limit::HeatFlow, 100, false},
        SphereCase{0.2, Limit::Condensation, 0, false},
        SphereCase{1, Limit::Condensation, 0, false},
        SphereCase{4, Limit::Condensation, 0, false}));

// A vessel of 0,1 m loses at least 2π·λ·ΔT·D = 1,51 W through any thickness of insulation:
// 1 W cannot be met, and the search says so at once.
TEST_F(SphereThicknessSearchTest, AHeatFlowBelowWhatAnyThicknessPassesIsErrorTwentyFive)
{
    search({0.1, Limit::SurfaceAndHeatFlow, 1.0});
    EXPECT_EQ(ws->retcode, FehlerDickensucheSchicht);
    EXPECT_EQ(ws->RetComment[FehlerDickensucheSchicht], 1);
}

// Ducts and pipes, with their limits per metre: a small duct, whose perimeter is far below
// 1 m, and a small pipe needing more than 5 K·m/W across its layer.
struct PerMetreCase {
    const char *name;
    bool isDuct;
    double inner; // duct: inner perimeter; pipe: outer diameter of the carrier, m
    double qMax;  // W/m, 0: none
};

class PerMetreThicknessTest : public ::testing::TestWithParam<PerMetreCase>, public SolverBench {};

TEST_P(PerMetreThicknessTest, EndsWithinOneStepAboveTheLeastThickness)
{
    const PerMetreCase c = GetParam();
    ws->Medium = 1;
    ws->TInnen = hot;
    ws->TAussen = room;
    ws->AlphaAussen = h;
    addLayer(0.01, lambda);
    ws->MaxTemp[0] = ws->MaxTemp[1] = hot;
    ws->MaxTemp[2] = surfaceLimit;
    ws->Tempbegrenzung = 1;
    ws->MaxWaermestrom = c.qMax;
    ThicknessResult r;
    if (c.isDuct) {
        ws->Verlegung = 8;
        ws->KanalPi = ws->KanalPe = c.inner;
        ws->CharaktLaenge = c.inner / 4;
        ws->LaengeW = 1;
        r = daemmdickenK(ArtWaermestrom);
    } else {
        ws->Verlegung = 7;
        ws->dRohr = c.inner;
        ws->Laenge = 1;
        r = daemmdickenR(ArtWaermestrom);
    }
    ASSERT_EQ(ws->retcode, 0) << "detail " << ws->RetComment[ws->retcode];
    const auto outcome = [&](double s) {
        return c.isDuct ? duct(c.inner, s, hot, room) : pipe(c.inner, s, hot, room);
    };
    const double least = leastThickness([&](double s) {
        const Outcome o = outcome(s);
        return o.surface <= surfaceLimit && (c.qMax == 0 || o.flow <= c.qMax);
    });
    const double s = r.Schichtdicke[1];
    EXPECT_GE(s, least - 1e-7);
    EXPECT_LT(s, least + step + 1e-7);
}

INSTANTIATE_TEST_SUITE_P(Components, PerMetreThicknessTest,
                         ::testing::Values(PerMetreCase{"Duct50x50", true, 0.2, 0},
                                           PerMetreCase{"Duct50x50Flow", true, 0.2, 15},
                                           PerMetreCase{"Duct100x100Flow", true, 0.4, 20},
                                           PerMetreCase{"Duct1000x1000Flow", true, 4, 40},
                                           PerMetreCase{"PipeDN15Flow", false, 0.0213, 8},
                                           PerMetreCase{"PipeDN100Flow", false, 0.1143, 15}),
                         [](const auto &info) { return std::string(info.param.name); });

// A duct of 0,2 m perimeter loses at least 4·λ·ΔM = 7,2 W/m across a span of 45 K through
// any thickness: 6 W/m is refused at once.
TEST_F(PerMetreThicknessTest, ADuctFlowBelowWhatAnyThicknessPassesIsErrorTwentyFive)
{
    ws->Medium = 1;
    ws->TInnen = hot;
    ws->TAussen = room;
    ws->AlphaAussen = h;
    ws->Verlegung = 8;
    ws->KanalPi = ws->KanalPe = 0.2;
    ws->CharaktLaenge = 0.05;
    ws->LaengeW = 1;
    addLayer(0.01, lambda);
    ws->MaxTemp[0] = ws->MaxTemp[1] = hot;
    ws->MaxTemp[2] = surfaceLimit;
    ws->Tempbegrenzung = 1;
    ws->MaxWaermestrom = 6;
    daemmdickenK(ArtWaermestrom);
    EXPECT_EQ(ws->retcode, FehlerDickensucheSchicht);
    EXPECT_EQ(ws->RetComment[FehlerDickensucheSchicht], 1);
}

} // namespace
} // namespace quilora
