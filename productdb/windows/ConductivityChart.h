#pragma once

#include "ConductivityCurve.h"

#include <QString>

class QChart;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace quilora::productdb {

// How one of the two conductivity charts looks: its title, whether it lists the series,
// and its axes (label increments in axis units; the bottom axis may start at a fixed
// temperature).
struct ConductivityChartLook {
    QString title;
    bool legend = false;
    double leftIncrement = 1;
    double bottomIncrement = 1;
    bool fixedBottomMinimum = false;
    double bottomMinimum = 0;
};

// A conductivity chart: flat on white, "Berechnung" as a line with square markers and
// "Stützwerte" as green squares, λ in mW/(m·K) over the mean temperature.
struct ConductivityChart {
    QChart *chart = nullptr;
    QLineSeries *Series1 = nullptr;
    QScatterSeries *Series2 = nullptr;
    QValueAxis *left = nullptr;
    QValueAxis *bottom = nullptr;
};

// The chart is owned by the caller (a chart view takes it over).
ConductivityChart newConductivityChart(const ConductivityChartLook &look);

// Replaces both series' points and fits the axes to them; the fixed bottom minimum stays.
void showSeries(const ConductivityChart &chart, const ConductivityChartLook &look,
                const ConductivitySeries &series);

} // namespace quilora::productdb
