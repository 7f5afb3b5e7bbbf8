#include "WorkFileWriter.h"

#include "FileFault.h"
#include "FileIdentity.h"
#include "WorkFileCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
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

// Opens the work file for writing, created where it is missing. The open never waits, and
// only a plain file is written: a FIFO, device or link of that name is no work file. -1 with
// the reason where it fails.
int openWorkFile(const std::filesystem::path &file, std::error_code &error)
{
    Descriptor opened(::open(
        file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644));
    struct stat kind {};
    if (opened.get() < 0 || ::fstat(opened.get(), &kind) != 0) {
        error = lastSystemError();
        return -1;
    }
    if (!S_ISREG(kind.st_mode)) {
        error = errnoCode(EINVAL);
        return -1;
    }
    return opened.release();
}

// How often a writer opens the work file anew where its name leads elsewhere once it holds
// the lock: writers of this program change the name only under the lock, so one reopen is
// enough unless some other program keeps changing it.
constexpr int reopenings = 3;

// Once the lock is held: makes `descriptor` the file that the work file's name leads to. A
// writer that waited for the lock opened the file before, and the lock's holder may have
// removed or replaced it meanwhile; written into, that file would be lost.
std::error_code openNamedFile(const std::filesystem::path &file, int &descriptor)
{
    for (int attempt = 0; attempt < reopenings && !namesOpenFile(file, descriptor); ++attempt) {
        std::error_code error;
        const int reopened = openWorkFile(file, error);
        if (reopened < 0)
            return error;
        ::close(descriptor);
        descriptor = reopened;
    }
    return namesOpenFile(file, descriptor) ? std::error_code{} : errnoCode(ESTALE);
}

} // namespace

WorkFileWriter::~WorkFileWriter()
{
    finish();
}

std::error_code WorkFileWriter::start(const std::filesystem::path &file,
                                      std::span<const std::byte> image,
                                      std::unique_ptr<WorkFileLock> lock)
{
    finish();
    lock_ = lock ? std::move(lock) : std::make_unique<WorkFileLock>(file);
    const bool locked = lock_->tryTake();
    std::error_code refused;
    Descriptor opened(openWorkFile(file, refused));
    if (opened.get() < 0) {
        lock_.reset();
        return refused;
    }
    if (locked) {
        if (const std::error_code cause = reserveRoom(opened.get(), image.size())) {
            ::close(opened.release());
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
            lock_.reset();
            return cause;
        }
    }
    file_ = file;
    image_ = image;
    written_ = 0;
    error_.clear();
    const int descriptor = opened.release();
    try {
        thread_ = std::thread([this, descriptor, locked] { write(descriptor, locked); });
    } catch (const std::system_error &) {
        // No thread to be had: the window waits for the whole write instead.
        write(descriptor, locked);
    }
    return {};
}

void WorkFileWriter::startRemoving(const std::filesystem::path &file,
                                   std::unique_ptr<WorkFileLock> lock)
{
    finish();
    lock_ = lock ? std::move(lock) : std::make_unique<WorkFileLock>(file);
    file_ = file;
    image_ = {};
    written_ = 0;
    error_.clear();
    const auto remove = [this] {
        if (!lock_->take()) {
            std::error_code ignored;
            std::filesystem::remove(file_, ignored);
        }
        stopped({});
    };
    try {
        thread_ = std::thread(remove);
    } catch (const std::system_error &) {
        remove();
    }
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

void WorkFileWriter::write(int descriptor, bool roomTaken)
{
    // Whatever stops the write is a failed write, told by finish: nothing thrown here may
    // end the program.
    std::error_code error;
    // Whether the file the name leads to is this writer's to remove where the write fails:
    // only while the lock is held, and only once it is the file written.
    bool ours = roomTaken;
    try {
        if (!roomTaken) {
            error = lock_->take();
            if (!error)
                error = openNamedFile(file_, descriptor);
            ours = !error;
            if (!error)
                error = reserveRoom(descriptor, image_.size());
        }
        if (!error)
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
    // written after it, stays. Without the lock the file is another writer's.
    if (error && ours) {
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
    }
    stopped(error);
}

void WorkFileWriter::stopped(std::error_code error)
{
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

std::error_code WorkFileWriter::awaitImage()
{
    if (thread_.joinable())
        thread_.join();
    return error_;
}

void WorkFileWriter::discard()
{
    awaitImage();
    if (lock_ && lock_->held()) {
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
    }
    lock_.reset();
}

std::error_code WorkFileWriter::finish()
{
    const std::error_code error = awaitImage();
    lock_.reset();
    return error;
}

} // namespace quilora
