#pragma once

// A zlib stream unpacked in one call, for buffers whose unpacked size is known beforehand.

#include <cstddef>
#include <optional>
#include <span>

namespace quilora {

// Unpacks the zlib stream at the start of `packed` into `target` with libdeflate, which
// takes the whole buffer at once and is many times faster than zlib's inflate; bytes after the
// stream's end are ignored. The number of bytes unpacked, or nothing where libdeflate refuses
// the stream (damaged, or unpacking to more than `target` holds): zlib then decides.
std::optional<std::size_t> inflateWhole(std::span<const std::byte> packed,
                                        std::span<std::byte> target);

} // namespace quilora
