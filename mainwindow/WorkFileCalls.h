#pragma once

// The system calls through which the work file is written. Tests put others in their place
// to have the system answer as file systems and failures do that the test machine lacks.

#include <sys/types.h>

#include <cstddef>

namespace quilora {

struct WorkFileCalls {
    int (*fallocate)(int descriptor, int mode, off_t offset, off_t length);
    ssize_t (*pwrite)(int descriptor, const void *bytes, std::size_t count, off_t offset);
};

// The calls in use: the system's, unless replaced.
const WorkFileCalls &workFileCalls();

// Puts `calls` in place (nullptr: the system's again) and returns the ones it replaces,
// nullptr for the system's. Only while no work file is being written.
const WorkFileCalls *replaceWorkFileCalls(const WorkFileCalls *calls);

} // namespace quilora
