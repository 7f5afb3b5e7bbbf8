#pragma once

#include "TDatensatz.h"

#include <memory>
#include <string>

namespace quilora {

// The 63 MB project array lives in a block of its own taken from the system, not in memory
// the program fills at once: a fresh block of this size arrives zeroed page by page as it is
// first touched, so a project of free slots only makes resident the pages the program reads
// or writes. A block is either from the C allocator (malloc, calloc), given back with free, a
// private mapping of the empty project's image, given back with munmap, or room for an image
// (see projectRoom), kept for the next image.
struct ReleaseProjectArray {
    bool mapped = false;
    bool room = false;
    void operator()(TDatavariants *project) const noexcept;
};
using ProjectArray = std::unique_ptr<TDatavariants, ReleaseProjectArray>;

// Every byte 0. Throws std::bad_alloc when the memory is not there.
ProjectArray zeroedProjectArray();

// Room for a project that an image is about to be unpacked into: its content is unspecified
// until then, and every byte is to be written. Room given back is kept, its pages lent to the
// system (MADV_FREE), and handed out again, so that unpacking the next image writes into pages
// the program already has, unless the system took them meanwhile, rather than into fresh ones
// that are faulted in and cleared first. Throws std::bad_alloc when the memory is not there.
ProjectArray projectRoom();

// Where no room is kept, takes room for the next image ahead of need: a thread of its own
// faults its pages in while the program goes on (the user choosing a file), so that the
// image is unpacked into pages the program has rather than wait for fresh ones. The next
// projectRoom hands it out, waiting for that thread if it has not finished.
void prepareProjectRoom();

// A private, writable mapping of the open file `fd`, which holds a project array: the
// program's writes go to its own copies of the pages it changes, never into the file. An
// empty pointer when it cannot be mapped.
ProjectArray mapProjectArray(int fd);

// Every slot a free slot (see resetSlot), byte for byte. With an image file set by
// useEmptyProjectImage, a private mapping: its pages are read when first touched, so a new
// project costs no time until it is used. Until the image is checked, a mapping of the image
// itself (see settleEmptyProjects); then one of the program's own sealed copy. Without
// either, an array built in memory.
ProjectArray emptyProjectArray();

// As emptyProjectArray, but always written in memory: the free-slot markers of every slot.
ProjectArray emptyProjectArrayInMemory();

// The image emptyProjectArray maps from now on; an empty name builds every array in memory.
// Opens only a regular file of the array's size, without waiting (a FIFO of that name is no
// image), and starts checking it and building the program's sealed copy in the background.
void useEmptyProjectImage(const std::string &file);

// Waits for that check and moves every project so far mapped from the image onto the sealed
// copy, so that later changes of the image's file (written over, shortened) reach none of
// them. Their pages the program has not written then hold exactly an empty project, whatever
// the image held. False when there were such projects and the image was damaged or changed
// since it was opened (what the program wrote into them may then hold the image's bytes, or
// be gone with a shortened file), or their pages could not be moved: they are to be begun
// anew before anything is saved from them. True without any image.
bool settleEmptyProjects();

} // namespace quilora
