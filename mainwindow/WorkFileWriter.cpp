#include "WorkFileWriter.h"

#include "FileFault.h"
#include "WorkFileCalls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <utility>

namespace quilora {

namespace {

// The image goes out in blocks this large: few system calls, and whoever waits for its
// first bytes (the slot the window stores first) waits for one block at most.
constexpr std::size_t block = std::size_t{1} << 20;

std::error_code errnoCode(int error)
{
    return {error, std::generic_category()};
}

// Locks the work file against the writers of other programs (and other writers of this one)
// until the descriptor is closed, so that two calculators that save or open at the same time
// write one after the other, and the file ends as one whole image. The lock is taken on a
// file of its own beside the work file, never removed: the work file itself may be removed
// under the lock, and the data folder is what the update program locks. The system lets the
// lock go with the program, also with one that crashed. -1 where the lock file cannot be
// opened; the work file's own open then tells why.
int lockWorkFile(const std::filesystem::path &file)
{
    std::filesystem::path lockFile = file;
    lockFile += ".lock";
    const int descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return -1;
    while (::flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
    }
    return descriptor;
}

void closeIfOpen(int descriptor)
{
    if (descriptor >= 0)
        ::close(descriptor);
}

// An open descriptor, closed when it goes out of scope unless released: a leaked lock of
// the work file would hold every later writer.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() { closeIfOpen(descriptor_); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return descriptor_; }
    int release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

// Makes the disk hold `size` bytes for the file at once. File systems without fallocate
// say so (EOPNOTSUPP, ENOSYS, or EINVAL from some); the image is then written without room
// ahead, and a full disk shows as its blocks are written.
std::error_code reserveRoom(int descriptor, std::size_t size)
{
    if (size == 0)
        return {};
    while (workFileCalls().fallocate(descriptor, 0, 0, static_cast<off_t>(size)) != 0) {
        switch (errno) {
        case EINTR:
            continue;
        case EOPNOTSUPP:
        case ENOSYS:
        case EINVAL:
            return {};
        default:
            return lastSystemError();
        }
    }
    return {};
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
    Descriptor workFileLock(lockWorkFile(file));
    Descriptor opened(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (opened.get() < 0)
        return lastSystemError();
    if (const std::error_code cause = reserveRoom(opened.get(), image.size())) {
        ::close(opened.release());
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return cause;
    }
    file_ = file;
    image_ = image;
    written_ = 0;
    error_.clear();
    const int descriptor = opened.release();
    try {
        thread_ =
            std::thread([this, descriptor, lock = workFileLock.get()] { write(descriptor, lock); });
        workFileLock.release();
    } catch (const std::system_error &) {
        // No thread to be had: the window waits for the whole write instead.
        write(descriptor, workFileLock.release());
    }
    return {};
}

std::error_code WorkFileWriter::writeImage(int descriptor)
{
    std::size_t done = 0;
    while (done < image_.size()) {
        const std::size_t size = std::min(block, image_.size() - done);
        const ssize_t count = workFileCalls().pwrite(descriptor, image_.data() + done, size,
                                                     static_cast<off_t>(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return count < 0 ? lastSystemError() : errnoCode(EIO);
        done += static_cast<std::size_t>(count);
        const std::lock_guard lock(progressGuard_);
        written_ = done;
        progressed_.notify_all();
    }
    if (::ftruncate(descriptor, static_cast<off_t>(done)) != 0)
        return lastSystemError();
    return {};
}

void WorkFileWriter::write(int descriptor, int workFileLock)
{
    // Whatever stops the write is a failed write, told by finish: nothing thrown here may
    // end the program.
    std::error_code error;
    try {
        error = writeImage(descriptor);
    } catch (const std::system_error &thrown) {
        error = thrown.code();
    } catch (const std::bad_alloc &) {
        error = errnoCode(ENOMEM);
    } catch (...) {
        error = errnoCode(EIO);
    }
    if (::close(descriptor) != 0 && !error)
        error = lastSystemError();
    // A partial work file goes while it is still locked: another program's whole one,
    // written after it, stays.
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
    }
    closeIfOpen(workFileLock);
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
    if (thread_.joinable())
        thread_.join();
    return error_;
}

} // namespace quilora
