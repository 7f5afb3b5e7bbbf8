#include "WorkFileCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>

namespace quilora {

namespace {

constexpr WorkFileCalls systemCalls{::fallocate, ::pwrite, workFileLockWait};

std::atomic<const WorkFileCalls *> replacement{nullptr};

} // namespace

const WorkFileCalls &workFileCalls()
{
    const WorkFileCalls *calls = replacement.load();
    return calls ? *calls : systemCalls;
}

const WorkFileCalls *replaceWorkFileCalls(const WorkFileCalls *calls)
{
    return replacement.exchange(calls);
}

} // namespace quilora
