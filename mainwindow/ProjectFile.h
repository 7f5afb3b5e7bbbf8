#pragma once

// Project files: the project image passes through the work file and is kept as its zlib
// stream. Older layouts are recognised by the size of the image and converted.

#include "FileFault.h"
#include "WorkFileWriter.h"

#include "engine/ProjectArray.h"
#include "engine/ProjectImage.h"

#include <filesystem>
#include <future>
#include <memory>

namespace quilora {

enum class ProjectFileError {
    None,
    CannotOpen,          // the project file cannot be opened or read
    NotAFile,            // a folder, FIFO or device: nothing a project is read from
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
// A failed save leaves no work file of its own behind; while another calculator writes the
// work file, the save waits a bounded time for its turn (see WorkFileLock) and otherwise
// fails, that writer's work file left as it is. `workFileLock`, where given, is the work
// file's lock, which the caller has already taken where it could (see WorkFileWriter::start).
SavedProject saveProjectFile(const TDatavariants &project, const std::filesystem::path &workFile,
                             const std::filesystem::path &projectFile,
                             std::unique_ptr<WorkFileLock> workFileLock = nullptr);

struct LoadedProject {
    ProjectFileError error = ProjectFileError::None;
    FileFault cause = FileFault::None; // for CannotOpen and CannotWriteWorkFile
    ImageLayout layout = ImageLayout::Unknown;
    ProjectArray project; // set when error is None
    // The work file; for a project of the current layout (see beginLoadingProjectFile) it may
    // still be on its way, written from the project itself. finish says whether it was
    // written.
    std::unique_ptr<WorkFileWriter> workFile = std::make_unique<WorkFileWriter>();
    // Whether a project of the current layout holds values to repair, as a second thread
    // finds out; see repairNeeded.
    std::future<bool> inspection;
};

// Unpacks the project file into the work file and reads it as a project of the layout whose
// size the image has, its values brought into range (see sanitizeRecord). Only a regular
// file is read; anything else is NotAFile at once (see ProjectFileSource). Nothing outside the
// result and the work file changes; a failed load leaves no work file behind, unless another
// calculator writes it meanwhile. The work file holds the image as unpacked, before any
// repair.
LoadedProject loadProjectFile(const std::filesystem::path &projectFile,
                              const std::filesystem::path &workFile);

// As loadProjectFile, but a project of the current layout comes back as soon as it is
// unpacked: its work file is still being written from it, and it is still being inspected.
// Nothing may change the project before the writer has written those bytes
// (WorkFileWriter::awaitWritten), nor read its values before repairNeeded said no, or said
// yes and sanitizeProject repaired it once the work file was written. A failure to write the
// work file shows then in workFile->finish(): the project is open, but not in the work file.
// `workFileLock` as for saveProjectFile.
LoadedProject beginLoadingProjectFile(const std::filesystem::path &projectFile,
                                      const std::filesystem::path &workFile,
                                      std::unique_ptr<WorkFileLock> workFileLock = nullptr);

// Whether the project of `loaded` needs repair; waits for the inspection. False for a
// project read whole by loadProjectFile, and for an older layout, which comes converted.
bool repairNeeded(LoadedProject &loaded);

} // namespace quilora
