#include "EmptyProjectBytes.h"

#include "RecordReset.h"
#include "TDatensatz.h"
#include "WholeWrite.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace quilora {

namespace {

constexpr std::size_t pageSize = 4096;

} // namespace

EmptyProjectBytes::EmptyProjectBytes() : slot_(sizeof(TDatensatz))
{
    const std::unique_ptr<TDatensatz, decltype(&std::free)> slot(
        static_cast<TDatensatz *>(std::calloc(1, sizeof(TDatensatz))), &std::free);
    if (!slot)
        throw std::bad_alloc();
    markFreeSlot(*slot);
    std::memcpy(slot_.data(), slot.get(), sizeof(TDatensatz));

    const auto isSet = [](std::byte b) { return b != std::byte{0}; };
    auto at = std::find_if(slot_.begin(), slot_.end(), isSet);
    while (at != slot_.end()) {
        const auto end = std::find_if_not(at, slot_.end(), isSet);
        const auto begin = static_cast<std::size_t>(at - slot_.begin());
        const auto stop = static_cast<std::size_t>(end - slot_.begin());
        if (!written_.empty() && begin - written_.back().second < pageSize)
            written_.back().second = stop;
        else
            written_.emplace_back(begin, stop);
        at = std::find_if(end, slot_.end(), isSet);
    }
}

bool EmptyProjectBytes::matchAt(std::size_t at, std::span<const std::byte> bytes) const
{
    while (!bytes.empty()) {
        const std::size_t inSlot = at % slot_.size();
        const std::size_t run = std::min(bytes.size(), slot_.size() - inSlot);
        if (std::memcmp(bytes.data(), slot_.data() + inSlot, run) != 0)
            return false;
        bytes = bytes.subspan(run);
        at += run;
    }
    return true;
}

bool writeEmptyProject(int fd, const EmptyProjectBytes &bytes)
{
    bool done = ::ftruncate(fd, sizeof(TDatavariants)) == 0;
    const std::span<const std::byte> slot = bytes.slot();
    for (std::size_t at = 0; done && at < sizeof(TDatavariants); at += slot.size()) {
        for (const auto &[begin, end] : bytes.writtenRanges())
            done = done &&
                   writeAll(fd, slot.data() + begin, end - begin, static_cast<off_t>(at + begin));
    }
    return done;
}

} // namespace quilora
