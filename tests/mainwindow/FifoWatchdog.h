#pragma once

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

namespace quilora::testing {

// Guards a test that must never wait at the FIFO `path`. Opening a FIFO without a writer is
// the one call that waits there, so the watchdog looks at what the process's threads are
// doing, not at a clock: a thread that sleeps in an open is released by opening the FIFO as
// a writer would, and the watchdog notes that it had to. The test then fails instead of
// hanging, however slowly the rest of it runs.
class FifoWatchdog {
public:
    explicit FifoWatchdog(std::string path) : path_(std::move(path)), thread_([this] { watch(); })
    {
    }
    ~FifoWatchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        stop_.notify_all();
        thread_.join();
    }
    FifoWatchdog(const FifoWatchdog &) = delete;
    FifoWatchdog &operator=(const FifoWatchdog &) = delete;

    // Whether a thread of the process waited in an open and had to be released.
    bool released() const
    {
        const std::lock_guard lock(mutex_);
        return released_;
    }

private:
    // Whether the thread `task` of this process sleeps in an open: its state is an
    // interruptible sleep (a FIFO's open waits so; a file system's own locks do not) and the
    // system call it is in is one of the opens.
    static bool sleepsInAnOpen(const std::filesystem::path &task)
    {
        std::ifstream stat(task / "stat");
        std::string line;
        std::getline(stat, line);
        const std::size_t nameEnd = line.rfind(')');
        if (nameEnd == std::string::npos || line.size() < nameEnd + 3 || line[nameEnd + 2] != 'S')
            return false;
        std::ifstream syscall(task / "syscall");
        long number = -1;
        if (!(syscall >> number))
            return false;
#ifdef SYS_open
        if (number == SYS_open)
            return true;
#endif
#ifdef SYS_openat2
        if (number == SYS_openat2)
            return true;
#endif
        return number == SYS_openat;
    }

    bool someThreadWaits() const
    {
        std::error_code error;
        for (const auto &task : std::filesystem::directory_iterator("/proc/self/task", error))
            if (sleepsInAnOpen(task.path()))
                return true;
        return false;
    }

    void watch()
    {
        std::unique_lock lock(mutex_);
        // Looked at every millisecond: how often only sets how soon a waiting open is freed.
        while (!stop_.wait_for(lock, std::chrono::milliseconds(1), [this] { return stopped_; })) {
            if (!someThreadWaits())
                continue;
            released_ = true;
            // Reading and writing, this open never waits; closing leaves the reader at the
            // end of the data.
            const int fifo = ::open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            if (fifo >= 0)
                ::close(fifo);
        }
    }

    const std::string path_;
    mutable std::mutex mutex_;
    std::condition_variable stop_;
    bool stopped_ = false;
    bool released_ = false;
    std::thread thread_;
};

} // namespace quilora::testing
