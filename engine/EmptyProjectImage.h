#pragma once

#include "ProjectArray.h"

#include <string>

namespace quilora {

// The empty project as a file of its own: the bytes of emptyProjectArray's array, built with
// the program so that its start can map the file instead of writing the free-slot markers
// into 63 MB (see useEmptyProjectImage).

// Writes the image to `file` through a new file renamed into place, so that a program that
// has the old one mapped keeps reading the old bytes. Zero pages stay holes of the file.
// False when it could not be written.
bool writeEmptyProjectImage(const std::string &file);

// The image in `file` opened for reading, or -1 when it is missing or no regular file of the
// size of a project array. A FIFO or device of that name is never waited for.
int openEmptyProjectImage(const std::string &file);

// A private, writable mapping of the opened image `image`, or an empty pointer when it does
// not begin with a free slot (an image of an older record layout). Only its first slot is
// looked at: the pages of the file stay the file's until the program writes them, and they
// follow what happens to the file (see EmptyProjectSource, which checks the rest and takes
// projects off the file).
ProjectArray mapEmptyProjectImage(int image);

// The same for the image in `file`.
ProjectArray mapEmptyProjectImage(const std::string &file);

} // namespace quilora
