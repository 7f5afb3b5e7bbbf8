#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quilora {

// A text field of a record: 256 UTF-16LE code units, zero-terminated.
struct Text256 {
    char16_t units[256];
};
static_assert(sizeof(Text256) == 512);

// The longest text a record keeps. Every input that fills a record text accepts no more,
// so nothing typed is lost to the rule that a longer text is stored as empty.
inline constexpr int maxTextLength = 254;

// Reads the units up to the first zero, never past the end of the buffer.
std::u16string readText(const Text256 &field);

// Stores at most maxTextLength units plus the terminator; a longer text is stored as an
// empty text, not cut. The units behind the terminator are cleared so that equal texts
// give equal bytes.
void writeText(Text256 &field, std::u16string_view text);

// A length-prefixed single-byte string of the older layouts and the data-sheet field,
// in the Windows-1252 code page.
struct ShortString255 {
    std::uint8_t length;
    char bytes[255];
};
static_assert(sizeof(ShortString255) == 256);

std::u16string readShortString(const ShortString255 &field);

// Stores the first 255 characters; characters outside the code page become '?'.
void writeShortString(ShortString255 &field, std::u16string_view text);

} // namespace quilora
