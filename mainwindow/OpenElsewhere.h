#pragma once

// Whether any process has a file open, as far as this user may see the processes' open
// files.

#include <sys/stat.h>

namespace quilora {

// True when a process holds the file `file` (as fstat or lstat describes it) open through a
// descriptor other than this process's `ownDescriptor`, and also when the processes' open
// files cannot be looked at: a file is only taken for unused where that can be seen.
bool openElsewhere(const struct stat &file, int ownDescriptor);

} // namespace quilora
