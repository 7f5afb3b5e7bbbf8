#include "FileFault.h"

#include <cerrno>

namespace quilora {

std::error_code lastSystemError()
{
    return {errno, std::generic_category()};
}

FileFault fileFault(std::error_code error)
{
    if (!error)
        return FileFault::None;
    if (error.category() != std::generic_category() && error.category() != std::system_category())
        return FileFault::Other;
    switch (error.value()) {
    case EACCES:
    case EPERM:
    case EROFS:
        return FileFault::NoPermission;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // beyond the largest file the user may write
        return FileFault::DiskFull;
    case ENOENT:
    case ENOTDIR:
        return FileFault::Missing;
    default:
        return FileFault::Other;
    }
}

} // namespace quilora
