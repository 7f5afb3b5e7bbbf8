#include "productdb/ConductivityFit.h"
#include "productdb/windows/ConductivityCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quilora::productdb {
namespace {

ConductivityRow constantRow(double lambda, double Mitteltemp1, double maxtempinnen)
{
    return {.Funktion = 0,
            .K = {lambda, 0, 0, 0},
            .maxtempinnen = maxtempinnen,
            .Mitteltemp = {Mitteltemp1, 0, 0, 0},
            .Wltf = {lambda, 0, 0, 0}};
}

ConductivitySeries windowOf(const ConductivityRow &row)
{
    return windowSeries(std::span(&row, 1));
}

const ChartPoint *pointAt(const std::vector<ChartPoint> &points, double T)
{
    for (const ChartPoint &point : points) {
        if (point.x == T)
            return &point;
    }
    return nullptr;
}

struct StepCase {
    double Mitteltemp1;
    double maxtempinnen;
    double step;
    double first;
    double last;
    std::size_t count;
};

class CurvePoints : public ::testing::TestWithParam<StepCase> {};

// Step by the highest inner temperature; both ends are the nearest whole step, a half going
// to the even index.
TEST_P(CurvePoints, RunInStepsFromTheFirstSupportTemperatureToTheHighestInnerTemperature)
{
    const StepCase c = GetParam();
    EXPECT_EQ(curveStep(c.maxtempinnen), c.step);
    const ConductivitySeries series = windowOf(constantRow(0.035, c.Mitteltemp1, c.maxtempinnen));
    ASSERT_EQ(series.berechnung.size(), c.count);
    EXPECT_EQ(series.berechnung.front().x, c.first);
    EXPECT_EQ(series.berechnung.back().x, c.last);
    for (std::size_t i = 1; i < series.berechnung.size(); ++i)
        EXPECT_EQ(series.berechnung[i].x - series.berechnung[i - 1].x, c.step);
}

INSTANTIATE_TEST_SUITE_P(
    StepsAndEnds, CurvePoints,
    ::testing::Values(StepCase{0, 150, 10, 0, 150, 16}, StepCase{0, 151, 20, 0, 160, 9},
                      StepCase{0, 500, 20, 0, 500, 26}, StepCase{0, 501, 50, 0, 500, 11},
                      StepCase{-50, 100, 10, -50, 100, 16}, StepCase{15, 100, 10, 10, 100, 10},
                      StepCase{25, 100, 10, 30, 100, 8}, StepCase{0, 1500, 50, 0, 1500, 31}));

TEST(CurvePoints, ConductivityIsDrawnInMilliwatts)
{
    const ConductivitySeries series = windowOf(constantRow(0.035, 10, 100));
    for (const ChartPoint &point : series.berechnung)
        EXPECT_DOUBLE_EQ(point.y, 35);
    ASSERT_EQ(series.stuetzwerte.size(), 1u);
    EXPECT_EQ(series.stuetzwerte[0].x, 10);
    EXPECT_DOUBLE_EQ(series.stuetzwerte[0].y, 35);
}

TEST(CurvePoints, HighestInnerTemperatureBelowTheFirstSupportPointDrawsOnlyTheSupportPoints)
{
    const ConductivitySeries series = windowOf(constantRow(0.035, 200, 100));
    EXPECT_TRUE(series.berechnung.empty());
    EXPECT_EQ(series.stuetzwerte.size(), 1u);
}

// The cubic the fit lays through four support points passes through them on the chart.
TEST(CurvePoints, CubicCurvePassesThroughItsSupportPoints)
{
    ConductivityRow row{.Funktion = 1,
                        .maxtempinnen = 250,
                        .Mitteltemp = {0, 50, 100, 200},
                        .Wltf = {0.030, 0.034, 0.040, 0.060}};
    row.K = PolynomInterpolationPD(row.Mitteltemp, row.Wltf).K;
    const ConductivitySeries series = windowOf(row);
    for (const double T : {0.0, 100.0, 200.0}) {
        const ChartPoint *point = pointAt(series.berechnung, T);
        ASSERT_NE(point, nullptr) << T;
        EXPECT_NEAR(point->y, 1000 * row.Wltf[T == 0 ? 0 : T == 100 ? 2 : 3], 1e-9) << T;
    }
}

// λ = 30·1.5^(T/100) mW/(m·K) stored as a = 0.030, b = log10(1.5)/100: an exponential
// curve, not the straight line K1 + K2·T.
TEST(CurvePoints, ExponentialCurveIsDrawnAsItsModel)
{
    const ConductivityRow row{.Funktion = 2,
                              .K = {0.030, std::log10(1.5) / 100, 0, 0},
                              .maxtempinnen = 400,
                              .Mitteltemp = {0, 100, 0, 0},
                              .Wltf = {0.030, 0.045, 0, 0}};
    const ConductivitySeries series = windowOf(row);
    ASSERT_EQ(series.berechnung.size(), 21u);
    for (const ChartPoint &point : series.berechnung)
        EXPECT_NEAR(point.y, 30 * std::pow(1.5, point.x / 100), 1e-9) << point.x;
    EXPECT_NEAR(pointAt(series.berechnung, 400)->y, 151.875, 1e-9);
}

// The coefficients the fit stores for two pairs give a curve through both pairs.
TEST(CurvePoints, ExponentialFitStoredByTheWriterRunsThroughItsPairs)
{
    FitInput input;
    input.Funktion = 2;
    input.Mitteltemp = {0, 100, 0, 0};
    input.Wltf = {0.030, 0.045, 0, 0};
    input.maxtempinnen = 300;
    const FitOutcome fit = KoeffizientenPD(input);
    ASSERT_EQ(fit.status, FitStatus::Stored);
    const ConductivityRow row{.Funktion = 2,
                              .K = *fit.K,
                              .maxtempinnen = input.maxtempinnen,
                              .Mitteltemp = input.Mitteltemp,
                              .Wltf = input.Wltf};
    const ConductivitySeries series = windowOf(row);
    EXPECT_NEAR(pointAt(series.berechnung, 0)->y, 30, 1e-9);
    EXPECT_NEAR(pointAt(series.berechnung, 100)->y, 45, 1e-9);
    EXPECT_NEAR(pointAt(series.berechnung, 200)->y, 67.5, 1e-9);
}

struct BoundCase {
    const char *what;
    double Mitteltemp1;
    double maxtempinnen;
    double first;
    double last;
};

class CurveBounds : public ::testing::TestWithParam<BoundCase> {};

// A stray value in a row never asks for more points than the temperature limits allow.
TEST_P(CurveBounds, StayWithinTheTemperatureLimits)
{
    const BoundCase c = GetParam();
    const ConductivitySeries series = windowOf(constantRow(0.04, c.Mitteltemp1, c.maxtempinnen));
    ASSERT_FALSE(series.berechnung.empty()) << c.what;
    EXPECT_EQ(series.berechnung.front().x, c.first) << c.what;
    EXPECT_EQ(series.berechnung.back().x, c.last) << c.what;
    EXPECT_LE(series.berechnung.size(), 36u) << c.what;
}

constexpr double infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Limits, CurveBounds,
    ::testing::Values(BoundCase{"huge maxtempinnen", 0, 1e12, 0, 1500},
                      BoundCase{"infinite maxtempinnen", 0, infinity, 0, 1500},
                      BoundCase{"maxtempinnen just above the limit", 0, 1600, 0, 1500},
                      BoundCase{"very low first temperature", -1e12, 100, -200, 100},
                      BoundCase{"minus infinity first temperature", -infinity, 500, -200, 500},
                      BoundCase{"both", -1e12, 1e12, -200, 1500}));

