#include "CoefficientText.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace quilora {

std::string coefficientText(double value)
{
    if (value == 0)
        value = 0.0; // no "-" before a negative zero
    // to_chars is independent of the C locale: "3.15000000000000e-02".
    char digits[40];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific, 14);
    const std::string_view text(digits, static_cast<std::size_t>(written.ptr - digits));
    const std::size_t e = text.find('e');
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    std::string result = value < 0 ? "" : " ";
    result += text.substr(0, e);
    result += exponent < 0 ? "E-" : "E+";
    const std::string magnitude = std::to_string(std::abs(exponent));
    result += std::string(4 - magnitude.size(), '0') + magnitude;
    return result;
}

} // namespace quilora
