#pragma once

#include <cmath>

namespace quilora {

// Powers the kernels take on every pass of a solve, by multiplications and square roots,
// which cost a fraction of a general power function.
inline double fourthPower(double x)
{
    const double square = x * x;
    return square * square;
}

inline double fourthRoot(double x)
{
    return std::sqrt(std::sqrt(x));
}

} // namespace quilora
