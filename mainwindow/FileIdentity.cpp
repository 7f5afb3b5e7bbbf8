#include "FileIdentity.h"

namespace quilora {

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool namesOpenFile(const std::filesystem::path &path, int descriptor)
{
    struct stat named {
    }, open{};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(descriptor, &open) == 0 &&
           sameFile(named, open);
}

} // namespace quilora
