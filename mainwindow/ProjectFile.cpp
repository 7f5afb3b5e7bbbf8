#include "ProjectFile.h"

#include "AtomicFile.h"
#include "ProjectFileSource.h"
#include "WholeInflate.h"
#include "ZlibFiles.h"

#include <zlib.h>

#include <future>
#include <optional>

namespace quilora {

namespace {

std::span<std::byte> writableImage(TDatavariants &project)
{
    return {reinterpret_cast<std::byte *>(&project), projectImageSize};
}

// The largest zlib stream of a current image that zlib can write at any level. A larger
// file is not read into memory at once; zlib unpacks it block by block, and what follows
// the stream is ignored.
const std::uintmax_t largestPackedProject = compressBound(projectImageSize);

// A file that begins as a zlib stream was meant to be a project file; one that does not is
// something else.
ProjectFileError loadError(ZlibStatus status, ProjectFileSource &projectFile)
{
    switch (status) {
    case ZlibStatus::Ok:
        return ProjectFileError::None;
    case ZlibStatus::CannotRead:
        return ProjectFileError::CannotOpen;
    case ZlibStatus::CannotWrite:
        return ProjectFileError::CannotWriteWorkFile;
    case ZlibStatus::Damaged:
        return projectFile.startsAsZlibStream() ? ProjectFileError::Damaged
                                                : ProjectFileError::NotAProject;
    case ZlibStatus::TooLarge:
        return ProjectFileError::TooLarge;
    }
    return ProjectFileError::NotAProject;
}

// A work file of a failed save or load is partial or stale; nothing may take it for a project.
void removeWorkFile(const std::filesystem::path &workFile)
{
    std::error_code ignored;
    std::filesystem::remove(workFile, ignored);
}

} // namespace

SavedProject saveProjectFile(const TDatavariants &project, const std::filesystem::path &workFile,
                             const std::filesystem::path &projectFile)
{
    SavedProject saved;
    const std::span<const std::byte> image = projectImage(project);
    // The stream is packed from the image in memory while another thread writes the work
    // file: both only read the project. The project file is replaced only once the work
    // file is written, as when one step follows the other.
    WorkFileWriter workFileWriter;
    std::error_code cause = workFileWriter.start(workFile, image);
    if (!cause) {
        AtomicFile file(projectFile);
        const bool packed =
            file.isOpen() && deflateBytes(image, [&](std::span<const std::byte> block) {
                                 return file.write(block);
                             }) == ZlibStatus::Ok;
        cause = workFileWriter.finish();
        if (!cause) {
            if (packed && file.commit())
                return saved;
            saved.error = ProjectFileError::CannotWrite;
            saved.cause = fileFault(file.error());
            removeWorkFile(workFile);
            return saved;
        }
    }
    saved.error = ProjectFileError::CannotWriteWorkFile;
    saved.cause = fileFault(cause);
    removeWorkFile(workFile);
    return saved;
}

LoadedProject beginLoadingProjectFile(const std::filesystem::path &projectFile,
                                      const std::filesystem::path &workFile)
{
    LoadedProject loaded;
    // The stream unpacks straight into the room of a project, which is then the project
    // itself when the image has the current layout: no second copy.
    ProjectArray room = projectRoom();
    const std::span<std::byte> image = writableImage(*room);
    std::size_t size = 0;
    std::error_code cause;
    ProjectFileSource source(projectFile);
    std::optional<std::size_t> whole;
    if (source.state() == ProjectFileSource::State::CannotOpen) {
        loaded.error = ProjectFileError::CannotOpen;
        cause = source.error();
    } else if (source.state() == ProjectFileSource::State::NotAFile) {
        loaded.error = ProjectFileError::NotAFile;
    } else if (const auto packed = source.readWhole(largestPackedProject)) {
        whole = inflateWhole(*packed, image);
    }
    if (whole) {
        size = *whole;
        loaded.layout = imageLayoutBySize(size);
        if (loaded.layout == ImageLayout::Unknown)
            loaded.error = ProjectFileError::UnknownSize;
        else if ((cause = loaded.workFile->start(workFile, image.first(size))))
            loaded.error = ProjectFileError::CannotWriteWorkFile;
        // An older layout is converted only once the work file holds its image.
        else if (loaded.layout != ImageLayout::Current && (cause = loaded.workFile->finish()))
            loaded.error = ProjectFileError::CannotWriteWorkFile;
    } else if (loaded.error == ProjectFileError::None) {
        // zlib decides on what the one-call inflate refuses or is not given, and writes the
        // work file as it unpacks.
        loaded.error =
            loadError(DecompressInto(source.stream(), workFile, image, size, &cause), source);
        if (loaded.error == ProjectFileError::None) {
            loaded.layout = imageLayoutBySize(size);
            if (loaded.layout == ImageLayout::Unknown)
                loaded.error = ProjectFileError::UnknownSize;
        }
    }
    if (loaded.error != ProjectFileError::None) {
        loaded.cause = fileFault(cause);
        removeWorkFile(workFile);
        return loaded;
    }
    if (loaded.layout == ImageLayout::Current) {
        // The inspection only reads the project, as the work file's writer does.
        const TDatavariants &project = *room;
        loaded.inspection = std::async(std::launch::async | std::launch::deferred,
                                       [&project] { return needsSanitizing(project); });
        loaded.project = std::move(room);
        return loaded;
    }
    loaded.project = zeroedProjectArray();
    readAnyProjectImage(image.first(size), *loaded.project);
    return loaded;
}

bool repairNeeded(LoadedProject &loaded)
{
    return loaded.inspection.valid() && loaded.inspection.get();
}

LoadedProject loadProjectFile(const std::filesystem::path &projectFile,
                              const std::filesystem::path &workFile)
{
    LoadedProject loaded = beginLoadingProjectFile(projectFile, workFile);
    if (loaded.error != ProjectFileError::None)
        return loaded;
    const bool repair = repairNeeded(loaded);
    if (const std::error_code unwritten = loaded.workFile->finish()) {
        loaded.error = ProjectFileError::CannotWriteWorkFile;
        loaded.cause = fileFault(unwritten);
        loaded.project.reset();
        return loaded;
    }
    if (repair)
        sanitizeProject(*loaded.project);
    return loaded;
}

} // namespace quilora
