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

// A private, writable mapping of the image in `file`, or an empty pointer when the file is
// missing, is not the size of a project array or does not begin with a free slot (an image of
// an older record layout).
ProjectArray mapEmptyProjectImage(const std::string &file);

} // namespace quilora
