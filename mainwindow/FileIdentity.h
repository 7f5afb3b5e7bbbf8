#pragma once

// Whether a name still leads to the file a program has open: another program may remove or
// replace a file between its open and its use.

#include <sys/stat.h>

#include <filesystem>

namespace quilora {

bool sameFile(const struct stat &a, const struct stat &b);

// Whether `path` itself, not a link there, names the file open at `descriptor`.
bool namesOpenFile(const std::filesystem::path &path, int descriptor);

} // namespace quilora
