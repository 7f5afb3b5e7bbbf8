#pragma once

#include "TDatensatz.h"

#include <memory>
#include <string>

namespace quilora {

// The 63 MB project array lives in a block of its own taken from the system, not in memory
// the program fills at once: a fresh block of this size arrives zeroed page by page as it is
// first touched, so a project of free slots only makes resident the pages the program reads
// or writes. A block is either from the C allocator (malloc, calloc, aligned_alloc), given
// back with free, or a private mapping of the empty project's image, given back with munmap.
struct ReleaseProjectArray {
    bool mapped = false;
    void operator()(TDatavariants *project) const noexcept;
};
using ProjectArray = std::unique_ptr<TDatavariants, ReleaseProjectArray>;

// Every byte 0. Throws std::bad_alloc when the memory is not there.
ProjectArray zeroedProjectArray();

// Every slot a free slot (see resetSlot), byte for byte. With an image file set by
// useEmptyProjectImage that holds an empty project, a private mapping of it: its pages are
// read from the file when first touched, so a new project costs no time until it is used.
// Without a usable image, an array built in memory.
ProjectArray emptyProjectArray();

// As emptyProjectArray, but always written in memory: the free-slot markers of every slot.
ProjectArray emptyProjectArrayInMemory();

// The file emptyProjectArray maps from now on; an empty name builds every array in memory.
void useEmptyProjectImage(std::string file);

} // namespace quilora
