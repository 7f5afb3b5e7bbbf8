#include "ConductivityCurve.h"

#include "productdb/CubicInterpolation.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quilora::productdb {

namespace {

constexpr int ExponentialFunction = 2;

// Index of a curve point: the temperature over the step plus 1, rounded half to even.
double pointIndex(double temperature, double step)
{
    return std::nearbyint(temperature / step + 1);
}

void addCurve(const ConductivityRow &row, std::vector<ChartPoint> &points)
{
    const double step = curveStep(row.maxtempinnen);
    const double from = pointIndex(std::max(row.Mitteltemp[0], LowestCurveTemperature), step);
    const double to = pointIndex(std::min(row.maxtempinnen, HighestCurveTemperature), step);
    // NaN ends compare false and draw nothing.
    for (double i = from; i <= to; ++i) {
        const double T = step * (i - 1);
        const double lambda = conductivityAt(row, T);
        if (std::isfinite(lambda))
            points.push_back({T, 1000 * lambda});
    }
}

void addSupportPoints(const ConductivityRow &row, std::vector<ChartPoint> &points)
{
    for (std::size_t k = 0; k < row.Wltf.size(); ++k) {
        if (row.Wltf[k] > 0 && std::isfinite(row.Wltf[k]) && std::isfinite(row.Mitteltemp[k]))
            points.push_back({row.Mitteltemp[k], 1000 * row.Wltf[k]});
    }
}

void sortByTemperature(std::vector<ChartPoint> &points)
{
    std::stable_sort(points.begin(), points.end(),
                     [](const ChartPoint &a, const ChartPoint &b) { return a.x < b.x; });
}

ConductivitySeries seriesOf(std::span<const ConductivityRow> rows)
{
    ConductivitySeries series;
    for (const ConductivityRow &row : rows) {
        addCurve(row, series.berechnung);
        addSupportPoints(row, series.stuetzwerte);
    }
    sortByTemperature(series.berechnung);
    sortByTemperature(series.stuetzwerte);
    return series;
}

} // namespace

ConductivityRow conductivityRowOf(const Row &valueRow)
{
    ConductivityRow row;
    row.Funktion = valueRow.integer("Funktion");
    row.maxtempinnen = valueRow.number("maxtempinnen");
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        row.K[i] = valueRow.number("K" + n);
        row.Mitteltemp[i] = valueRow.number("Mitteltemp" + n);
        row.Wltf[i] = valueRow.number("Wltf" + n);
    }
    return row;
}

std::vector<ConductivityRow> conductivityRowsOf(const QList<Row> &valueRows)
{
    std::vector<ConductivityRow> rows;
    rows.reserve(valueRows.size());
    for (const Row &valueRow : valueRows)
        rows.push_back(conductivityRowOf(valueRow));
    return rows;
}

double curveStep(double maxtempinnen)
{
    if (maxtempinnen > 500)
        return 50;
    if (maxtempinnen > 150)
        return 20;
    return 10;
}

double conductivityAt(const ConductivityRow &row, double T)
{
    if (row.Funktion == ExponentialFunction)
        return row.K[0] * std::pow(10.0, row.K[1] * T);
    return cubicAt(row.K, T);
}

ConductivitySeries windowSeries(std::span<const ConductivityRow> rows)
{
    return seriesOf(rows);
}

ConductivitySeries previewSeries(std::span<const ConductivityRow> rows)
{
    if (rows.empty() || !(rows.front().maxtempinnen > 0))
        return {};
    return seriesOf(rows.first(1));
}

} // namespace quilora::productdb
