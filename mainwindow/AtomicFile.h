#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <system_error>

namespace quilora {

// Writes a file so that it is never seen half written: the bytes go to a temporary file
// in the target's folder, and commit() flushes them to the disk and renames the temporary
// file over the target. Until then the target keeps its former content; a writer that is
// destroyed without a commit removes its temporary file. A writer that is killed cannot:
// its temporary file stays until the next writer of the same target (or
// clearKilledWrites) removes it.
class AtomicFile {
public:
    explicit AtomicFile(const std::filesystem::path &target);
    ~AtomicFile();
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // False when the temporary file could not be created, or when the target exists and is
    // write-protected.
    bool isOpen() const { return descriptor_ >= 0; }
    bool write(std::span<const std::byte> bytes);
    // True when the target now holds everything written.
    bool commit();
    // Why the file could not be opened, written or committed (empty while nothing failed).
    std::error_code error() const { return error_; }

private:
    void discard();
    void fail(int errorNumber);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int descriptor_ = -1;
    std::error_code error_;
};

// Removes the temporary files that writers of `target` left when they were killed: files
// named "." + the target's name + "." + six letters or digits + ".quilora-save", in the
// target's folder, that are plain files of this user with no second name, and that no
// process has open (a writer holds its temporary file locked and open until it is renamed or
// removed; the system lets both go with a killed program). Anything else stays, files named
// as this program's writers named them before the ending was added among them: copy and
// sync tools write their temporary files under that name.
void clearKilledWrites(const std::filesystem::path &target);

} // namespace quilora
