#pragma once

// zlib streams (RFC 1950) of project files and pictures, written at the highest level.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>
#include <system_error>
#include <vector>

namespace quilora {

enum class ZlibStatus {
    Ok,
    CannotRead,  // the source cannot be opened or read
    CannotWrite, // the target cannot be created or written
    Damaged,     // not a zlib stream, or one that breaks off
    TooLarge,    // unpacks to more than the allowed number of bytes
};

// Receives the output block by block; false stops the stream as CannotWrite.
using ByteSink = std::function<bool(std::span<const std::byte>)>;

// The zlib stream of everything `in` holds, level 9, 32 KB window.
ZlibStatus deflateStream(std::istream &in, const ByteSink &out);

// The zlib stream of `bytes`, level 9, 32 KB window: the same stream as deflateStream
// gives for the same bytes.
ZlibStatus deflateBytes(std::span<const std::byte> bytes, const ByteSink &out);

// Unpacks the zlib stream at the start of `in` in blocks of 4,096 bytes; bytes after the
// stream's end are ignored. More than `limit` bytes of output stop it as TooLarge.
ZlibStatus inflateStream(std::istream &in, const ByteSink &out, std::uintmax_t limit);

// Unpacks the zlib stream at the start of `in` straight into `target`; `unpacked` receives
// the number of bytes. A stream that unpacks to more than `target` holds stops as TooLarge.
// `out` receives the same bytes, in blocks of about a megabyte, as they are unpacked.
ZlibStatus inflateInto(std::istream &in, std::span<std::byte> target, std::size_t &unpacked,
                       const ByteSink &out);

// File to file. Each target is replaced only when all of it is written (see AtomicFile).
// When a file cannot be opened, read or written, `cause` (if given) receives the system's
// reason: no permission, a full disk, a missing folder.
ZlibStatus Compress(const std::filesystem::path &source, const std::filesystem::path &target,
                    std::error_code *cause = nullptr);
ZlibStatus Decompress(const std::filesystem::path &source, const std::filesystem::path &target,
                      std::uintmax_t limit, std::error_code *cause = nullptr);

} // namespace quilora
