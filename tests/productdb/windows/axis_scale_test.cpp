#include "productdb/windows/AxisScale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quilora::productdb {
namespace {

struct ScaleCase {
    double low;
    double high;
    double minimumIncrement;
    double step;
};

class AxisScales : public ::testing::TestWithParam<ScaleCase> {};

// Labels on whole round steps that cover the values, never closer than the axis allows.
TEST_P(AxisScales, CoverTheValuesInRoundSteps)
{
    const ScaleCase c = GetParam();
    const AxisScale scale = axisScale(c.low, c.high, c.minimumIncrement);
    EXPECT_DOUBLE_EQ(scale.step, c.step);
    EXPECT_LE(scale.from, c.low);
    EXPECT_GE(scale.to, c.high);
    EXPECT_GT(scale.to, scale.from);
    EXPECT_LE((scale.to - scale.from) / scale.step, 11.0 + 1e-9);
    EXPECT_NEAR(std::remainder(scale.from, scale.step), 0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Increments, AxisScales,
                         ::testing::Values(ScaleCase{30, 60, 10, 10}, ScaleCase{35, 35, 10, 10},
                                           ScaleCase{30, 60, 0.001, 5},
                                           ScaleCase{-50, 1500, 1, 200}, ScaleCase{-50, 100, 1, 20},
                                           ScaleCase{34.9, 35.1, 0.001, 0.02},
                                           ScaleCase{0, 1, 1, 1}));

} // namespace
} // namespace quilora::productdb
