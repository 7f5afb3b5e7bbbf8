#include "AtomicFile.h"

#include "FileIdentity.h"
#include "OpenElsewhere.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/file.h>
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

// The temporary files of `target` are named "." + its name + "." + six letters or digits
// filled in by mkstemps + this ending, which no other program writes: copy and sync tools
// name theirs "." + name + "." + six characters alone.
constexpr std::string_view uniquePart = "XXXXXX";
constexpr std::string_view ownEnding = ".quilora-save";

std::string temporaryPrefix(const std::filesystem::path &target)
{
    return "." + target.filename().string() + ".";
}

bool isTemporaryOf(const std::string &name, const std::string &prefix)
{
    if (name.size() != prefix.size() + uniquePart.size() + ownEnding.size() ||
        !name.starts_with(prefix) || !name.ends_with(ownEnding))
        return false;
    const auto unique = name.begin() + static_cast<std::ptrdiff_t>(prefix.size());
    return std::all_of(unique, unique + static_cast<std::ptrdiff_t>(uniquePart.size()),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

// What a killed writer of this program leaves: a plain file of this user with one name,
// writable by someone (it has the project file's permissions, which a save needs writable).
bool mayBeLeftover(const struct stat &file)
{
    return S_ISREG(file.st_mode) && file.st_uid == ::geteuid() && file.st_nlink == 1 &&
           (file.st_mode & 0222) != 0;
}

// Removes `path` where it is a temporary file of this user that no writer holds and no
// process has open.
void removeIfAbandoned(const std::filesystem::path &path)
{
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0 || !mayBeLeftover(named))
        return;
    const int descriptor =
        ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return;
    struct stat open {};
    if (::fstat(descriptor, &open) == 0 && sameFile(open, named) && mayBeLeftover(open) &&
        ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && !openElsewhere(open, descriptor) &&
        namesOpenFile(path, descriptor))
        ::unlink(path.c_str());
    ::close(descriptor);
}

} // namespace

void clearKilledWrites(const std::filesystem::path &target)
{
    const std::filesystem::path real = linkTarget(target);
    const std::filesystem::path folder = real.parent_path().empty() ? "." : real.parent_path();
    const std::string prefix = temporaryPrefix(real);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (isTemporaryOf(entry->path().filename().string(), prefix))
            removeIfAbandoned(entry->path());
    }
}

AtomicFile::AtomicFile(const std::filesystem::path &target) : target_(linkTarget(target))
{
    if (writeProtected(target_)) {
        fail(EACCES);
        return;
    }
    clearKilledWrites(target_);
    const std::string pattern =
        (target_.parent_path() /
         (temporaryPrefix(target_) + std::string(uniquePart) + std::string(ownEnding)))
            .string();
    // The temporary file is held locked while it is written, so that no other writer takes
    // it for a killed one's; one removed as such before the lock was taken is left for a
    // fresh one.
    do {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        descriptor_ = ::mkstemps(name.data(), static_cast<int>(ownEnding.size()));
        if (descriptor_ < 0) {
            fail(errno);
            return;
        }
        temporary_ = name.data();
        ::flock(descriptor_, LOCK_EX);
    } while (!namesOpenFile(temporary_, descriptor_));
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
    // Renamed while still open and so locked: closed first, it would look like a killed
    // writer's to another writer of the same target.
    const bool flushed = succeeded(::fsync(descriptor_) == 0);
    const bool renamed = flushed && succeeded(::rename(temporary_.c_str(), target_.c_str()) == 0);
    if (!renamed) {
        discard();
        return false;
    }
    // The bytes are on the disk already.
    ::close(descriptor_);
    descriptor_ = -1;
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
    // Removed while still locked, so that no other writer removes a file of that name
    // meanwhile.
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

} // namespace quilora
