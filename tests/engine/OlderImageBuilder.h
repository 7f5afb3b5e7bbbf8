#pragma once

// Builds project images of the 4.0 and 5.0 layouts byte by byte from the offsets of their
// file description, independently of the converter's own tables.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace quilora::testing {

enum class OlderVersion { V40, V50 };

// One field's offsets in the two layouts; `capacity40` is the 4.0 capacity of a string
// (string[255] in 5.0).
struct OlderOffset {
    std::size_t v40;
    std::size_t v50;
    std::size_t in(OlderVersion version) const { return version == OlderVersion::V40 ? v40 : v50; }
};

class OlderImage {
public:
    static constexpr std::size_t record40 = 46920;
    static constexpr std::size_t record50 = 109016;
    static constexpr std::size_t slotCount = 11 * 31;

    explicit OlderImage(OlderVersion version)
        : version_(version), recordSize_(version == OlderVersion::V40 ? record40 : record50),
          bytes_(slotCount * recordSize_, std::byte{0})
    {
    }

    OlderVersion version() const { return version_; }
    const std::vector<std::byte> &bytes() const { return bytes_; }

    std::byte *at(int v, int c, OlderOffset offset)
    {
        return bytes_.data() + static_cast<std::size_t>(31 * v + c) * recordSize_ +
               offset.in(version_);
    }

    template <class Number> void put(int v, int c, OlderOffset offset, Number value)
    {
        std::memcpy(at(v, c, offset), &value, sizeof value);
    }

    // A short string: the length byte, then the characters (Windows-1252 bytes).
    void putString(int v, int c, OlderOffset offset, std::string_view characters)
    {
        std::byte *field = at(v, c, offset);
        field[0] = static_cast<std::byte>(characters.size());
        std::memcpy(field + 1, characters.data(), characters.size());
    }

private:
    OlderVersion version_;
    std::size_t recordSize_;
    std::vector<std::byte> bytes_;
};

} // namespace quilora::testing
