#pragma once

#include <string>

namespace quilora {

// A number in fixed-point notation with `decimals` decimals and a decimal point,
// right-aligned in at least `width` characters.
std::string fixed(double value, int width, int decimals);

} // namespace quilora
