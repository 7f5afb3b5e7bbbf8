#pragma once

#include <QString>

namespace quilora::dbupdate {

// Keeps a second update program off the data folder while one runs: a double click starts
// two, and two swapping the same files under each other leave neither finished. The lock is
// on the data folder itself, so no file of its own is ever left behind, and the system drops
// it when the program ends, however it ends.
class UpdateLock {
public:
    explicit UpdateLock(const QString &dataFolder);
    ~UpdateLock();
    UpdateLock(const UpdateLock &) = delete;
    UpdateLock &operator=(const UpdateLock &) = delete;

    // Whether this program holds the lock: no other update program runs on the folder.
    bool held() const { return held_; }

private:
    int folder_ = -1;
    bool held_ = false;
};

} // namespace quilora::dbupdate
