#include "ProjectFile.h"

#include "AtomicFile.h"
#include "ProjectFileSource.h"
#include "WholeInflate.h"
#include "ZlibFiles.h"

#include <zlib.h>

#include <future>
#include <optional>
#include <utility>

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

} // namespace

SavedProject saveProjectFile(const TDatavariants &project, const std::filesystem::path &workFile,
                             const std::filesystem::path &projectFile,
                             std::unique_ptr<WorkFileLock> workFileLock)
{
    SavedProject saved;
    const std::span<const std::byte> image = projectImage(project);
    // The stream is packed from the image in memory while another thread writes the work
    // file: both only read the project. The project file is replaced only once the work
    // file is written, as when one step follows the other.
    WorkFileWriter workFileWriter;
    std::error_code cause = workFileWriter.start(workFile, image, std::move(workFileLock));
    if (!cause) {
        AtomicFile file(projectFile);
        const bool packed =
            file.isOpen() && deflateBytes(image, [&](std::span<const std::byte> block) {
                                 return file.write(block);
                             }) == ZlibStatus::Ok;
        cause = workFileWriter.awaitImage();
        if (!cause) {
            if (packed && file.commit())
                return saved;
            // The work file holds a project that was not saved.
            workFileWriter.discard();
            saved.error = ProjectFileError::CannotWrite;
            saved.cause = fileFault(file.error());
            return saved;
        }
    }
    // The writer has removed what it wrote of the work file; one it could not write for
    // another writer's lock is that writer's.
    saved.error = ProjectFileError::CannotWriteWorkFile;
    saved.cause = fileFault(cause);
    return saved;
}

LoadedProject beginLoadingProjectFile(const std::filesystem::path &projectFile,
                                      const std::filesystem::path &workFile,
                                      std::unique_ptr<WorkFileLock> workFileLock)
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
    if (!whole && loaded.error == ProjectFileError::None) {
        // zlib decides on what the one-call inflate refuses or is not given. The work file
        // is written as for a stream unpacked in one call, once the image is whole.
        std::size_t unpacked = 0;
        loaded.error = loadError(inflateInto(source.stream(), image, unpacked,
                                             [](std::span<const std::byte>) { return true; }),
                                 source);
        if (loaded.error == ProjectFileError::None)
            whole = unpacked;
    }
    if (whole) {
        size = *whole;
        loaded.layout = imageLayoutBySize(size);
        if (loaded.layout == ImageLayout::Unknown)
            loaded.error = ProjectFileError::UnknownSize;
        else if ((cause =
                      loaded.workFile->start(workFile, image.first(size), std::move(workFileLock))))
            loaded.error = ProjectFileError::CannotWriteWorkFile;
        // An older layout is converted only once the work file holds its image.
        else if (loaded.layout != ImageLayout::Current && (cause = loaded.workFile->finish()))
            loaded.error = ProjectFileError::CannotWriteWorkFile;
    }
    if (loaded.error != ProjectFileError::None) {
        loaded.cause = fileFault(cause);
        // A failed write has removed what it wrote; the work file of an earlier save or open
        // is stale now, but goes only once no other writer writes it.
        if (loaded.error != ProjectFileError::CannotWriteWorkFile)
            loaded.workFile->startRemoving(workFile, std::move(workFileLock));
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
    if (loaded.error != ProjectFileError::None) {
        loaded.workFile->finish();
        return loaded;
    }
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
