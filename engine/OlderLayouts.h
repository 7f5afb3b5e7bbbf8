#pragma once

// The component records of the two earlier program generations, 4.0 and 5.0. They hold
// the same fields in the same order as TDatensatz, but their texts are length-prefixed
// single-byte strings in the Windows-1252 code page, so every offset differs. They are
// read by offset from the image bytes and converted field by field; they are never written.

#include "TDatensatz.h"

#include <cstddef>
#include <span>

namespace quilora {

inline constexpr std::size_t sizeofTDatensatz40 = 46920;
inline constexpr std::size_t sizeofTDatensatz50 = 109016;

// 11 variants of 31 records, variant by variant, as in the current image.
inline constexpr std::size_t projectImageSize40 =
    (letzteVariante + 1) * (letzteKomponente + 1) * sizeofTDatensatz40;
inline constexpr std::size_t projectImageSize50 =
    (letzteVariante + 1) * (letzteKomponente + 1) * sizeofTDatensatz50;
static_assert(projectImageSize40 == 15999720);
static_assert(projectImageSize50 == 37174456);

// Convert a whole older image (at least projectImageSize40 / projectImageSize50 bytes;
// the rest is not read) into the project: every slot, free ones and the hidden variants
// included. Numbers keep their bit patterns, except the depreciation period and the search
// profile, which mean something else now and are left 0; texts are converted from Windows-1252, a
// text of 255 characters, or one whose length byte exceeds its field, becomes empty; the
// data sheet keeps its single-byte string. Each record is then made safe to use as after
// reading a current image.
void Uebertragung40(std::span<const std::byte> image, TDatavariants &project);
void Uebertragung50(std::span<const std::byte> image, TDatavariants &project);

// The same for one record of at least sizeofTDatensatz40 / sizeofTDatensatz50 bytes.
void Datensatz40(std::span<const std::byte> record, TDatensatz &slot);
void Datensatz50(std::span<const std::byte> record, TDatensatz &slot);

} // namespace quilora
