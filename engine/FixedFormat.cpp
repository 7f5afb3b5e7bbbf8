#include "FixedFormat.h"

#include <cstdio>

namespace quilora {

std::string fixed(double value, int width, int decimals)
{
    char buffer[352]; // the largest double has 309 integer digits
    const int length = std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
    if (length < 0)
        return {};
    return std::string(buffer, static_cast<std::size_t>(length) < sizeof buffer
                                   ? static_cast<std::size_t>(length)
                                   : sizeof buffer - 1);
}

} // namespace quilora
