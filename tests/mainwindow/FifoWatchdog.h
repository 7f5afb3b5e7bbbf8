#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace quilora::testing {

// Guards a test that must never wait at the FIFO `path`: after `patience` it opens and
// closes the FIFO as a writer would, again and again until it is destroyed, which releases
// whoever waits there, and notes that it had to. The test then fails instead of hanging.
class FifoWatchdog {
public:
    explicit FifoWatchdog(std::string path,
                          std::chrono::milliseconds patience = std::chrono::seconds(5))
        : path_(std::move(path)), thread_([this, patience] { watch(patience); })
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

    // Whether the FIFO had to be released.
    bool released() const
    {
        const std::lock_guard lock(mutex_);
        return released_;
    }

private:
    void watch(std::chrono::milliseconds patience)
    {
        std::unique_lock lock(mutex_);
        std::chrono::milliseconds wait = patience;
        while (!stop_.wait_for(lock, wait, [this] { return stopped_; })) {
            released_ = true;
            // Reading and writing, the open never waits; closing leaves the reader at the
            // end of the data.
            const int fifo = ::open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            if (fifo >= 0)
                ::close(fifo);
            wait = std::chrono::milliseconds(100);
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
