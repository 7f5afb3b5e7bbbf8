#include "AxisScale.h"

#include <algorithm>
#include <cmath>

namespace quilora::productdb {

namespace {

constexpr double MostLabelSteps = 10;

// The smallest 1, 2 or 5 times a power of ten that is at least `value` (> 0).
double roundStep(double value)
{
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= value * (1 - 1e-12))
            return factor * power;
    }
    return 10 * power;
}

} // namespace

AxisScale axisScale(double low, double high, double minimumIncrement)
{
    const double span = high - low;
    const double step = roundStep(std::max(minimumIncrement, span / MostLabelSteps));
    AxisScale scale;
    scale.step = step;
    scale.from = std::floor(low / step) * step;
    scale.to = std::ceil(high / step) * step;
    if (!(scale.to > scale.from))
        scale.to = scale.from + step;
    return scale;
}

} // namespace quilora::productdb
