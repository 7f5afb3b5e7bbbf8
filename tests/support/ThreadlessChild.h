#pragma once

#include <grp.h>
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
// "nobody", in nobody's group too: it reads only what others may read. (Kept in the
// superuser's group, it would be refused what the group may not read, even where others may.)
template <class Body> int statusOfThreadlessChild(Body body)
{
    const pid_t child = ::fork();
    if (child != 0) {
        int status = -1;
        if (child > 0 && ::waitpid(child, &status, 0) != child)
            status = -1;
        return status;
    }
    constexpr uid_t nobody = 65534;
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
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
