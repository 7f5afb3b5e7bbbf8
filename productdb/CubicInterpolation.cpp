#include "CubicInterpolation.h"

#include <cmath>

namespace quilora {

CubicFit cubicThroughPoints(const std::array<double, 4> &T, const std::array<double, 4> &y)
{
    CubicFit fit;
    for (int i = 0; i < 3; ++i) {
        // Written so that a NaN temperature counts as out of order.
        if (!(T[i] < T[i + 1])) {
            fit.status = 1;
            return fit;
        }
    }
    std::array<double, 4> c = y;
    for (int j = 1; j <= 3; ++j) {
        for (int k = 3; k >= j; --k)
            c[k] = (c[k] - c[k - 1]) / (T[k] - T[k - j]);
    }
    const std::array<double, 4> K = {
        c[0] - c[1] * T[0] + c[2] * T[0] * T[1] - c[3] * T[0] * T[1] * T[2],
        c[1] - c[2] * (T[0] + T[1]) + c[3] * (T[0] * T[1] + T[0] * T[2] + T[1] * T[2]),
        c[2] - c[3] * (T[0] + T[1] + T[2]),
        c[3],
    };
    for (double k : K) {
        if (!std::isfinite(k)) {
            fit.status = 1;
            return fit;
        }
    }
    fit.K = K;
    return fit;
}

double cubicAt(const std::array<double, 4> &K, double T)
{
    return K[0] + K[1] * T + K[2] * T * T + K[3] * T * T * T;
}

} // namespace quilora
