#include "ProjectFile.h"

#include "ZlibFiles.h"

#include <array>
#include <fstream>
#include <optional>
#include <vector>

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

// The work file's bytes, or nothing when it cannot be read or holds more than the limit.
std::optional<std::vector<std::byte>> readWorkFile(const std::filesystem::path &workFile)
{
    std::ifstream file(workFile, std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<std::uintmax_t>(size) > largestProjectImage)
        return std::nullopt;
    std::vector<std::byte> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    file.read(reinterpret_cast<char *>(bytes.data()), size);
    if (!file)
        return std::nullopt;
    return bytes;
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
        switch (Compress(workFile, projectFile, &cause)) {
        case ZlibStatus::Ok:
            return saved;
        case ZlibStatus::CannotRead:
            saved.error = ProjectFileError::CannotWriteWorkFile;
            break;
        default:
            saved.error = ProjectFileError::CannotWrite;
            break;
        }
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
    loaded.error =
        loadError(Decompress(projectFile, workFile, largestProjectImage, &cause), projectFile);
    if (loaded.error == ProjectFileError::None) {
        const std::optional<std::vector<std::byte>> image = readWorkFile(workFile);
        if (!image) {
            cause = lastSystemError();
            loaded.error = ProjectFileError::CannotWriteWorkFile;
        } else if (imageLayoutBySize(image->size()) == ImageLayout::Unknown) {
            loaded.error = ProjectFileError::UnknownSize;
        } else {
            loaded.project = std::make_unique<TDatavariants>();
            loaded.layout = readAnyProjectImage(*image, *loaded.project);
            return loaded;
        }
    }
    loaded.cause = fileFault(cause);
    removeWorkFile(workFile);
    return loaded;
}

} // namespace quilora
