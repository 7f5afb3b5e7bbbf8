#include "ProjectFile.h"

#include "ZlibFiles.h"

#include <fstream>
#include <optional>
#include <vector>

namespace quilora {

namespace {

bool writeWorkFile(const TDatavariants &project, const std::filesystem::path &workFile)
{
    const std::span<const std::byte> image = projectImage(project);
    std::ofstream file(workFile, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(image.data()),
               static_cast<std::streamsize>(image.size()));
    file.close();
    return static_cast<bool>(file);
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

ProjectFileError loadError(ZlibStatus status)
{
    switch (status) {
    case ZlibStatus::Ok:
        return ProjectFileError::None;
    case ZlibStatus::CannotRead:
        return ProjectFileError::CannotOpen;
    case ZlibStatus::CannotWrite:
        return ProjectFileError::CannotWriteWorkFile;
    case ZlibStatus::Damaged:
        return ProjectFileError::NotAProject;
    case ZlibStatus::TooLarge:
        return ProjectFileError::TooLarge;
    }
    return ProjectFileError::NotAProject;
}

} // namespace

ProjectFileError saveProjectFile(const TDatavariants &project,
                                 const std::filesystem::path &workFile,
                                 const std::filesystem::path &projectFile)
{
    if (!writeWorkFile(project, workFile))
        return ProjectFileError::CannotWriteWorkFile;
    switch (Compress(workFile, projectFile)) {
    case ZlibStatus::Ok:
        return ProjectFileError::None;
    case ZlibStatus::CannotRead:
        return ProjectFileError::CannotWriteWorkFile;
    default:
        return ProjectFileError::CannotWrite;
    }
}

LoadedProject loadProjectFile(const std::filesystem::path &projectFile,
                              const std::filesystem::path &workFile)
{
    LoadedProject loaded;
    loaded.error = loadError(Decompress(projectFile, workFile, largestProjectImage));
    if (loaded.error != ProjectFileError::None)
        return loaded;
    const std::optional<std::vector<std::byte>> image = readWorkFile(workFile);
    if (!image) {
        loaded.error = ProjectFileError::CannotWriteWorkFile;
        return loaded;
    }
    if (imageLayoutBySize(image->size()) == ImageLayout::Unknown) {
        loaded.error = ProjectFileError::UnknownSize;
        return loaded;
    }
    loaded.project = std::make_unique<TDatavariants>();
    loaded.layout = readAnyProjectImage(*image, *loaded.project);
    return loaded;
}

} // namespace quilora
