#pragma once

#include <string>
#include <string_view>

namespace quilora {

// The one fixed-point format of windows and reports: `decimals` digits after a point,
// right-aligned with blanks to at least `width` characters.
std::string fixed(double value, int width, int decimals);

// The same with at least `decimals` digits after the point and as many more as the value
// needs to be read back unchanged: for an input whose shown text is read again.
std::string fixedExact(double value, int width, int decimals);

// Reads the number at the start of a text with "." as the decimal separator, after
// leading blanks. An empty text, or one that does not begin with a number, reads as 0.
double readNumber(std::string_view text);

// Numbers are shown with a decimal comma whatever the locale.
std::string withDecimalComma(std::string text);
std::string withDecimalPoint(std::string text);

} // namespace quilora
