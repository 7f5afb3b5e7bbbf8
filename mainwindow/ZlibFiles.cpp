#include "ZlibFiles.h"

#include "AtomicFile.h"
#include "FileFault.h"

#include <zlib.h>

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

} // namespace

ZlibStatus deflateStream(std::istream &in, const ByteSink &out)
{
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK)
        return ZlibStatus::CannotWrite;
    std::vector<char> input(inputBlock);
    std::vector<char> output(deflateBlock);
    ZlibStatus status = ZlibStatus::Ok;
    int flush = Z_NO_FLUSH;
    while (status == ZlibStatus::Ok && flush != Z_FINISH) {
        const std::optional<std::size_t> count = readBlock(in, input);
        if (!count) {
            status = ZlibStatus::CannotRead;
            break;
        }
        flush = in.eof() ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = bytef(input.data());
        stream.avail_in = static_cast<uInt>(*count);
        do {
            stream.next_out = bytef(output.data());
            stream.avail_out = static_cast<uInt>(output.size());
            deflate(&stream, flush);
            if (!out(produced(output.data(), output.size(), stream.avail_out))) {
                status = ZlibStatus::CannotWrite;
                break;
            }
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return status;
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
            const std::optional<std::size_t> count = readBlock(in, input);
            if (!count) {
                status = ZlibStatus::CannotRead;
                break;
            }
            if (*count == 0) {
                status = ZlibStatus::Damaged; // the stream breaks off before its end
                break;
            }
            stream.next_in = bytef(input.data());
            stream.avail_in = static_cast<uInt>(*count);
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
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return reason.failed(ZlibStatus::CannotRead);
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    if (!file)
        return reason.failed(ZlibStatus::CannotWrite);
    std::error_code writeError;
    const ZlibStatus status = inflateStream(
        in,
        [&](std::span<const std::byte> block) {
            file.write(reinterpret_cast<const char *>(block.data()),
                       static_cast<std::streamsize>(block.size()));
            if (!file)
                writeError = lastSystemError();
            return static_cast<bool>(file);
        },
        limit);
    if (status == ZlibStatus::CannotRead)
        return reason.failed(status);
    file.close();
    if (!file && !writeError)
        writeError = lastSystemError();
    if (status == ZlibStatus::CannotWrite || (status == ZlibStatus::Ok && !file))
        return reason.failed(ZlibStatus::CannotWrite, writeError);
    return status;
}

} // namespace quilora
