#pragma once

// The system calls through which the work file is written, and how long a writer waits for
// another's lock. Tests put others in their place to have the system answer as file systems
// and failures do that the test machine lacks.

#include <sys/types.h>

#include <chrono>
#include <cstddef>

namespace quilora {

// How long a writer waits for another's lock: another calculator writes a whole project in a
// few seconds even on a slow network folder.
inline constexpr std::chrono::milliseconds workFileLockWait = std::chrono::seconds(30);

struct WorkFileCalls {
    int (*fallocate)(int descriptor, int mode, off_t offset, off_t length);
    ssize_t (*pwrite)(int descriptor, const void *bytes, std::size_t count, off_t offset);
    std::chrono::milliseconds lockWait;
};

// The calls in use: the system's, unless replaced.
const WorkFileCalls &workFileCalls();

// Puts `calls` in place (nullptr: the system's again) and returns the ones it replaces,
// nullptr for the system's. Only while no work file is being written.
const WorkFileCalls *replaceWorkFileCalls(const WorkFileCalls *calls);

} // namespace quilora
