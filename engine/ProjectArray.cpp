#include "ProjectArray.h"

#include "EmptyProjectSource.h"
#include "RecordReset.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>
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

} // namespace

void ReleaseProjectArray::operator()(TDatavariants *project) const noexcept
{
    if (mapped) {
        if (emptyProjectSource())
            emptyProjectSource()->forget(project);
        ::munmap(project, sizeof(TDatavariants));
    } else
        std::free(project);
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
