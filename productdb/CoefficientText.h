#pragma once

#include <string>

namespace quilora {

// A coefficient in the fixed scientific format of the coefficient fields, 23 characters:
// a blank (or "-"), one digit, ".", 14 digits, "E", the exponent's sign and four exponent
// digits; 0.0315 gives " 3.15000000000000E-0002". The value must be finite.
std::string coefficientText(double value);

} // namespace quilora
