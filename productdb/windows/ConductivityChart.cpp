#include "ConductivityChart.h"

#include "AxisScale.h"

#include <QBrush>
#include <QChart>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QLineSeries>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace quilora::productdb {

namespace {

constexpr qreal MarkerSize = 7;

// Qt draws line markers round; the curve's markers are squares.
QImage squareMarker(const QColor &color)
{
    QImage marker(16, 16, QImage::Format_ARGB32_Premultiplied);
    marker.fill(color);
    QPainter painter(&marker);
    painter.setPen(Qt::black);
    painter.drawRect(marker.rect().adjusted(0, 0, -1, -1));
    return marker;
}

QList<QPointF> pointsOf(const std::vector<ChartPoint> &points)
{
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const ChartPoint &point : points)
        list.append(QPointF(point.x, point.y));
    return list;
}

QValueAxis *newAxis(const QString &title, Qt::Alignment alignment, QChart &chart)
{
    auto *axis = new QValueAxis(&chart);
    axis->setTitleText(title);
    axis->setLabelFormat(QStringLiteral("%g"));
    axis->setMinorTickCount(0);
    axis->setTickType(QValueAxis::TicksDynamic);
    chart.addAxis(axis, alignment);
    return axis;
}

void applyScale(QValueAxis &axis, const AxisScale &scale)
{
    // With dynamic ticks every change lays the axis out at once: a new range under the old
    // interval (a wide range after the tiny step of a constant conductivity) would create
    // millions of ticks. The axis is laid out with a few fixed ticks until all three are set.
    axis.setTickType(QValueAxis::TicksFixed);
    axis.setRange(scale.from, scale.to);
    axis.setTickAnchor(scale.from);
    axis.setTickInterval(scale.step);
    axis.setTickType(QValueAxis::TicksDynamic);
}

// The range both series cover; 0..1 when they are empty.
std::pair<double, double> extent(const ConductivitySeries &series, double ChartPoint::*coordinate)
{
    double low = 0;
    double high = 1;
    bool any = false;
    for (const auto *points : {&series.berechnung, &series.stuetzwerte}) {
        for (const ChartPoint &point : *points) {
            const double value = point.*coordinate;
            low = any ? std::min(low, value) : value;
            high = any ? std::max(high, value) : value;
            any = true;
        }
    }
    return {low, high};
}

} // namespace

ConductivityChart newConductivityChart(const ConductivityChartLook &look)
{
    ConductivityChart made;
    made.chart = new QChart();
    QChart &chart = *made.chart;
    chart.setTitle(look.title);
    chart.setBackgroundBrush(Qt::white);
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.legend()->setVisible(look.legend);

    made.Series1 = new QLineSeries(&chart);
    made.Series1->setName(
        QCoreApplication::translate("quilora::productdb::DiagrammProduktformPD", "Berechnung"));
    made.Series1->setMarkerSize(MarkerSize);
    made.Series2 = new QScatterSeries(&chart);
    made.Series2->setName(
        QCoreApplication::translate("quilora::productdb::DiagrammProduktformPD", "Stützwerte"));
    made.Series2->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    made.Series2->setMarkerSize(MarkerSize + 2);
    made.Series2->setColor(Qt::green);
    chart.addSeries(made.Series1);
    chart.addSeries(made.Series2);
    // The theme gives the curve its colour when it joins the chart.
    made.Series1->setLightMarker(squareMarker(made.Series1->color()));

    made.left = newAxis(QCoreApplication::translate("quilora::productdb::DiagrammProduktformPD",
                                                    "Wärmeleitfähigkeit in mW/(mK)"),
                        Qt::AlignLeft, chart);
    made.bottom = newAxis(QCoreApplication::translate("quilora::productdb::DiagrammProduktformPD",
                                                      "Mitteltemperatur in °C"),
                          Qt::AlignBottom, chart);
    for (QXYSeries *series :
         {static_cast<QXYSeries *>(made.Series1), static_cast<QXYSeries *>(made.Series2)}) {
        series->attachAxis(made.bottom);
        series->attachAxis(made.left);
    }
    showSeries(made, look, {});
    return made;
}

void showSeries(const ConductivityChart &chart, const ConductivityChartLook &look,
                const ConductivitySeries &series)
{
    chart.Series1->replace(pointsOf(series.berechnung));
    chart.Series2->replace(pointsOf(series.stuetzwerte));
    const auto [lowLambda, highLambda] = extent(series, &ChartPoint::y);
    applyScale(*chart.left, axisScale(lowLambda, highLambda, look.leftIncrement));
    auto [lowT, highT] = extent(series, &ChartPoint::x);
    if (look.fixedBottomMinimum) {
        lowT = look.bottomMinimum;
        highT = std::max(highT, lowT);
    }
    AxisScale bottom = axisScale(lowT, highT, look.bottomIncrement);
    if (look.fixedBottomMinimum)
        bottom.from = look.bottomMinimum;
    applyScale(*chart.bottom, bottom);
}

} // namespace quilora::productdb
