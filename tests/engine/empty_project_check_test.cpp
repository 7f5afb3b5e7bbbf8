// The thread that checks the empty project's image, when the memory runs out in it. This
// program replaces the allocator: allocations fail in every thread but the test's own
// while `failElsewhere` is set.

#include "engine/EmptyProjectImage.h"
#include "engine/ProjectArray.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <thread>

namespace {

std::atomic<bool> failElsewhere{false};
const std::thread::id testThread = std::this_thread::get_id();

} // namespace

void *operator new(std::size_t size)
{
    if (failElsewhere && std::this_thread::get_id() != testThread)
        throw std::bad_alloc();
    if (void *memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

// The replaced operator new takes its memory from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace quilora {
namespace {

namespace fs = std::filesystem;

// The check cannot vouch for the image and builds no copy of its own, but the program goes
// on: a project mapped from the image meanwhile is to be begun anew, and new projects are
// built in memory.
TEST(EmptyProjectCheck, MemoryThatRunsOutInTheCheckLeavesNewProjectsBuiltInMemory)
{
    std::string pattern = (fs::temp_directory_path() / "empty-check-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const std::string image = (folder / "image").string();
    ASSERT_TRUE(writeEmptyProjectImage(image));

    failElsewhere = true;
    useEmptyProjectImage(image);
    const ProjectArray atStart = emptyProjectArray();
    const bool settled = settleEmptyProjects();
    failElsewhere = false;

    EXPECT_EQ(settled, !atStart.get_deleter().mapped);
    const ProjectArray later = emptyProjectArray();
    ASSERT_TRUE(later);
    EXPECT_FALSE(later.get_deleter().mapped);
    const ProjectArray built = emptyProjectArrayInMemory();
    EXPECT_EQ(std::memcmp(later.get(), built.get(), sizeof(TDatavariants)), 0);
    useEmptyProjectImage({});
    fs::remove_all(folder);
}

} // namespace
} // namespace quilora
