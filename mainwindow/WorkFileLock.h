#pragma once

// The lock through which the writers of the work file take turns, of this program and of
// other calculators on the same data folder.

#include <filesystem>
#include <system_error>

namespace quilora {

// A lock on a file of its own beside the work file ("Workfile.tmp.lock"), never removed:
// the work file itself may be removed under the lock, and the data folder is what the update
// program locks. The system lets the lock go with the program, also with one that crashed.
class WorkFileLock {
public:
    explicit WorkFileLock(const std::filesystem::path &workFile);
    // Lets the lock go.
    ~WorkFileLock();
    WorkFileLock(const WorkFileLock &) = delete;
    WorkFileLock &operator=(const WorkFileLock &) = delete;

    // Takes the lock where nobody holds it; never waits.
    bool tryTake();
    // Takes the lock, waiting at most workFileCalls().lockWait for another writer to let it
    // go; EBUSY when it did not. A lock file that cannot be opened locks nothing: the work
    // file's own open then tells why.
    std::error_code take();
    bool held() const { return held_; }
    // False where the lock file cannot be opened: such a lock is never held, and take()
    // returns at once.
    bool lockable() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
    bool held_ = false;
};

} // namespace quilora
