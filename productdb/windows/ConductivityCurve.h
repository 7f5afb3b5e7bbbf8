#pragma once

#include "productdb/ConductivityFit.h"
#include "productdb/Row.h"

#include <QList>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace quilora::productdb {

// What the conductivity charts read from one material value row (Produktwerte): the
// function type with its stored coefficients, the highest inner temperature and the four
// support points (T in °C, λ in W/(m·K)). An empty column reads as 0.
struct ConductivityRow {
    std::int32_t Funktion = 0;
    std::array<double, 4> K{};
    double maxtempinnen = 0;
    std::array<double, 4> Mitteltemp{};
    std::array<double, 4> Wltf{};
};

ConductivityRow conductivityRowOf(const Row &valueRow);

// One drawn point: mean temperature in °C, conductivity in mW/(m·K).
struct ChartPoint {
    double x = 0;
    double y = 0;
    bool operator==(const ChartPoint &) const = default;
};

// The two series of a conductivity chart, each sorted by ascending temperature.
struct ConductivitySeries {
    std::vector<ChartPoint> berechnung;  // the curve computed from the coefficients
    std::vector<ChartPoint> stuetzwerte; // the support points with a positive λ
};

// Temperature step of the curve: 50 K above 500 °C, 20 K above 150 °C, else 10 K.
double curveStep(double maxtempinnen);

// λ in W/(m·K) at T from the stored coefficients: a·10^(b·T) with a = K1, b = K2 for the
// exponential type, the cubic K1 + K2·T + K3·T² + K4·T³ for every other type.
double conductivityAt(const ConductivityRow &row, double T);

// Lowest and highest temperature a curve is drawn at: the limits the input check puts on
// any temperature, so that a stray value in a row cannot ask for millions of points.
inline constexpr double LowestCurveTemperature = -200;
inline constexpr double HighestCurveTemperature = MaxTempInnenLimit;

// The chart window's series: every value row of the material, drawn into the same two
// series.
ConductivitySeries windowSeries(std::span<const ConductivityRow> rows);

// The preview's series: the first value row only, and nothing when its maxtempinnen is
// not above 0.
ConductivitySeries previewSeries(std::span<const ConductivityRow> rows);

std::vector<ConductivityRow> conductivityRowsOf(const QList<Row> &valueRows);

} // namespace quilora::productdb
