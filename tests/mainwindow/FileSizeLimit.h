#pragma once

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace quilora::testing {

// Makes every write beyond `bytes` fail, as a full disk does, while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &former_);
        formerHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = former_;
        limited.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &former_);
        std::signal(SIGXFSZ, formerHandler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit former_{};
    void (*formerHandler_)(int) = nullptr;
};

} // namespace quilora::testing
