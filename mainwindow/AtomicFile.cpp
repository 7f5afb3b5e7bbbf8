#include "AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quilora {

namespace {

// A link to the project file stays a link: the file it points to is the one replaced.
std::filesystem::path linkTarget(const std::filesystem::path &target)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(target, error))
        return target;
    const std::filesystem::path real = std::filesystem::weakly_canonical(target, error);
    return error ? target : real;
}

// A replaced file keeps its permissions; a new one gets those of a plainly created file.
mode_t modeFor(const std::filesystem::path &target)
{
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A file the user may not write, or one marked read-only, is not replaced by the rename,
// which only needs the folder to be writable.
bool writeProtected(const std::filesystem::path &target)
{
    struct stat existing {};
    if (::stat(target.c_str(), &existing) != 0)
        return false;
    return (existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0;
}

// Makes the rename itself durable.
void syncFolder(const std::filesystem::path &folder)
{
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

AtomicFile::AtomicFile(const std::filesystem::path &target) : target_(linkTarget(target))
{
    if (writeProtected(target_)) {
        fail(EACCES);
        return;
    }
    const std::string pattern =
        (target_.parent_path() / ("." + target_.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    descriptor_ = ::mkstemp(name.data());
    if (descriptor_ < 0) {
        fail(errno);
        return;
    }
    temporary_ = name.data();
    ::fchmod(descriptor_, modeFor(target_));
}

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::write(std::span<const std::byte> bytes)
{
    if (descriptor_ < 0)
        return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that takes nothing without an error has met the end of the space.
            fail(written < 0 ? errno : ENOSPC);
            discard();
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

bool AtomicFile::commit()
{
    if (descriptor_ < 0)
        return false;
    const auto succeeded = [this](bool done) {
        if (!done)
            fail(errno);
        return done;
    };
    const bool flushed = succeeded(::fsync(descriptor_) == 0);
    const bool closed = succeeded(::close(descriptor_) == 0);
    descriptor_ = -1;
    if (!flushed || !closed || !succeeded(::rename(temporary_.c_str(), target_.c_str()) == 0)) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    syncFolder(target_.parent_path());
    return true;
}

// The first failure is the cause; later ones follow from it.
void AtomicFile::fail(int errorNumber)
{
    if (!error_)
        error_ = std::error_code(errorNumber, std::generic_category());
}

void AtomicFile::discard()
{
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

} // namespace quilora
