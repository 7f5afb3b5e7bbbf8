#include "productdb/windows/AxisScale.h"
#include "productdb/windows/ConductivityChart.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace quilora::productdb {
namespace {

// A steel wall (a constant 17000 mW/(mK)) scales the axis in the finest step; the insulation
// shown next must get its own range and step without first being laid out in that step, which
// took the window minutes of ticks.
TEST(ConductivityChart, AnInsulationAfterAConstantConductivityGetsItsOwnScale)
{
    const ConductivityChartLook look{.title = QStringLiteral("λ"), .leftIncrement = 0.001};
    ConductivityChart chart = newConductivityChart(look);
    // Only a chart in a view lays out its axes.
    QChartView view(chart.chart);
    view.resize(240, 200);
    view.show();
    showSeries(chart, look, {.berechnung = {{20, 17000}}, .stuetzwerte = {{20, 17000}}});
    QCoreApplication::processEvents();
    showSeries(chart, look,
               {.berechnung = {{100, 60}, {300, 77}, {500, 98}, {700, 124}},
                .stuetzwerte = {{100, 60}, {700, 124}}});
    const AxisScale expected = axisScale(60, 124, look.leftIncrement);
    EXPECT_DOUBLE_EQ(chart.left->min(), expected.from);
    EXPECT_DOUBLE_EQ(chart.left->max(), expected.to);
    EXPECT_DOUBLE_EQ(chart.left->tickInterval(), expected.step);
    EXPECT_EQ(chart.left->tickType(), QValueAxis::TicksDynamic);
}

} // namespace
} // namespace quilora::productdb
