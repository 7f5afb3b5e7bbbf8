#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quilora {

// The Windows-1252 code page of single-byte texts in older files and in text output.
char16_t fromCodepage1252(std::uint8_t byte);

// Characters without a byte in the code page (and surrogates) become '?'.
std::uint8_t toCodepage1252(char16_t unit);

std::u16string fromCodepage1252(std::string_view bytes);
std::string toCodepage1252(std::u16string_view text);

} // namespace quilora
