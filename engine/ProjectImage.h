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

// The part of readProjectImage after the copy, for an image unpacked straight into the
// project: sanitizeRecord on every slot.
void sanitizeProject(TDatavariants &project);

// Brings the counts and list positions of a record read from a file into their ranges,
// so that no later index runs outside an array: the layer count to 0..13, thickness-row
// and remark-line counts to their rows, codes and list positions that name no entry to
// "none chosen" (-1, or 0 for the geometry code). A text without its terminating zero
// within 255 units is longer than a record keeps and becomes empty. Values already in
// range are untouched.
void sanitizeRecord(TDatensatz &record);

// Whether sanitizeRecord would change anything in the variants firstVariant to lastVariant
// of the project; reads it only.
bool needsSanitizing(const TDatavariants &project, int firstVariant = 0,
                     int lastVariant = letzteVariante);

// The three project layouts, told apart by the size of the uncompressed image.
enum class ImageLayout { Current, Version50, Version40, Unknown };

// The layout whose image has exactly `size` bytes. Any other size is Unknown: an image one
// byte short of the current layout is a damaged file, not an older project.
ImageLayout imageLayoutBySize(std::size_t size);

// Reads an image of any known layout into the project, converting an older one, and
// makes every record safe to use. An image of unknown size changes nothing.
ImageLayout readAnyProjectImage(std::span<const std::byte> image, TDatavariants &project);

} // namespace quilora
