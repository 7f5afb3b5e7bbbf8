#include "WholeInflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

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

std::optional<std::size_t> inflateWholeFile(const std::filesystem::path &file,
                                            std::span<std::byte> target)
{
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    std::vector<std::byte> packed(
        static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char *>(packed.data()),
                 static_cast<std::streamsize>(packed.size())))
        return std::nullopt;
    return inflateWhole(packed, target);
}

} // namespace quilora
