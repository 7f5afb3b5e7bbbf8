#pragma once

#include "EmptyProjectBytes.h"
#include "ProjectArray.h"

namespace quilora {

// The program's own copy of the empty project: a file in memory, written from the free-slot
// bytes and sealed, so that nothing can change or shorten it while projects map it. A
// private mapping of it reads its pages when first touched, like the image beside the
// program, but stays what the program built whatever happens to that image.

// The copy's file descriptor, or -1 when the system gives no sealed memory file.
int makeSealedEmptyProject(const EmptyProjectBytes &bytes);

// Whether the file `image` holds an empty project byte for byte, read through its
// descriptor.
bool imageHoldsEmptyProject(int image, const EmptyProjectBytes &bytes);

// For a private mapping `project` of the image: puts the copy's pages in place of every page
// the program has not written and moves the pages it wrote into memory of their own, so that
// later changes of the image's file, or its truncation (which takes even the written pages
// of a private mapping away), no longer reach the project. False when the written pages
// cannot be told from the others or the system refuses a mapping.
bool moveOntoSealedCopy(TDatavariants &project, int sealed);

} // namespace quilora
