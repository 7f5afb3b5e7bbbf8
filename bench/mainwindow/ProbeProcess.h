#pragma once

// A probe program started as a process of its own, headless as the benchmarks run, its
// standard output read line by line while it runs.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char **environ;

namespace quilora::bench {

class ProbeProcess {
public:
    ProbeProcess(const char *program, std::vector<std::string> arguments = {})
    {
        int output[2];
        if (::pipe(output) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        std::vector<char *> argv{const_cast<char *>(program)};
        for (std::string &argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&child_, program, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(output[1]);
        if (spawned != 0) {
            ::close(output[0]);
            child_ = 0;
            return;
        }
        output_ = ::fdopen(output[0], "r");
    }
    ~ProbeProcess() { wait(); }
    ProbeProcess(const ProbeProcess &) = delete;
    ProbeProcess &operator=(const ProbeProcess &) = delete;

    // Its standard output; nullptr when it could not be started.
    FILE *output() const { return output_; }

    // Waits for its end: whether it ended of itself with status 0. `usage` receives what it
    // used.
    bool wait(rusage *usage = nullptr)
    {
        if (output_) {
            std::fclose(output_);
            output_ = nullptr;
        }
        if (child_ == 0)
            return exitedWell_;
        int status = 0;
        rusage used{};
        ::wait4(child_, &status, 0, &used);
        child_ = 0;
        if (usage)
            *usage = used;
        exitedWell_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return exitedWell_;
    }

private:
    pid_t child_ = 0;
    FILE *output_ = nullptr;
    bool exitedWell_ = false;
};

} // namespace quilora::bench
