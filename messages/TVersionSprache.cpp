#include "TVersionSprache.h"

#include <cstring>
#include <type_traits>

namespace quilora {

TVersionSprache VersionSprache{};

namespace {

// Copies one field between the record and the file image. Integers go byte by byte in
// little-endian order; byte fields (flags, texts, reserved bytes) go as they are.
template <class Field> void store(SettingsBytes &bytes, std::size_t offset, const Field &field)
{
    if constexpr (std::is_same_v<Field, std::int32_t>) {
        const auto value = static_cast<std::uint32_t>(field);
        for (std::size_t i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    } else {
        std::memcpy(bytes.data() + offset, &field, sizeof field);
    }
}

template <class Field>
void load(std::span<const std::uint8_t, 256> bytes, std::size_t offset, Field &field)
{
    if constexpr (std::is_same_v<Field, std::int32_t>) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
        field = static_cast<std::int32_t>(value);
    } else {
        std::memcpy(&field, bytes.data() + offset, sizeof field);
    }
}

// Visits every field with its file offset, so that writing and reading cannot disagree.
template <class Record, class Visit> void eachField(Record &record, Visit visit)
{
    visit(offsetof(TVersionSprache, Version), record.Version);
    visit(offsetof(TVersionSprache, Spracheeinstellung), record.Spracheeinstellung);
    visit(offsetof(TVersionSprache, Sprache), record.Sprache);
    visit(offsetof(TVersionSprache, Spracheanzeige), record.Spracheanzeige);
    visit(offsetof(TVersionSprache, reserved13), record.reserved13);
    visit(offsetof(TVersionSprache, pad41), record.pad41);
    visit(offsetof(TVersionSprache, Schichten), record.Schichten);
    visit(offsetof(TVersionSprache, Varianten), record.Varianten);
    visit(offsetof(TVersionSprache, Komponenten), record.Komponenten);
    visit(offsetof(TVersionSprache, AusgabeSprache), record.AusgabeSprache);
    visit(offsetof(TVersionSprache, Waehrung), record.Waehrung);
    visit(offsetof(TVersionSprache, Release), record.Release);
    visit(offsetof(TVersionSprache, pad75), record.pad75);
    visit(offsetof(TVersionSprache, ReleaseNr), record.ReleaseNr);
    visit(offsetof(TVersionSprache, Programm), record.Programm);
    visit(offsetof(TVersionSprache, reserved101), record.reserved101);
    visit(offsetof(TVersionSprache, reserved202), record.reserved202);
    visit(offsetof(TVersionSprache, pad253), record.pad253);
}

} // namespace

SettingsBytes toBytes(const TVersionSprache &record)
{
    SettingsBytes bytes{};
    eachField(record, [&](std::size_t offset, const auto &field) { store(bytes, offset, field); });
    return bytes;
}

TVersionSprache fromBytes(std::span<const std::uint8_t, sizeof(TVersionSprache)> bytes)
{
    TVersionSprache record{};
    eachField(record, [&](std::size_t offset, auto &field) { load(bytes, offset, field); });
    return record;
}

} // namespace quilora
