#include "ZlibFiles.h"

#include "AtomicFile.h"
#include "FileFault.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <istream>
#include <optional>
#include <vector>

namespace quilora {

namespace {

constexpr std::size_t inputBlock = 256 * 1024;
constexpr std::size_t deflateBlock = 256 * 1024;
constexpr std::size_t inflateBlock = 4096;
// Unpacked output goes on to the work file in blocks this large: few system calls.
constexpr std::size_t sinkBlock = 1024 * 1024;

// Fills `buffer` from `in`; the number of bytes read, or nothing on a read error.
std::optional<std::size_t> readBlock(std::istream &in, std::vector<char> &buffer)
{
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (in.bad())
        return std::nullopt;
    return static_cast<std::size_t>(in.gcount());
}

Bytef *bytef(char *bytes)
{
    return reinterpret_cast<Bytef *>(bytes);
}

std::span<const std::byte> produced(const char *block, std::size_t blockSize, uInt availableOut)
{
    return {reinterpret_cast<const std::byte *>(block), blockSize - availableOut};
}

// Hands the reason of a failed file operation to the caller that asked for it.
class SystemCause {
public:
    explicit SystemCause(std::error_code *cause) : cause_(cause)
    {
        if (cause_)
            cause_->clear();
    }
    // The status of a failure whose reason is `error`, by default that of the last call.
    ZlibStatus failed(ZlibStatus status, std::error_code error = lastSystemError()) const
    {
        if (cause_)
            *cause_ = error;
        return status;
    }

private:
    std::error_code *cause_;
};

// One zlib stream at the highest level; the input may come in pieces.
class Deflater {
public:
    Deflater() : open_(deflateInit(&stream_, Z_BEST_COMPRESSION) == Z_OK), output_(deflateBlock) {}
    ~Deflater()
    {
        if (open_)
            deflateEnd(&stream_);
    }
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;

    bool isOpen() const { return open_; }

    // Packs the next piece of input; `last` ends the stream. False when `out` refuses a block.
    bool pack(std::span<const std::byte> input, bool last, const ByteSink &out)
    {
        // zlib counts in 32 bits: a larger piece goes in slices, which gives the same stream.
        constexpr std::size_t slice = std::size_t{1} << 30;
        do {
            const std::size_t size = std::min(input.size(), slice);
            const int flush = last && size == input.size() ? Z_FINISH : Z_NO_FLUSH;
            stream_.next_in = reinterpret_cast<Bytef *>(const_cast<std::byte *>(input.data()));
            stream_.avail_in = static_cast<uInt>(size);
            do {
                stream_.next_out = bytef(output_.data());
                stream_.avail_out = static_cast<uInt>(output_.size());
                deflate(&stream_, flush);
                if (!out(produced(output_.data(), output_.size(), stream_.avail_out)))
                    return false;
            } while (stream_.avail_out == 0);
            input = input.subspan(size);
        } while (!input.empty());
        return true;
    }

private:
    z_stream stream_{};
    bool open_;
    std::vector<char> output_;
};

// Gives the inflater the next block of the file; a file that ends before the stream does
// is damaged.
ZlibStatus refillInput(z_stream &stream, std::istream &in, std::vector<char> &input)
{
    const std::optional<std::size_t> count = readBlock(in, input);
    if (!count)
        return ZlibStatus::CannotRead;
    if (*count == 0)
        return ZlibStatus::Damaged;
    stream.next_in = bytef(input.data());
    stream.avail_in = static_cast<uInt>(*count);
    return ZlibStatus::Ok;
}

} // namespace

ZlibStatus deflateStream(std::istream &in, const ByteSink &out)
{
    Deflater deflater;
    if (!deflater.isOpen())
        return ZlibStatus::CannotWrite;
    std::vector<char> input(inputBlock);
    bool last = false;
    while (!last) {
        const std::optional<std::size_t> count = readBlock(in, input);
        if (!count)
            return ZlibStatus::CannotRead;
        last = in.eof();
        if (!deflater.pack({reinterpret_cast<const std::byte *>(input.data()), *count}, last, out))
            return ZlibStatus::CannotWrite;
    }
    return ZlibStatus::Ok;
}

ZlibStatus deflateBytes(std::span<const std::byte> bytes, const ByteSink &out)
{
    Deflater deflater;
    if (!deflater.isOpen() || !deflater.pack(bytes, true, out))
        return ZlibStatus::CannotWrite;
    return ZlibStatus::Ok;
}

ZlibStatus inflateStream(std::istream &in, const ByteSink &out, std::uintmax_t limit)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return ZlibStatus::CannotRead;
    std::vector<char> input(inputBlock);
    std::array<char, inflateBlock> output{};
    std::uintmax_t total = 0;
    ZlibStatus status = ZlibStatus::Ok;
    bool finished = false;
    while (status == ZlibStatus::Ok && !finished) {
        if (stream.avail_in == 0) {
            status = refillInput(stream, in, input);
            if (status != ZlibStatus::Ok)
                break;
        }
        stream.next_out = bytef(output.data());
        stream.avail_out = static_cast<uInt>(output.size());
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
            status = ZlibStatus::Damaged;
            break;
        }
        finished = result == Z_STREAM_END;
        const std::span<const std::byte> block =
            produced(output.data(), output.size(), stream.avail_out);
        total += block.size();
        if (total > limit)
            status = ZlibStatus::TooLarge;
        else if (!out(block))
            status = ZlibStatus::CannotWrite;
    }
    inflateEnd(&stream);
    return status;
}

