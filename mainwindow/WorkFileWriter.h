#pragma once

// The work file of an opened project, written by a thread of its own from the project in
// memory, so that the window fills in while it is written.

#include <condition_variable>
#include <cstddef>
#include <filesystem>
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

    // Waits until no other writer, of this program or another, writes the same work file
    // (see WorkFileWriter.cpp). Opens `file` for writing, created where it is
    // missing and not emptied first, and makes the disk hold room for `image` at once where
    // the file system can, so that a missing folder, a missing permission or a full disk
    // show here rather than halfway through. Then a second thread writes `image` over the
    // file from its first byte and cuts the file to its length. The bytes of `image` are not
    // to change until that thread has written them (see awaitWritten). The reason where the
    // file cannot be opened or the room not be had; nothing is written then.
    std::error_code start(const std::filesystem::path &file, std::span<const std::byte> image);

    // Returns once the first `end` bytes of the image are on their way into the file, or the
    // write has stopped.
    void awaitWritten(std::size_t end);

    // Waits for the whole write; the reason where it failed (also where the writing thread
    // met an exception), the work file then removed, as nothing may take a partial one for
    // a project.
    std::error_code finish();

private:
    // Runs in the writing thread: writes the image, closes the file and lets the work
    // file's lock go.
    void write(int descriptor, int workFileLock);
    std::error_code writeImage(int descriptor);

    std::filesystem::path file_;
    std::span<const std::byte> image_;
    std::mutex progressGuard_;
    std::condition_variable progressed_;
    std::size_t written_ = 0; // guarded; the image's size once the write has stopped
    std::error_code error_;   // set by the writing thread before it ends
    std::thread thread_;
};

} // namespace quilora
