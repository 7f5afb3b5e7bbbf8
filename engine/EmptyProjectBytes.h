#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace quilora {

// What an empty project holds, without its 63 MB: every slot is the same free slot (see
// markFreeSlot), so the byte at any offset of the array is known.
class EmptyProjectBytes {
public:
    EmptyProjectBytes();

    // The bytes of one free slot.
    std::span<const std::byte> slot() const { return slot_; }

    // Whether `bytes`, found at offset `at` of a project array, are those of an empty project.
    bool matchAt(std::size_t at, std::span<const std::byte> bytes) const;

    // The ranges [begin, end) of a slot that must be written to make it free: every byte
    // other than 0 lies in one, and no whole page of zeros between two of them is joined in,
    // so an array written range by range keeps the pages of zeros untouched.
    const std::vector<std::pair<std::size_t, std::size_t>> &writtenRanges() const
    {
        return written_;
    }

private:
    std::vector<std::byte> slot_;
    std::vector<std::pair<std::size_t, std::size_t>> written_;
};

// Writes an empty project into the open, empty file `fd` and gives it the size of a project
// array: every slot's written ranges, the pages of zeros left as holes. False when a write
// fails.
bool writeEmptyProject(int fd, const EmptyProjectBytes &bytes);

} // namespace quilora
