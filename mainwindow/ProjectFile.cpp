#include "ProjectFile.h"

#include "AtomicFile.h"
#include "ZlibFiles.h"

#include <sys/mman.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <future>
#include <new>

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

// Room for a project that an image is unpacked into; its content is unspecified until then.
// Every page is written at once, so the block may as well come in huge pages where the
// system has them: a few dozen page faults instead of some fifteen thousand.
ProjectArray roomForImage()
{
    constexpr std::size_t hugePage = std::size_t{2} << 20;
    constexpr std::size_t size = (projectImageSize + hugePage - 1) / hugePage * hugePage;
    void *memory = std::aligned_alloc(hugePage, size);
    if (!memory)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    ::madvise(memory, size, MADV_HUGEPAGE);
#endif
    return ProjectArray(static_cast<TDatavariants *>(memory));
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
    const std::span<const std::byte> image = projectImage(project);
    // The stream is packed from the image in memory while another thread writes the work
    // file: both only read the project. The project file is replaced only once the work
    // file is written, as when one step follows the other.
    std::future<std::error_code> workFileWritten =
        std::async(std::launch::async, [&] { return writeWorkFile(project, workFile); });
    AtomicFile file(projectFile);
    const bool packed = file.isOpen() && deflateBytes(image, [&](std::span<const std::byte> block) {
                                             return file.write(block);
                                         }) == ZlibStatus::Ok;
    std::error_code cause = workFileWritten.get();
    if (cause) {
        saved.error = ProjectFileError::CannotWriteWorkFile;
    } else if (!packed || !file.commit()) {
        cause = file.error();
        saved.error = ProjectFileError::CannotWrite;
    } else {
        return saved;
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
    ProjectArray room = roomForImage();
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
