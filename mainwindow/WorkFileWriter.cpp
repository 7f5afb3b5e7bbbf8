#include "WorkFileWriter.h"

#include "FileFault.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace quilora {

namespace {

// The image goes out in blocks this large: few system calls, and whoever waits for its
// first bytes (the slot the window stores first) waits for one block at most.
constexpr std::size_t block = std::size_t{1} << 20;

std::error_code errnoCode(int error)
{
    return {error, std::generic_category()};
}

} // namespace

WorkFileWriter::~WorkFileWriter()
{
    finish();
}

std::error_code WorkFileWriter::start(const std::filesystem::path &file,
                                      std::span<const std::byte> image)
{
    finish();
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return lastSystemError();
    // Filesystems without fallocate get no room ahead; a full disk then shows in finish.
    const bool reserved =
        image.empty() || ::fallocate(descriptor, 0, 0, static_cast<off_t>(image.size())) == 0;
    if (!reserved && errno != EOPNOTSUPP) {
        const std::error_code cause = lastSystemError();
        ::close(descriptor);
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return cause;
    }
    file_ = file;
    image_ = image;
    written_ = 0;
    error_.clear();
    thread_ = std::thread([this, descriptor] { write(descriptor); });
    return {};
}

void WorkFileWriter::write(int descriptor)
{
    std::error_code error;
    std::size_t done = 0;
    while (done < image_.size() && !error) {
        const std::size_t size = std::min(block, image_.size() - done);
        const ssize_t count =
            ::pwrite(descriptor, image_.data() + done, size, static_cast<off_t>(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            error = count < 0 ? lastSystemError() : errnoCode(EIO);
            break;
        }
        done += static_cast<std::size_t>(count);
        const std::lock_guard lock(progressGuard_);
        written_ = done;
        progressed_.notify_all();
    }
    if (!error && ::ftruncate(descriptor, static_cast<off_t>(done)) != 0)
        error = lastSystemError();
    if (::close(descriptor) != 0 && !error)
        error = lastSystemError();
    const std::lock_guard lock(progressGuard_);
    error_ = error;
    written_ = image_.size();
    progressed_.notify_all();
}

void WorkFileWriter::awaitWritten(std::size_t end)
{
    std::unique_lock lock(progressGuard_);
    progressed_.wait(lock, [&] { return written_ >= std::min(end, image_.size()); });
}

std::error_code WorkFileWriter::finish()
{
    if (thread_.joinable()) {
        thread_.join();
        if (error_) {
            std::error_code ignored;
            std::filesystem::remove(file_, ignored);
        }
    }
    return error_;
}

} // namespace quilora
