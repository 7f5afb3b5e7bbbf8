#pragma once

#include "CubicInterpolation.h"

#include <array>
#include <optional>
#include <string>

namespace quilora {

// The cubic through four support points of a property table (status 1: x not strictly
// ascending). The water and the air table share the one algorithm.
CubicFit PolynomInterpolationWasser(const std::array<double, 4> &x, const std::array<double, 4> &y);
CubicFit PolynomInterpolationluft(const std::array<double, 4> &x, const std::array<double, 4> &y);

// Mean of the cubic c0 + c1·T + c2·T² + c3·T³ over the interval between a and b (a != b).
double polynom_Luft(const std::array<double, 4> &c, double a, double b);

// Properties of a medium at a temperature, each the mean of its table's cubic over
// [T - 1, T + 1].
struct MediumProperties {
    double lambda = 0; // conductivity, W/(m·K)
    double cp = 0;     // specific heat capacity, kJ/(kg·K)
    double rho = 0;    // density, kg/m³
};

// Water from 1 °C up to (not including) 99 °C; empty outside, so no value of another
// temperature is ever shown under T.
std::optional<MediumProperties> Wassercalc(double T);
// Air at 1 bar from -20 °C to 80 °C; empty outside.
std::optional<MediumProperties> Luftcalc(double T);

// A property as the medium dialog writes it: four decimals with a decimal comma.
std::string propertyText(double value);

} // namespace quilora
