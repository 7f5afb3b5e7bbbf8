#pragma once

#include "TDatensatz.h"

#include <cstddef>
#include <span>

namespace quilora {

// The uncompressed project image is the project array byte for byte: no header, no count.
inline constexpr std::size_t projectImageSize = sizeof(TDatavariants);

std::span<const std::byte> projectImage(const TDatavariants &project);

// Takes an image of exactly projectImageSize bytes into the project and makes every
// record safe to use (see sanitizeRecord). An image of another size changes nothing and
// gives false.
bool readProjectImage(std::span<const std::byte> image, TDatavariants &project);

// Brings the counts and list positions of a record read from a file into their ranges,
// so that no later index runs outside an array: the layer count to 0..13, thickness-row
// and remark-line counts to their rows, codes and list positions that name no entry to
// "none chosen" (-1, or 0 for the geometry code). Values already in range are untouched.
void sanitizeRecord(TDatensatz &record);

} // namespace quilora
