#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quilora {

// A length-prefixed single-byte text of fixed capacity: a length byte, then the characters.
template <int Capacity> struct SettingsText {
    std::uint8_t length;
    char bytes[Capacity];
};

// The settings record, 256 bytes, laid out as in the settings file "QLP.cfg".
struct TVersionSprache {
    std::int32_t Version;            // product code, 100
    std::int32_t Spracheeinstellung; // country data set
    std::int32_t Sprache;            // user-interface language
    std::uint8_t Spracheanzeige;     // 1: the country dialog is not shown at start-up
    std::uint8_t reserved13[28];
    std::uint8_t pad41[3];
    std::int32_t Schichten;      // layer limit
    std::int32_t Varianten;      // project variants
    std::int32_t Komponenten;    // component limit
    std::int32_t AusgabeSprache; // output language; 2 puts the report labels into English
    SettingsText<3> Waehrung;
    SettingsText<10> Release;
    std::uint8_t pad75[1];
    std::int32_t ReleaseNr;
    SettingsText<20> Programm;
    std::uint8_t reserved101[101];
    std::uint8_t reserved202[51];
    std::uint8_t pad253[3];
};
static_assert(sizeof(TVersionSprache) == 256);
static_assert(offsetof(TVersionSprache, Sprache) == 8);
static_assert(offsetof(TVersionSprache, Spracheanzeige) == 12);
static_assert(offsetof(TVersionSprache, Schichten) == 44);
static_assert(offsetof(TVersionSprache, AusgabeSprache) == 56);
static_assert(offsetof(TVersionSprache, Waehrung) == 60);
static_assert(offsetof(TVersionSprache, Release) == 64);
static_assert(offsetof(TVersionSprache, ReleaseNr) == 76);
static_assert(offsetof(TVersionSprache, Programm) == 80);
static_assert(offsetof(TVersionSprache, reserved202) == 202);

using SettingsBytes = std::array<std::uint8_t, sizeof(TVersionSprache)>;

// The file image, integers little-endian whatever the machine.
SettingsBytes toBytes(const TVersionSprache &record);
TVersionSprache fromBytes(std::span<const std::uint8_t, sizeof(TVersionSprache)> bytes);

// The text of a settings field. Its values are ASCII; any other byte reads as '?', so the
// text is always valid UTF-8.
template <int Capacity> std::string readSettingsText(const SettingsText<Capacity> &field)
{
    std::string text(field.bytes, std::min<int>(field.length, Capacity));
    for (char &c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            c = '?';
    return text;
}

// Stores at most Capacity characters and clears the rest of the field.
template <int Capacity> void writeSettingsText(SettingsText<Capacity> &field, std::string_view text)
{
    text = text.substr(0, Capacity);
    field = {};
    field.length = static_cast<std::uint8_t>(text.size());
    text.copy(field.bytes, text.size());
}

// The program's one settings record; all zero until the start-up reads it.
extern TVersionSprache VersionSprache;

} // namespace quilora
