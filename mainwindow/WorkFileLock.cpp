#include "WorkFileLock.h"

#include "WorkFileCalls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace quilora {

namespace {

// How often a waiting writer looks whether the lock is free: a write of a whole project
// takes far longer.
constexpr std::chrono::milliseconds lookAgain{10};

} // namespace

WorkFileLock::WorkFileLock(const std::filesystem::path &workFile)
{
    std::filesystem::path lockFile = workFile;
    lockFile += ".lock";
    // Never waits at the open, also where something other than a file has that name.
    descriptor_ =
        ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
}

WorkFileLock::~WorkFileLock()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool WorkFileLock::tryTake()
{
    if (descriptor_ < 0 || held_)
        return held_;
    int result = 0;
    while ((result = ::flock(descriptor_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    held_ = result == 0;
    return held_;
}

std::error_code WorkFileLock::take()
{
    if (descriptor_ < 0)
        return {};
    // A lock held past the bound belongs to a writer that hangs: the window is not to wait
    // for it.
    const auto deadline = std::chrono::steady_clock::now() + workFileCalls().lockWait;
    while (!tryTake()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return {EBUSY, std::generic_category()};
        std::this_thread::sleep_for(lookAgain);
    }
    return {};
}

} // namespace quilora
