#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace quilora {

std::string fixed(double value, int width, int decimals)
{
    // std::to_chars ignores the C library's locale, which Qt sets from the environment:
    // printf under a German LC_NUMERIC would write a comma here.
    const int precision = std::max(decimals, 0);
    // Sign, the integer digits of the largest double, the point and the decimals.
    std::string text(2 + std::numeric_limits<double>::max_exponent10 + 1 + precision, '\0');
    const std::to_chars_result result = std::to_chars(text.data(), text.data() + text.size(), value,
                                                      std::chars_format::fixed, precision);
    text.resize(result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - text.data()) : 0);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

std::string fixedExact(double value, int width, int decimals)
{
    // Decimals that reach the 17th significant digit of the smallest double.
    constexpr int mostDecimals = 340;
    std::string text = fixed(value, width, decimals);
    if (!std::isfinite(value))
        return text;
    for (int more = decimals + 1; more <= mostDecimals && readNumber(text) != value; ++more)
        text = fixed(value, width, more);
    return text;
}

double readNumber(std::string_view text)
{
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return 0.0;
    text.remove_prefix(start);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const std::from_chars_result result =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

std::string withDecimalComma(std::string text)
{
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string withDecimalPoint(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

} // namespace quilora
