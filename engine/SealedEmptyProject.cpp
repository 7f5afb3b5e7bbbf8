#include "SealedEmptyProject.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace quilora {

namespace {

constexpr std::size_t pageSize = 4096;
constexpr std::size_t pageCount = (sizeof(TDatavariants) + pageSize - 1) / pageSize;

// The kernel's page flags of the mapping's pages (/proc/self/pagemap): bit 63 present,
// bit 62 swapped, bit 61 a page of the file.
bool pageFlags(const void *start, std::vector<std::uint64_t> &flags)
{
    const int fd = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    flags.assign(pageCount, 0);
    const auto first = reinterpret_cast<std::uintptr_t>(start) / pageSize;
    const std::size_t size = pageCount * sizeof(std::uint64_t);
    auto *into = reinterpret_cast<char *>(flags.data());
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, into + done, size - done,
                                    static_cast<off_t>(first * sizeof(std::uint64_t) + done));
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return done == size;
}

// A page the program has written: its private copy, in memory or swapped out.
bool writtenByProgram(std::uint64_t flags)
{
    constexpr std::uint64_t present = 1ULL << 63;
    constexpr std::uint64_t swapped = 1ULL << 62;
    constexpr std::uint64_t filePage = 1ULL << 61;
    return (flags & swapped) != 0 || ((flags & present) != 0 && (flags & filePage) == 0);
}

} // namespace

int makeSealedEmptyProject(const EmptyProjectBytes &bytes)
{
    const int fd = ::memfd_create("empty project", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
        return -1;
    const bool done =
        writeEmptyProject(fd, bytes) &&
        ::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) == 0;
    if (!done) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool imageHoldsEmptyProject(int image, const EmptyProjectBytes &bytes)
{
    std::vector<std::byte> chunk(1 << 20);
    std::size_t at = 0;
    while (at < sizeof(TDatavariants)) {
        const std::size_t wanted = std::min(chunk.size(), sizeof(TDatavariants) - at);
        const ssize_t got = ::pread(image, chunk.data(), wanted, static_cast<off_t>(at));
        if (got <= 0 || !bytes.matchAt(at, std::span(chunk.data(), static_cast<std::size_t>(got))))
            return false;
        at += static_cast<std::size_t>(got);
    }
    // Nothing beyond the array either.
    std::byte beyond{};
    return ::pread(image, &beyond, 1, static_cast<off_t>(at)) == 0;
}

bool moveOntoSealedCopy(TDatavariants &project, int sealed)
{
    std::vector<std::uint64_t> flags;
    if (!pageFlags(&project, flags))
        return false;
    auto *start = reinterpret_cast<char *>(&project);
    std::size_t page = 0;
    while (page < pageCount) {
        const bool own = writtenByProgram(flags[page]);
        std::size_t end = page + 1;
        while (end < pageCount && writtenByProgram(flags[end]) == own)
            ++end;
        char *at = start + page * pageSize;
        const std::size_t length = (end - page) * pageSize;
        if (own) {
            // Still pages of the file's mapping, which a truncation of the file would take
            // away: copied into memory of their own, put in their place in one step.
            void *copy =
                ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (copy == MAP_FAILED)
                return false;
            std::memcpy(copy, at, length);
            if (::mremap(copy, length, length, MREMAP_MAYMOVE | MREMAP_FIXED, at) == MAP_FAILED) {
                ::munmap(copy, length);
                return false;
            }
        } else if (::mmap(at, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, sealed,
                          static_cast<off_t>(page * pageSize)) == MAP_FAILED) {
            return false;
        }
        page = end;
    }
    return true;
}

} // namespace quilora
