#pragma once

// Project files: the project image passes through the work file and is kept as its zlib
// stream. Older layouts are recognised by the size of the image and converted.

#include "FileFault.h"

#include "engine/ProjectArray.h"
#include "engine/ProjectImage.h"

#include <filesystem>
#include <memory>

namespace quilora {

enum class ProjectFileError {
    None,
    CannotOpen,          // the project file cannot be opened or read
    NotAProject,         // not a zlib stream
    Damaged,             // a zlib stream that breaks off or is corrupt
    TooLarge,            // unpacks to more than a current image
    UnknownSize,         // an image of none of the known layouts' sizes
    CannotWriteWorkFile, // the work file in the data folder cannot be written or read
    CannotWrite,         // the project file cannot be written; it keeps its former content
};

// The largest image a project file may unpack to: the current layout's.
inline constexpr std::uintmax_t largestProjectImage = projectImageSize;

struct SavedProject {
    ProjectFileError error = ProjectFileError::None;
    FileFault cause = FileFault::None; // for CannotWrite and CannotWriteWorkFile
};

// Writes the project's image to the work file, then its zlib stream to the project file.
// A failed save leaves no work file behind.
SavedProject saveProjectFile(const TDatavariants &project, const std::filesystem::path &workFile,
                             const std::filesystem::path &projectFile);

struct LoadedProject {
    ProjectFileError error = ProjectFileError::None;
    FileFault cause = FileFault::None; // for CannotOpen and CannotWriteWorkFile
    ImageLayout layout = ImageLayout::Unknown;
    ProjectArray project; // set when error is None
};

// Unpacks the project file into the work file and reads it as a project of the layout whose
// size the image has. Nothing outside the result and the work file changes; a failed load
// leaves no work file behind.
LoadedProject loadProjectFile(const std::filesystem::path &projectFile,
                              const std::filesystem::path &workFile);

} // namespace quilora
