#include "InputRanges.h"

#include "engine/NumberText.h"
#include "messages/MessageTable.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

namespace quilora {

namespace {

constexpr int layerLimitMessage = 466;

void replaceAll(std::string &text, std::string_view placeholder, const std::string &value)
{
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

} // namespace

bool outside(const InputRange &range, double value)
{
    const bool aboveLowest = range.lowestAllowed ? value >= range.lowest : value > range.lowest;
    const bool belowHighest = range.highestAllowed ? value <= range.highest : value < range.highest;
    return !(aboveLowest && belowHighest);
}

std::string limitText(double limit)
{
    // The shortest digits that read back as the limit, never in exponent form.
    char digits[64];
    const auto written =
        std::to_chars(std::begin(digits), std::end(digits), limit, std::chars_format::fixed);
    return withDecimalComma(std::string(digits, written.ptr));
}

std::string withLimits(std::string text, double lowest, double highest)
{
    if (std::isfinite(lowest))
        replaceAll(text, "{min}", limitText(lowest));
    if (std::isfinite(highest))
        replaceAll(text, "{max}", limitText(highest));
    return text;
}

std::string refusalOf(const InputRange &range)
{
    return withLimits(textstr[range.message], range.lowest * range.lowestShownFactor,
                      range.highest);
}

std::string layerLimitRefusal(int layerLimit)
{
    return withLimits(textstr[layerLimitMessage], 0, layerLimit);
}

} // namespace quilora
