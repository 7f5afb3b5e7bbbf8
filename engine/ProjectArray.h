#pragma once

#include "TDatensatz.h"

#include <memory>

namespace quilora {

// The 63 MB project array lives in a block of its own taken from the system, not in memory
// the program fills at once: a fresh block of this size arrives zeroed page by page as it is
// first touched, so a project of free slots only makes resident the pages of the few fields
// a free slot sets apart from zero. Any block from the C allocator (malloc, calloc,
// aligned_alloc) may be handed over; it is given back with free.
struct ReleaseProjectArray {
    void operator()(TDatavariants *project) const noexcept;
};
using ProjectArray = std::unique_ptr<TDatavariants, ReleaseProjectArray>;

// Every byte 0. Throws std::bad_alloc when the memory is not there.
ProjectArray zeroedProjectArray();

// Every slot a free slot (see resetSlot), byte for byte.
ProjectArray emptyProjectArray();

} // namespace quilora
