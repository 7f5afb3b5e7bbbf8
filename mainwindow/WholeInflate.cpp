#include "WholeInflate.h"

#include <libdeflate.h>

#include <memory>

namespace quilora {

std::optional<std::size_t> inflateWhole(std::span<const std::byte> packed,
                                        std::span<std::byte> target)
{
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>
        decompressor(libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    if (!decompressor)
        return std::nullopt;
    std::size_t unpacked = 0;
    if (libdeflate_zlib_decompress(decompressor.get(), packed.data(), packed.size(), target.data(),
                                   target.size(), &unpacked) != LIBDEFLATE_SUCCESS)
        return std::nullopt;
    return unpacked;
}

} // namespace quilora
