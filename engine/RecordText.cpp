#include "RecordText.h"

#include "Codepage1252.h"

#include <algorithm>
#include <iterator>

namespace quilora {

std::u16string readText(const Text256 &field)
{
    const char16_t *begin = std::begin(field.units);
    const char16_t *end = std::find(begin, std::end(field.units), u'\0');
    return std::u16string(begin, end);
}

void writeText(Text256 &field, std::u16string_view text)
{
    std::fill(std::begin(field.units), std::end(field.units), u'\0');
    if (text.size() > static_cast<std::size_t>(maxTextLength))
        return;
    std::copy(text.begin(), text.end(), field.units);
}

std::u16string readShortString(const ShortString255 &field)
{
    return fromCodepage1252(std::string_view(field.bytes, field.length));
}

void writeShortString(ShortString255 &field, std::u16string_view text)
{
    const std::string bytes = toCodepage1252(text.substr(0, sizeof field.bytes));
    std::fill(std::begin(field.bytes), std::end(field.bytes), '\0');
    std::copy(bytes.begin(), bytes.end(), field.bytes);
    field.length = static_cast<std::uint8_t>(bytes.size());
}

} // namespace quilora
