#include "Codepage1252.h"

#include <array>

namespace quilora {

namespace {

// Bytes 0x80..0x9F; the five bytes the code page leaves free map to the C1 controls of
// the same value, as the platform's own conversion does.
constexpr std::array<char16_t, 32> upperControlBlock = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

} // namespace

char16_t fromCodepage1252(std::uint8_t byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return upperControlBlock[byte - 0x80];
    return static_cast<char16_t>(byte);
}

std::uint8_t toCodepage1252(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<std::uint8_t>(unit);
    for (std::size_t i = 0; i < upperControlBlock.size(); ++i) {
        if (upperControlBlock[i] == unit)
            return static_cast<std::uint8_t>(0x80 + i);
    }
    return '?';
}

std::u16string fromCodepage1252(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (char c : bytes)
        text.push_back(fromCodepage1252(static_cast<std::uint8_t>(c)));
    return text;
}

std::string toCodepage1252(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (char16_t unit : text)
        bytes.push_back(static_cast<char>(toCodepage1252(unit)));
    return bytes;
}

} // namespace quilora
