#pragma once

// The work file of an opened project, written by a thread of its own from the project in
// memory, so that the window fills in while it is written.

#include "WorkFileLock.h"

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <system_error>
#include <thread>

namespace quilora {

class WorkFileWriter {
public:
    // Nothing being written.
    WorkFileWriter() = default;
    // Waits for the write (see finish).
    ~WorkFileWriter();
    WorkFileWriter(const WorkFileWriter &) = delete;
    WorkFileWriter &operator=(const WorkFileWriter &) = delete;
    WorkFileWriter(WorkFileWriter &&) = delete;
    WorkFileWriter &operator=(WorkFileWriter &&) = delete;

    // Opens `file` for writing, created where it is missing and not emptied first. Then,
    // once no other writer, of this program or another, writes the same work file (see
    // WorkFileLock), makes the disk hold room for `image` where the file system can, writes
    // `image` over the file from its first byte and cuts the file to its length, in a
    // second thread. Where the lock is free at once, the room is taken here, so that a
    // missing folder, a missing permission or a full disk show here rather than halfway
    // through; where another writer holds it, the second thread waits for it, so the window
    // does not. The bytes of `image` are not to change until that thread has written them
    // (see awaitWritten). Once it holds the lock, the writer writes the file the name then
    // leads to, opened anew where the lock's former holder removed or replaced the one opened
    // here. Only a plain file is opened, and the open never waits. The reason where the file
    // cannot be opened or the room not be had; nothing is written then. `lock`, where given,
    // is the work file's lock to use, already held by the caller where it could be had.
    std::error_code start(const std::filesystem::path &file, std::span<const std::byte> image,
                          std::unique_ptr<WorkFileLock> lock = nullptr);

    // Removes `file` in a second thread once no other writer writes it: the work file of a
    // failed open is stale, but another calculator's work file on its way is not this
    // program's to remove. Nothing is removed where the lock stays held past its bound.
    // `lock` as for start.
    void startRemoving(const std::filesystem::path &file,
                       std::unique_ptr<WorkFileLock> lock = nullptr);

    // Returns once the first `end` bytes of the image are on their way into the file, or the
    // write has stopped.
    void awaitWritten(std::size_t end);

    // Waits for the whole write; the reason where it failed (also where the writing thread
    // met an exception, or the lock stayed held), a partial work file then removed, as
    // nothing may take it for a project. The work file stays locked until finish or discard.
    std::error_code awaitImage();
    // After awaitImage: removes the work file this writer wrote, whose project was not
    // saved after all, while no other writer may have written it meanwhile.
    void discard();

    // awaitImage, then lets the work file's lock go.
    std::error_code finish();

private:
    // Runs in the writing thread: waits for the lock unless it is held (then writes the file
    // the name leads to), takes the room unless that is done, writes the image and closes the
    // file.
    void write(int descriptor, bool roomTaken);
    std::error_code writeImage(int descriptor);
    // The end of the writing thread's work, with its outcome.
    void stopped(std::error_code error);

    std::filesystem::path file_;
    std::span<const std::byte> image_;
    std::unique_ptr<WorkFileLock> lock_; // touched by the writing thread only while it runs
    std::mutex progressGuard_;
    std::condition_variable progressed_;
    std::size_t written_ = 0; // guarded; the image's size once the write has stopped
    std::error_code error_;   // set by the writing thread before it ends
    std::thread thread_;
};

} // namespace quilora
