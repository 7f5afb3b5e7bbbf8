// A required-thickness run with neither a heat-flow nor a surface-temperature limit holds
// the component to the heat flow it has without insulation. Its 1 mm looks like a
// requirement met, so the notice area says which limit was taken.

#include "RunFakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quilora::testing {
namespace {

constexpr double s = 0.05, lambda = 0.04, h = 10;

struct LimitCase {
    const char *name;
    std::int32_t geometry;
    int type;         // the geometry's required-thickness type
    double someLimit; // a heat-flow limit well below the bare component's
};

struct Component : BranchBench {
    explicit Component(std::int32_t geometry) : BranchBench(geometry, u"Part", s, lambda, h)
    {
        WorkingSet &w = *ws;
        w.dRohr = 0.1;
        w.Laenge = 1;
        w.CharaktLaenge = 1;
        w.Flaeche = 1;
        w.Datensatz.DurchmesserW = 1;
        w.HydraulDurchmesser = 0.5;
        w.KanalPi = w.KanalPe = 2;
        w.LaengeW = 1;
    }
};

class ThicknessWithoutLimitTest : public ::testing::TestWithParam<LimitCase> {};

const std::vector<std::string> bareFlowNotice = {"M333"};

TEST_P(ThicknessWithoutLimitTest, NamesTheBareHeatFlowAsTheLimitTaken)
{
    const LimitCase c = GetParam();
    // 0,4 rounds to no limit, as an empty field does.
    for (double none : {0.0, 0.4}) {
        Component part(c.geometry);
        part.ws->MaxWaermestrom = none;
        part.runType(c.type);
        ASSERT_EQ(part.ws->retcode, 0);
        EXPECT_EQ(part.sink.notices(), bareFlowNotice) << none;
    }
}

TEST_P(ThicknessWithoutLimitTest, AnEnteredLimitNeedsNoSuchNotice)
{
    const LimitCase c = GetParam();
    Component flowLimited(c.geometry);
    flowLimited.ws->MaxWaermestrom = c.someLimit;
    flowLimited.runType(c.type);
    ASSERT_EQ(flowLimited.ws->retcode, 0);
    EXPECT_TRUE(flowLimited.sink.notices().empty());

    Component surfaceLimited(c.geometry);
    surfaceLimited.ws->MaxWaermestrom = 0;
    surfaceLimited.runType(c.type, "45,5");
    ASSERT_EQ(surfaceLimited.ws->retcode, 0);
    EXPECT_TRUE(surfaceLimited.sink.notices().empty());
}

// Medium and ambient at one temperature: nothing flows and nothing is needed, so no limit was
// taken either.
TEST_P(ThicknessWithoutLimitTest, NoFlowTakesNoLimit)
{
    Component part(GetParam().geometry);
    part.ws->MaxWaermestrom = 0;
    part.ws->TAussen = part.ws->TInnen;
    part.runType(GetParam().type);
    ASSERT_EQ(part.ws->retcode, 0);
    for (const std::string &notice : part.sink.notices())
        EXPECT_NE(notice, bareFlowNotice.front());
}

INSTANTIATE_TEST_SUITE_P(Geometries, ThicknessWithoutLimitTest,
                         ::testing::Values(LimitCase{"Pipe", GeoRohr, 4, 50},
                                           LimitCase{"Wall", GeoWand, 3, 100},
                                           LimitCase{"Cylinder", GeoZylinder, 3, 100},
                                           LimitCase{"Cuboid", GeoQuader, 3, 100},
                                           LimitCase{"Duct", GeoKanal, 4, 300},
                                           LimitCase{"Sphere", GeoKugel, 3, 500}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quilora::testing