ZlibStatus inflateInto(std::istream &in, std::span<std::byte> target, std::size_t &unpacked,
                       const ByteSink &out)
{
    unpacked = 0;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return ZlibStatus::CannotRead;
    std::vector<char> input(inputBlock);
    std::size_t handedOut = 0;
    ZlibStatus status = ZlibStatus::Ok;
    bool finished = false;
    while (status == ZlibStatus::Ok && !finished) {
        if (stream.avail_in == 0) {
            status = refillInput(stream, in, input);
            if (status != ZlibStatus::Ok)
                break;
        }
        // Once the target is full, one more byte of output shows the stream is too long.
        std::byte spill{};
        const std::size_t room = std::min(target.size() - unpacked, sinkBlock);
        stream.next_out = reinterpret_cast<Bytef *>(room > 0 ? target.data() + unpacked : &spill);
        stream.avail_out = static_cast<uInt>(room > 0 ? room : 1);
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
            status = ZlibStatus::Damaged;
            break;
        }
        finished = result == Z_STREAM_END;
        if (room == 0) {
            if (stream.avail_out == 0)
                status = ZlibStatus::TooLarge;
            continue;
        }
        unpacked += room - stream.avail_out;
        if (finished || unpacked == target.size() || unpacked - handedOut >= sinkBlock) {
            if (!out(target.subspan(handedOut, unpacked - handedOut)))
                status = ZlibStatus::CannotWrite;
            handedOut = unpacked;
        }
    }
    inflateEnd(&stream);
    return status;
}

ZlibStatus Compress(const std::filesystem::path &source, const std::filesystem::path &target,
                    std::error_code *cause)
{
    SystemCause reason(cause);
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return reason.failed(ZlibStatus::CannotRead);
    AtomicFile file(target);
    if (!file.isOpen())
        return reason.failed(ZlibStatus::CannotWrite, file.error());
    const ZlibStatus status =
        deflateStream(in, [&](std::span<const std::byte> block) { return file.write(block); });
    if (status == ZlibStatus::CannotRead)
        return reason.failed(status);
    if (status != ZlibStatus::Ok || !file.commit())
        return reason.failed(ZlibStatus::CannotWrite, file.error());
    return ZlibStatus::Ok;
}

ZlibStatus Decompress(const std::filesystem::path &source, const std::filesystem::path &target,
                      std::uintmax_t limit, std::error_code *cause)
{
    SystemCause reason(cause);
    std::ifstream packed(source, std::ios::binary);
    if (!packed)
        return reason.failed(ZlibStatus::CannotRead);
    std::vector<std::byte> bytes;
    const ZlibStatus status = inflateStream(
        packed,
        [&](std::span<const std::byte> block) {
            bytes.insert(bytes.end(), block.begin(), block.end());
            return true;
        },
        limit);
    if (status == ZlibStatus::CannotRead)
        return reason.failed(status);
    if (status != ZlibStatus::Ok)
        return status;
    AtomicFile file(target);
    if (!file.write(bytes) || !file.commit())
        return reason.failed(ZlibStatus::CannotWrite, file.error());
    return ZlibStatus::Ok;
}

} // namespace quilora
