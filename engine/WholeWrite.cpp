#include "WholeWrite.h"

#include <unistd.h>

namespace quilora {

bool writeAll(int fd, const void *bytes, std::size_t size, off_t at)
{
    const auto *from = static_cast<const char *>(bytes);
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, from, size, at);
        if (written <= 0)
            return false;
        from += written;
        size -= static_cast<std::size_t>(written);
        at += written;
    }
    return true;
}

} // namespace quilora