TEST(CurveBounds, NotANumberDrawsNoCurve)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(windowOf(constantRow(0.04, nan, 100)).berechnung.empty());
    EXPECT_TRUE(windowOf(constantRow(0.04, 0, nan)).berechnung.empty());
}

// 10^(b·T) beyond the double range gives no point rather than an infinite one.
TEST(CurveBounds, OverflowingExponentialLeavesThosePointsOut)
{
    const ConductivityRow row{.Funktion = 2, .K = {0.03, 1, 0, 0}, .maxtempinnen = 1500};
    const ConductivitySeries series = windowOf(row);
    ASSERT_FALSE(series.berechnung.empty());
    for (const ChartPoint &point : series.berechnung)
        EXPECT_TRUE(std::isfinite(point.y)) << point.x;
    EXPECT_LT(series.berechnung.back().x, 400);
}

TEST(SupportPoints, EmptyPairsAreLeftOutAndTheRestSortedByTemperature)
{
    const ConductivityRow row{.Funktion = 0,
                              .K = {0.04, 0, 0, 0},
                              .maxtempinnen = 100,
                              .Mitteltemp = {100, 0, 50, 200},
                              .Wltf = {0.045, 0.035, 0.040, 0}};
    const ConductivitySeries series = windowOf(row);
    EXPECT_EQ(series.stuetzwerte, (std::vector<ChartPoint>{{0, 35}, {50, 40}, {100, 45}}));
}

// Two value rows of one material: the window draws both into the same series, the
// preview only the first.
TEST(ValueRows, WindowDrawsEveryRowPreviewOnlyTheFirst)
{
    const ConductivityRow rows[] = {constantRow(0.035, 0, 100), constantRow(0.050, 50, 300)};
    const ConductivitySeries window = windowSeries(rows);
    EXPECT_EQ(window.berechnung.size(), 11u + 13u);
    EXPECT_EQ(window.stuetzwerte, (std::vector<ChartPoint>{{0, 35}, {50, 50}}));
    for (std::size_t i = 1; i < window.berechnung.size(); ++i)
        EXPECT_LE(window.berechnung[i - 1].x, window.berechnung[i].x);

    const ConductivitySeries preview = previewSeries(rows);
    EXPECT_EQ(preview.berechnung.size(), 11u);
    EXPECT_EQ(preview.stuetzwerte, (std::vector<ChartPoint>{{0, 35}}));
}

TEST(ValueRows, PreviewOfAFirstRowWithoutInnerTemperatureIsEmpty)
{
    const ConductivityRow rows[] = {constantRow(0.035, 0, 0), constantRow(0.050, 0, 300)};
    const ConductivitySeries preview = previewSeries(rows);
    EXPECT_TRUE(preview.berechnung.empty());
    EXPECT_TRUE(preview.stuetzwerte.empty());
    // The window draws the same first row without looking at maxtempinnen.
    EXPECT_EQ(windowSeries(rows).stuetzwerte.size(), 2u);
    EXPECT_TRUE(previewSeries({}).berechnung.empty());
}

} // namespace
} // namespace quilora::productdb
