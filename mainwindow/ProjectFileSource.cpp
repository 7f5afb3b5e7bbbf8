#include "ProjectFileSource.h"

#include "FileFault.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace quilora {

namespace {

// Reads `size` bytes at `offset` into `into`; the number read, short only at the file's end,
// or nothing on a read error.
std::optional<std::size_t> readAt(int descriptor, std::byte *into, std::size_t size,
                                  std::uintmax_t offset)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count =
            ::pread(descriptor, into + done, size - done, static_cast<off_t>(offset + done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    return done;
}

} // namespace

// The file as a stream, read block by block from its descriptor.
class ProjectFileSource::Reader : public std::streambuf {
public:
    explicit Reader(int descriptor) : descriptor_(descriptor) {}

protected:
    int_type underflow() override
    {
        const std::optional<std::size_t> count =
            readAt(descriptor_, buffer_.data(), buffer_.size(), offset_);
        // Thrown out of here, the stream turns bad: a read error, not the file's end.
        if (!count)
            throw std::system_error(lastSystemError());
        if (*count == 0)
            return traits_type::eof();
        offset_ += *count;
        char *begin = reinterpret_cast<char *>(buffer_.data());
        setg(begin, begin, begin + *count);
        return traits_type::to_int_type(*begin);
    }

private:
    int descriptor_;
    std::uintmax_t offset_ = 0;
    std::array<std::byte, 256 * 1024> buffer_{};
};

ProjectFileSource::ProjectFileSource(const std::filesystem::path &file)
{
    // Without waiting: opening a FIFO for reading would wait for a writer.
    descriptor_ = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (descriptor_ < 0 || ::fstat(descriptor_, &status) != 0) {
        error_ = lastSystemError();
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        state_ = State::NotAFile;
        return;
    }
    const int flags = ::fcntl(descriptor_, F_GETFL);
    if (flags < 0 || ::fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        error_ = lastSystemError();
        return;
    }
    state_ = State::Open;
    size_ = static_cast<std::uintmax_t>(status.st_size);
}

ProjectFileSource::~ProjectFileSource()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

std::optional<std::vector<std::byte>> ProjectFileSource::readWhole(std::uintmax_t limit)
{
    if (state_ != State::Open || size_ > limit)
        return std::nullopt;
    std::vector<std::byte> bytes(static_cast<std::size_t>(size_));
    const std::optional<std::size_t> count = readAt(descriptor_, bytes.data(), bytes.size(), 0);
    if (!count)
        return std::nullopt;
    // A file that shrank meanwhile ends earlier.
    bytes.resize(*count);
    return bytes;
}

bool ProjectFileSource::startsAsZlibStream()
{
    std::array<std::byte, 2> header{};
    if (state_ != State::Open ||
        readAt(descriptor_, header.data(), header.size(), 0) != header.size())
        return false;
    const auto cmf = std::to_integer<unsigned>(header[0]);
    const auto flg = std::to_integer<unsigned>(header[1]);
    return (cmf & 0x0F) == 8 && (cmf >> 4) <= 7 && (cmf * 256 + flg) % 31 == 0 && (flg & 0x20) == 0;
}

std::istream &ProjectFileSource::stream()
{
    reader_ = std::make_unique<Reader>(descriptor_);
    stream_ = std::make_unique<std::istream>(reader_.get());
    if (state_ != State::Open)
        stream_->setstate(std::ios::badbit);
    return *stream_;
}

} // namespace quilora
