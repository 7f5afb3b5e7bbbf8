#include "EmptyProjectImage.h"

#include "RecordReset.h"
#include "WholeWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace quilora {

namespace {

constexpr std::size_t pageSize = 4096;

struct CloseFile {
    void operator()(const int *fd) const noexcept { ::close(*fd); }
};

// Writes every page that holds a byte other than 0; the others stay holes, read back as 0.
bool writeSparse(int fd, const unsigned char *bytes, std::size_t size)
{
    for (std::size_t at = 0; at < size; at += pageSize) {
        const std::size_t length = std::min(pageSize, size - at);
        const unsigned char *page = bytes + at;
        if (std::all_of(page, page + length, [](unsigned char b) { return b == 0; }))
            continue;
        if (!writeAll(fd, page, length, static_cast<off_t>(at)))
            return false;
    }
    return ::ftruncate(fd, static_cast<off_t>(size)) == 0 && ::fsync(fd) == 0;
}

// Whether the image's first slot is what this build calls a free slot.
bool beginsWithFreeSlot(const TDatavariants &image)
{
    const std::unique_ptr<TDatensatz, decltype(&std::free)> slot(
        static_cast<TDatensatz *>(std::calloc(1, sizeof(TDatensatz))), &std::free);
    if (!slot)
        return false;
    markFreeSlot(*slot);
    return std::memcmp(&image[0][0], slot.get(), sizeof(TDatensatz)) == 0;
}

} // namespace

bool writeEmptyProjectImage(const std::string &file)
{
    const ProjectArray project = emptyProjectArrayInMemory();
    const std::string written = file + ".new";
    const int fd = ::open(written.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool done = writeSparse(fd, reinterpret_cast<const unsigned char *>(project.get()),
                            sizeof(TDatavariants));
    done = ::close(fd) == 0 && done;
    done = done && std::rename(written.c_str(), file.c_str()) == 0;
    if (!done)
        std::remove(written.c_str());
    return done;
}

int openEmptyProjectImage(const std::string &file)
{
    if (file.empty())
        return -1;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::size_t>(status.st_size) != sizeof(TDatavariants)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

ProjectArray mapEmptyProjectImage(int image)
{
    ProjectArray mapped = mapProjectArray(image);
    if (!mapped || !beginsWithFreeSlot(*mapped))
        return {};
    return mapped;
}

ProjectArray mapEmptyProjectImage(const std::string &file)
{
    const int fd = openEmptyProjectImage(file);
    if (fd < 0)
        return {};
    const std::unique_ptr<const int, CloseFile> closing(&fd);
    return mapEmptyProjectImage(fd);
}

} // namespace quilora
