#include "MediumProperties.h"

#include "engine/NumberText.h"

namespace quilora {

namespace {

// Support points of the property tables: temperatures in °C, then λ, c_p and ρ there.
struct PropertyTable {
    std::array<double, 4> T;
    std::array<double, 4> lambda;
    std::array<double, 4> cp;
    std::array<double, 4> rho;
};

constexpr PropertyTable Water = {
    {1, 20, 50, 99},
    {0.563, 0.598, 0.644, 0.679},
    {4.216, 4.185, 4.18, 4.215},
    {1000, 998, 988, 959},
};

constexpr PropertyTable Air = {
    {-20, 0, 40, 80},
    {0.02263, 0.02418, 0.02716, 0.03001},
    {1.005, 1.006, 1.007, 1.01},
    {1.377, 1.275, 1.112, 0.9859},
};

// The table's points are strictly ascending, so every fit succeeds.
double meanAround(const std::array<double, 4> &T, const std::array<double, 4> &values, double t)
{
    return polynom_Luft(cubicThroughPoints(T, values).K, t - 1, t + 1);
}

MediumProperties propertiesAt(const PropertyTable &table, double t)
{
    return {meanAround(table.T, table.lambda, t), meanAround(table.T, table.cp, t),
            meanAround(table.T, table.rho, t)};
}

} // namespace

CubicFit PolynomInterpolationWasser(const std::array<double, 4> &x, const std::array<double, 4> &y)
{
    return cubicThroughPoints(x, y);
}

CubicFit PolynomInterpolationluft(const std::array<double, 4> &x, const std::array<double, 4> &y)
{
    return cubicThroughPoints(x, y);
}

double polynom_Luft(const std::array<double, 4> &c, double a, double b)
{
    return c[0] + c[1] * (a + b) / 2 + c[2] * (b * b * b - a * a * a) / (3 * (b - a)) +
           c[3] * (b * b * b * b - a * a * a * a) / (4 * (b - a));
}

std::optional<MediumProperties> Wassercalc(double T)
{
    if (!(T >= 1 && T < 99))
        return std::nullopt;
    return propertiesAt(Water, T);
}

std::optional<MediumProperties> Luftcalc(double T)
{
    if (!(T >= -20 && T <= 80))
        return std::nullopt;
    return propertiesAt(Air, T);
}

std::string propertyText(double value)
{
    return withDecimalComma(fixed(value, 0, 4));
}

} // namespace quilora
