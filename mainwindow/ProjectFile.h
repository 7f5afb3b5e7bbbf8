#pragma once

// Project files: the project image passes through the work file and is kept as its zlib
// stream. Older layouts are recognised by the size of the image and converted.

#include "engine/ProjectImage.h"

#include <filesystem>
#include <memory>

namespace quilora {

enum class ProjectFileError {
    None,
    CannotOpen,          // the project file cannot be opened or read
    NotAProject,         // not a zlib stream, or a damaged one
    TooLarge,            // unpacks to more than a current image
    UnknownSize,         // an image shorter than any known layout
    CannotWriteWorkFile, // the work file in the data folder cannot be written or read
    CannotWrite,         // the project file cannot be written; it keeps its former content
};

// The largest image a project file may unpack to: the current layout's.
inline constexpr std::uintmax_t largestProjectImage = projectImageSize;

// Writes the project's image to the work file, then its zlib stream to the project file.
ProjectFileError saveProjectFile(const TDatavariants &project,
                                 const std::filesystem::path &workFile,
                                 const std::filesystem::path &projectFile);

struct LoadedProject {
    ProjectFileError error = ProjectFileError::None;
    ImageLayout layout = ImageLayout::Unknown;
    std::unique_ptr<TDatavariants> project; // set when error is None
};

// Unpacks the project file into the work file and reads it as a project of the first
// layout whose size the image reaches. Nothing outside the result and the work file changes.
LoadedProject loadProjectFile(const std::filesystem::path &projectFile,
                              const std::filesystem::path &workFile);

} // namespace quilora
