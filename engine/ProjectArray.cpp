#include "ProjectArray.h"

#include "RecordReset.h"

#include <cstdlib>
#include <new>
#include <type_traits>

namespace quilora {

// The records are plain bytes: memory from the C allocator holds them once written.
static_assert(std::is_trivially_copyable_v<TDatavariants>);
static_assert(std::is_trivially_destructible_v<TDatavariants>);

namespace {

ProjectArray adopt(void *memory)
{
    if (!memory)
        throw std::bad_alloc();
    return ProjectArray(static_cast<TDatavariants *>(memory));
}

} // namespace

void ReleaseProjectArray::operator()(TDatavariants *project) const noexcept
{
    std::free(project);
}

ProjectArray zeroedProjectArray()
{
    // calloc hands over fresh pages of a block this large without writing them.
    return adopt(std::calloc(1, sizeof(TDatavariants)));
}

ProjectArray emptyProjectArray()
{
    ProjectArray project = zeroedProjectArray();
    for (auto &variant : *project) {
        for (TDatensatz &slot : variant)
            markFreeSlot(slot);
    }
    return project;
}

} // namespace quilora
