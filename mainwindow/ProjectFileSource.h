#pragma once

// A project file opened for reading. Only a regular file is one: it is opened without
// waiting and looked at before anything is read, so that a FIFO of that name is refused at
// once instead of holding the program until someone writes into it, and a folder or a
// device is refused instead of being read as a file of whatever size it claims.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <streambuf>
#include <system_error>
#include <vector>

namespace quilora {

class ProjectFileSource {
public:
    enum class State { Open, CannotOpen, NotAFile };

    explicit ProjectFileSource(const std::filesystem::path &file);
    ~ProjectFileSource();
    ProjectFileSource(const ProjectFileSource &) = delete;
    ProjectFileSource &operator=(const ProjectFileSource &) = delete;

    State state() const { return state_; }
    // Why the file could not be opened (CannotOpen).
    std::error_code error() const { return error_; }
    // The file's size as it was opened.
    std::uintmax_t size() const { return size_; }

    // The whole file, read from its first byte when it holds at most `limit` bytes; nothing
    // when it is larger or cannot be read.
    std::optional<std::vector<std::byte>> readWhole(std::uintmax_t limit);

    // Whether the file begins with a zlib header (RFC 1950: deflate, a window of at most
    // 32 KB, check bits that make the first two bytes a multiple of 31, no preset
    // dictionary): then it was meant to be a project file.
    bool startsAsZlibStream();

    // The file from its first byte; a read error sets the stream bad.
    std::istream &stream();

private:
    class Reader;

    int descriptor_ = -1;
    State state_ = State::CannotOpen;
    std::error_code error_;
    std::uintmax_t size_ = 0;
    std::unique_ptr<Reader> reader_;
    std::unique_ptr<std::istream> stream_;
};

} // namespace quilora
