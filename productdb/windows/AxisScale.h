#pragma once

namespace quilora::productdb {

// An automatic axis range: from and to on whole label steps, the step a 1, 2 or 5 times a
// power of ten and never below the axis' smallest label increment, at most about ten
// labels.
struct AxisScale {
    double from = 0;
    double to = 1;
    double step = 1;
};

// The scale over the values low..high (low <= high, minimumIncrement > 0). An empty range
// widens by one step.
AxisScale axisScale(double low, double high, double minimumIncrement);

} // namespace quilora::productdb
