#include "ProjectArray.h"

#include "EmptyProjectSource.h"
#include "RecordReset.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

namespace quilora {

// The records are plain bytes: memory from the C allocator or a file mapping holds them once
// written.
static_assert(std::is_trivially_copyable_v<TDatavariants>);
static_assert(std::is_trivially_destructible_v<TDatavariants>);

namespace {

ProjectArray adopt(void *memory)
{
    if (!memory)
        throw std::bad_alloc();
    return ProjectArray(static_cast<TDatavariants *>(memory));
}

// The source of new empty projects; none builds every array in memory.
std::unique_ptr<EmptyProjectSource> &emptyProjectSource()
{
    static std::unique_ptr<EmptyProjectSource> source;
    return source;
}

// Room comes in whole huge pages where the system has them: every page of it is written at
// once, so a few dozen page faults instead of some fifteen thousand.
constexpr std::size_t hugePage = std::size_t{2} << 20;
constexpr std::size_t roomSize = (sizeof(TDatavariants) + hugePage - 1) / hugePage * hugePage;

constexpr std::size_t smallPage = 4096;

// Fresh room, advised to come in huge pages; null when the memory is not there.
void *newRoom()
{
    void *memory = std::aligned_alloc(hugePage, roomSize);
#ifdef MADV_HUGEPAGE
    if (memory)
        ::madvise(memory, roomSize, MADV_HUGEPAGE);
#endif
    return memory;
}

// Set as the spare room below is destroyed at the program's end. A plain atomic flag stays
// valid until the very end, so projects that later destructors release are simply freed.
std::atomic<bool> spareRoomGone{false};

// The room of the last project given back, for the next image. Lending its pages to the
// system takes a millisecond or two, so a thread of its own does that while the program
// goes on; whoever takes the room next waits for it.
class SpareRoom {
public:
    // As the program ends: the lending is waited for and the room freed; a project given
    // back after that is freed at once.
    ~SpareRoom()
    {
        spareRoomGone = true;
        const std::lock_guard lock(guard_);
        settle();
        std::free(std::exchange(memory_, nullptr));
    }

    void giveBack(void *memory) noexcept
    {
        const std::lock_guard lock(guard_);
        settle();
        if (memory_) {
            std::free(memory);
            return;
        }
        memory_ = memory;
#ifdef MADV_FREE
        try {
            lending_ = std::thread([memory] { ::madvise(memory, roomSize, MADV_FREE); });
        } catch (const std::system_error &) {
            ::madvise(memory, roomSize, MADV_FREE);
        }
#endif
    }

    // Room for the next image taken ahead of need where there is no spare room: a thread of
    // its own faults its pages in, then lends them like room given back.
    void prepare()
    {
        const std::lock_guard lock(guard_);
        settle();
        if (memory_)
            return;
        void *memory = newRoom();
        if (!memory)
            return;
        try {
            lending_ = std::thread([memory] {
                for (std::size_t page = 0; page < roomSize; page += smallPage)
                    static_cast<volatile unsigned char *>(memory)[page] = 0;
#ifdef MADV_FREE
                ::madvise(memory, roomSize, MADV_FREE);
#endif
            });
            memory_ = memory;
        } catch (const std::system_error &) {
            std::free(memory);
        }
    }

    // The spare room, or null.
    void *take()
    {
        const std::lock_guard lock(guard_);
        settle();
        return std::exchange(memory_, nullptr);
    }

private:
    void settle()
    {
        if (lending_.joinable())
            lending_.join();
    }

    std::mutex guard_;
    void *memory_ = nullptr;
    std::thread lending_;
};

// Null once the program has ended it.
SpareRoom *spareRoom()
{
    if (spareRoomGone)
        return nullptr;
    static SpareRoom spare;
    return &spare;
}

} // namespace

void ReleaseProjectArray::operator()(TDatavariants *project) const noexcept
{
    if (mapped) {
        if (emptyProjectSource())
            emptyProjectSource()->forget(project);
        ::munmap(project, sizeof(TDatavariants));
    } else if (room) {
        if (SpareRoom *spare = spareRoom())
            spare->giveBack(project);
        else
            std::free(project);
    } else {
        std::free(project);
    }
}

ProjectArray projectRoom()
{
    SpareRoom *spare = spareRoom();
    void *memory = spare ? spare->take() : nullptr;
    if (!memory)
        memory = newRoom();
    if (!memory)
        throw std::bad_alloc();
    return ProjectArray(static_cast<TDatavariants *>(memory), ReleaseProjectArray{false, true});
}

void prepareProjectRoom()
{
    if (SpareRoom *spare = spareRoom())
        spare->prepare();
}

ProjectArray zeroedProjectArray()
{
    // calloc hands over fresh pages of a block this large without writing them.
    return adopt(std::calloc(1, sizeof(TDatavariants)));
}

ProjectArray mapProjectArray(int fd)
{
    void *memory =
        ::mmap(nullptr, sizeof(TDatavariants), PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    if (memory == MAP_FAILED)
        return {};
    return ProjectArray(static_cast<TDatavariants *>(memory), ReleaseProjectArray{true});
}

ProjectArray emptyProjectArrayInMemory()
{
    ProjectArray project = zeroedProjectArray();
    for (auto &variant : *project) {
        for (TDatensatz &slot : variant)
            markFreeSlot(slot);
    }
    return project;
}

ProjectArray emptyProjectArray()
{
    if (emptyProjectSource()) {
        if (ProjectArray mapped = emptyProjectSource()->project())
            return mapped;
    }
    return emptyProjectArrayInMemory();
}

void useEmptyProjectImage(const std::string &file)
{
    std::unique_ptr<EmptyProjectSource> &source = emptyProjectSource();
    // The check of a former image ends first: no thread of it outlives its setting.
    if (source)
        source->awaitCheck();
    source.reset();
    if (!file.empty())
        source = std::make_unique<EmptyProjectSource>(file);
}

bool settleEmptyProjects()
{
    return !emptyProjectSource() || emptyProjectSource()->settle();
}

} // namespace quilora
