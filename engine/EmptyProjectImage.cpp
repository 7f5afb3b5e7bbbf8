#include "EmptyProjectImage.h"

#include "EmptyProjectBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <memory>

namespace quilora {

namespace {

struct CloseFile {
    void operator()(const int *fd) const noexcept { ::close(*fd); }
};

// Whether the image's first slot is what this build calls a free slot.
bool beginsWithFreeSlot(const TDatavariants &image)
{
    const auto *first = reinterpret_cast<const std::byte *>(&image[0][0]);
    return EmptyProjectBytes().matchAt(0, {first, sizeof(TDatensatz)});
}

} // namespace

bool writeEmptyProjectImage(const std::string &file)
{
    const std::string written = file + ".new";
    const int fd = ::open(written.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool done = writeEmptyProject(fd, EmptyProjectBytes()) && ::fsync(fd) == 0;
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
