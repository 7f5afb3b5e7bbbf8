#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace quilora::testing {

// A file that another process holds open for writing, without any lock, while this lives: as a
// copy or sync tool holds its temporary file.
class HeldOpenElsewhere {
public:
    explicit HeldOpenElsewhere(const std::filesystem::path &file)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        child_ = ::fork();
        if (child_ == 0) {
            // Only calls a forked child of a process with threads may make.
            ::close(ready[0]);
            const int held = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            const char opened = held >= 0 ? 1 : 0;
            if (::write(ready[1], &opened, 1) != 1)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char opened = 0;
        held_ = child_ > 0 && ::read(ready[0], &opened, 1) == 1 && opened == 1;
        ::close(ready[0]);
    }
    ~HeldOpenElsewhere()
    {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
    }
    HeldOpenElsewhere(const HeldOpenElsewhere &) = delete;
    HeldOpenElsewhere &operator=(const HeldOpenElsewhere &) = delete;

    bool held() const { return held_; }

private:
    pid_t child_ = -1;
    bool held_ = false;
};

} // namespace quilora::testing
