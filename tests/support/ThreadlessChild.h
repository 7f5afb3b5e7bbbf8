#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <thread>

namespace quilora::testing {

// The exit code of a child that could not be kept from starting threads.
constexpr int threadsNotRefused = 100;

// Runs `body` in a child process whose user may start no further thread, so that every thread
// it asks for is refused, and gives the child's wait status; its exit code is what `body`
// returns. The superuser is never refused a thread, so a child of the superuser runs as
// "nobody": it reads only what others may read.
template <class Body> int statusOfThreadlessChild(Body body)
{
    const pid_t child = ::fork();
    if (child != 0) {
        int status = -1;
        if (child > 0 && ::waitpid(child, &status, 0) != child)
            status = -1;
        return status;
    }
    if (::geteuid() == 0 && ::setuid(65534) != 0)
        ::_exit(threadsNotRefused);
    const rlimit none{0, 0};
    if (::setrlimit(RLIMIT_NPROC, &none) != 0)
        ::_exit(threadsNotRefused);
    try {
        std::thread([] {}).join();
        ::_exit(threadsNotRefused);
    } catch (const std::system_error &) {
    }
    // No exit handlers: they belong to the parent.
    ::_exit(body());
}

} // namespace quilora::testing
