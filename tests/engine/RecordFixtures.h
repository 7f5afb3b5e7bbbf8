#pragma once

#include "engine/RecordTexts.h"
#include "engine/TDatensatz.h"

#include <cstddef>
#include <cstring>
#include <memory>

namespace quilora::testing {

// Fills a record with a byte pattern that depends on the position and the seed, so that
// every pad byte is non-zero and no two records look alike.
inline void fillPattern(TDatensatz &record, unsigned seed)
{
    auto *bytes = reinterpret_cast<unsigned char *>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i)
        bytes[i] = static_cast<unsigned char>((i * 131u + seed * 17u) % 251u + 1u);
}

// A patterned record whose counts, codes and texts are within their ranges, so that
// reading it from an image must leave every byte as it is. Each text ends after 254 units;
// the unit behind its terminator keeps the pattern.
inline void fillValidPattern(TDatensatz &record, unsigned seed)
{
    fillPattern(record, seed);
    forEachText(record, [](Text256 &text) { text.units[maxTextLength] = u'\0'; });
    record.Geometrie = GeoRohr + static_cast<std::int32_t>(seed % 6);
    record.geometrieitem = record.Geometrie - 1;
    record.Berechnung = 1 + static_cast<std::int32_t>(seed % 12);
    record.berechnungsitem = record.Berechnung - 1;
    record.Verlegung = 1 + static_cast<std::int32_t>(seed % 8);
    record.verlegungitem = record.Verlegung - 1;
    record.Medium = 1 + static_cast<std::int32_t>(seed % 3);
    record.Schichtanzahl = static_cast<std::int32_t>(seed % 14);
    for (Daemmstoff &layer : record.Schicht) {
        layer.Dickenanzahl = static_cast<std::int32_t>(seed % 21);
        layer.Memolineanzahl = static_cast<std::int32_t>(seed % 7);
        layer.LageSchicht = static_cast<std::uint8_t>(seed % 4);
        layer.fgesWB.fgesAuswahl = static_cast<std::int32_t>(seed % 3) - 1;
        layer.fgesWB.fFugenwahl = static_cast<std::int32_t>(seed % 3);
    }
    for (std::uint8_t &lage : record.LageSchichten)
        lage = static_cast<std::uint8_t>(seed % 4);
}

inline std::unique_ptr<TDatavariants> patternedProject()
{
    auto project = std::make_unique<TDatavariants>();
    unsigned seed = 0;
    for (auto &variant : *project) {
        for (TDatensatz &slot : variant)
            fillValidPattern(slot, seed++);
    }
    return project;
}

inline bool sameBytes(const TDatensatz &a, const TDatensatz &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace quilora::testing
