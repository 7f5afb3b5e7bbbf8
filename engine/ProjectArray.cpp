#include "ProjectArray.h"

#include "EmptyProjectImage.h"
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

std::string &emptyProjectImage()
{
    static std::string file;
    return file;
}

} // namespace

void ReleaseProjectArray::operator()(TDatavariants *project) const noexcept
{
    if (mapped)
        ::munmap(project, sizeof(TDatavariants));
    else
        std::free(project);
}

ProjectArray zeroedProjectArray()
{
    // calloc hands over fresh pages of a block this large without writing them.
    return adopt(std::calloc(1, sizeof(TDatavariants)));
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
    if (!emptyProjectImage().empty()) {
        if (ProjectArray image = mapEmptyProjectImage(emptyProjectImage()))
            return image;
    }
    return emptyProjectArrayInMemory();
}

void useEmptyProjectImage(std::string file)
{
    emptyProjectImage() = std::move(file);
}

} // namespace quilora
