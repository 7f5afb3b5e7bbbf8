#pragma once

// The best honest ways to do the work of opening and saving a project, which the benchmarks
// time beside the program's own: the same files read and written, with the same durability,
// by the fastest plain means at hand.

#include <fcntl.h>
#include <libdeflate.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <thread>
#include <vector>

namespace quilora::bench {

namespace references {

inline int openOrThrow(const std::filesystem::path &file, int flags)
{
    const int descriptor = ::open(file.c_str(), flags | O_CLOEXEC, 0644);
    if (descriptor < 0)
        throw std::runtime_error("cannot open " + file.string());
    return descriptor;
}

inline void writeAll(int descriptor, std::span<const std::byte> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written <= 0)
            throw std::runtime_error("cannot write");
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

} // namespace references

// The whole file in one read.
inline std::vector<std::byte> readWhole(const std::filesystem::path &file)
{
    const int descriptor = references::openOrThrow(file, O_RDONLY);
    struct stat status {};
    ::fstat(descriptor, &status);
    std::vector<std::byte> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    ::close(descriptor);
    bytes.resize(done);
    return bytes;
}

// `bytes` as the whole content of `file`, written in one piece over what it held and cut to
// their length: cheaper than emptying an earlier file of that size first.
inline void writeWhole(const std::filesystem::path &file, std::span<const std::byte> bytes)
{
    const int descriptor = references::openOrThrow(file, O_WRONLY | O_CREAT);
    references::writeAll(descriptor, bytes);
    if (::ftruncate(descriptor, static_cast<off_t>(bytes.size())) != 0)
        throw std::runtime_error("cannot cut " + file.string());
    ::close(descriptor);
}

// Opening: the project file read whole and unpacked by libdeflate in one call into `image`,
// which is then written as the work file in one piece. The size unpacked.
inline std::size_t openReference(const std::filesystem::path &projectFile,
                                 std::span<std::byte> image, const std::filesystem::path &workFile)
{
    const std::vector<std::byte> stream = readWhole(projectFile);
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>
        decompressor(libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    std::size_t size = 0;
    if (libdeflate_zlib_decompress(decompressor.get(), stream.data(), stream.size(), image.data(),
                                   image.size(), &size) != LIBDEFLATE_SUCCESS)
        throw std::runtime_error("libdeflate refuses " + projectFile.string());
    writeWhole(workFile, image.first(size));
    return size;
}

// Saving: zlib's one-shot encoder at level 9 on the image, its stream written to a new file
// that replaces the project file once it is on disk, as a saved project must be; meanwhile a
// second thread writes the image as the work file. The stream.
inline std::vector<std::byte> saveReference(std::span<const std::byte> image,
                                            const std::filesystem::path &projectFile,
                                            const std::filesystem::path &workFile)
{
    std::thread workFileWriter([&] { writeWhole(workFile, image); });
    // Room for the longest stream zlib may give; only the pages it writes are touched.
    uLongf length = compressBound(image.size());
    const std::unique_ptr<std::byte[]> room(new std::byte[length]);
    compress2(reinterpret_cast<Bytef *>(room.get()), &length,
              reinterpret_cast<const Bytef *>(image.data()), image.size(), Z_BEST_COMPRESSION);
    const std::vector<std::byte> stream(room.get(), room.get() + length);
    std::filesystem::path temporary = projectFile;
    temporary += ".neu";
    const int descriptor = references::openOrThrow(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    references::writeAll(descriptor, stream);
    ::fsync(descriptor);
    ::close(descriptor);
    std::filesystem::rename(temporary, projectFile);
    const int folder = references::openOrThrow(projectFile.parent_path(), O_RDONLY | O_DIRECTORY);
    ::fsync(folder);
    ::close(folder);
    workFileWriter.join();
    return stream;
}

} // namespace quilora::bench
