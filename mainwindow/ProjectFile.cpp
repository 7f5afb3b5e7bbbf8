#include "ProjectFile.h"

#include "AtomicFile.h"
#include "ZlibFiles.h"

#include <array>
#include <fstream>

namespace quilora {

namespace {

std::error_code writeWorkFile(const TDatavariants &project, const std::filesystem::path &workFile)
{
    const std::span<const std::byte> image = projectImage(project);
    std::ofstream file(workFile, std::ios::binary | std::ios::trunc);
    if (!file)
        return lastSystemError();
    file.write(reinterpret_cast<const char *>(image.data()),
               static_cast<std::streamsize>(image.size()));
    if (!file)
        return lastSystemError();
    file.close();
    return file ? std::error_code() : lastSystemError();
}

// Writes the zlib stream of `image` to the project file, which is replaced only when the
// whole stream is written.
std::error_code compressImage(std::span<const std::byte> image,
                              const std::filesystem::path &projectFile)
{
    AtomicFile file(projectFile);
    if (!file.isOpen())
        return file.error();
    if (deflateBytes(image, [&](std::span<const std::byte> block) { return file.write(block); }) !=
            ZlibStatus::Ok ||
        !file.commit())
        return file.error();
    return {};
}

std::span<std::byte> writableImage(TDatavariants &project)
{
    return {reinterpret_cast<std::byte *>(&project), projectImageSize};
}

// A file that begins with a zlib header (RFC 1950: deflate, a window of at most 32 KB, check
// bits that make the first two bytes a multiple of 31, no preset dictionary) was meant to be
// a project file; one that does not is something else.
bool startsAsZlibStream(const std::filesystem::path &file)
{
    std::array<unsigned char, 2> header{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char *>(header.data()), header.size());
    if (in.gcount() != static_cast<std::streamsize>(header.size()))
        return false;
    const unsigned cmf = header[0];
    const unsigned flg = header[1];
    return (cmf & 0x0F) == 8 && (cmf >> 4) <= 7 && (cmf * 256 + flg) % 31 == 0 && (flg & 0x20) == 0;
}

ProjectFileError loadError(ZlibStatus status, const std::filesystem::path &projectFile)
{
    switch (status) {
    case ZlibStatus::Ok:
        return ProjectFileError::None;
    case ZlibStatus::CannotRead:
        return ProjectFileError::CannotOpen;
    case ZlibStatus::CannotWrite:
        return ProjectFileError::CannotWriteWorkFile;
    case ZlibStatus::Damaged:
        return startsAsZlibStream(projectFile) ? ProjectFileError::Damaged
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
    std::error_code cause = writeWorkFile(project, workFile);
    if (cause) {
        saved.error = ProjectFileError::CannotWriteWorkFile;
    } else {
        // The stream is packed from the image in memory: the same bytes the work file now
        // holds, without reading 63 MB back.
        cause = compressImage(projectImage(project), projectFile);
        if (!cause)
            return saved;
        saved.error = ProjectFileError::CannotWrite;
    }
    saved.cause = fileFault(cause);
    removeWorkFile(workFile);
    return saved;
}

LoadedProject loadProjectFile(const std::filesystem::path &projectFile,
                              const std::filesystem::path &workFile)
{
    LoadedProject loaded;
    std::error_code cause;
    // The stream unpacks straight into the room of a project, which is then the project
    // itself when the image has the current layout: no zero-filling, no second copy.
    ProjectArray room = uninitialisedProjectArray();
    std::size_t size = 0;
    loaded.error = loadError(
        DecompressInto(projectFile, workFile, writableImage(*room), size, &cause), projectFile);
    if (loaded.error == ProjectFileError::None) {
        loaded.layout = imageLayoutBySize(size);
        if (loaded.layout == ImageLayout::Current) {
            sanitizeProject(*room);
            loaded.project = std::move(room);
            return loaded;
        }
        if (loaded.layout != ImageLayout::Unknown) {
            loaded.project = zeroedProjectArray();
            readAnyProjectImage(std::span(writableImage(*room).data(), size), *loaded.project);
            return loaded;
        }
        loaded.error = ProjectFileError::UnknownSize;
    }
    loaded.cause = fileFault(cause);
    removeWorkFile(workFile);
    return loaded;
}

} // namespace quilora
