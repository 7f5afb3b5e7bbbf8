#pragma once

#include <array>
#include <cstdint>

namespace quilora {

// The cubic K[0] + K[1]·T + K[2]·T² + K[3]·T³ through four points. status is 0 on success
// and 1 when the temperatures are not strictly ascending or a value is not finite; K is
// then all 0 and must not be used.
struct CubicFit {
    std::array<double, 4> K{};
    std::int32_t status = 0;
};

// Newton's divided differences over the four points, expanded into the power form.
CubicFit cubicThroughPoints(const std::array<double, 4> &T, const std::array<double, 4> &y);

// Value of the cubic at T.
double cubicAt(const std::array<double, 4> &K, double T);

} // namespace quilora
