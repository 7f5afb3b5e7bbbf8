#include "RecordFixtures.h"
#include "engine/EmptyProjectImage.h"
#include "engine/ProjectArray.h"
#include "engine/RecordReset.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace quilora {
namespace {

namespace fs = std::filesystem;

// A project whose every slot was reset over other bytes: what an empty project must hold.
const TDatavariants &resetProjectBytes()
{
    static const auto project = [] {
        auto reset = testing::patternedProject();
        resetProject(*reset);
        return reset;
    }();
    return *project;
}

bool holdsAnEmptyProject(const TDatavariants &project)
{
    return std::memcmp(&project, &resetProjectBytes(), sizeof(TDatavariants)) == 0;
}

class EmptyProjectImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "empty-project-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        useEmptyProjectImage({});
        fs::remove_all(folder);
    }

    std::string file(const char *name) const { return (folder / name).string(); }

    fs::path folder;
};

// The image maps to what a reset writes over a used project, and the program's writes into
// the mapping stay its own: the file and a later mapping of it keep the empty project.
TEST_F(EmptyProjectImage, MapsToAnEmptyProjectThatWritesNeverReachTheFile)
{
    ASSERT_TRUE(writeEmptyProjectImage(file("image")));
    EXPECT_FALSE(fs::exists(file("image.new")));
    {
        const ProjectArray mapped = mapEmptyProjectImage(file("image"));
        ASSERT_TRUE(mapped);
        EXPECT_TRUE(holdsAnEmptyProject(*mapped));
        testing::fillValidPattern((*mapped)[1][7], 3);
        std::memset(&(*mapped)[0][0], 0x5a, sizeof(TDatensatz));
    }
    const ProjectArray again = mapEmptyProjectImage(file("image"));
    ASSERT_TRUE(again);
    EXPECT_TRUE(holdsAnEmptyProject(*again));
}

// The image the build puts beside the main program is the one this engine would write.
TEST_F(EmptyProjectImage, TheImageBesideTheProgramHoldsAnEmptyProject)
{
    const ProjectArray mapped = mapEmptyProjectImage(QUILORA_EMPTY_PROJECT_IMAGE);
    ASSERT_TRUE(mapped) << QUILORA_EMPTY_PROJECT_IMAGE;
    EXPECT_TRUE(holdsAnEmptyProject(*mapped));
}

// A file that cannot be an empty project of this build is not mapped, and a new project is
// then built in memory: it is never taken for one.
TEST_F(EmptyProjectImage, AFileThatIsNoEmptyProjectIsRefusedAndTheProjectBuiltInMemory)
{
    ASSERT_TRUE(writeEmptyProjectImage(file("image")));
    fs::copy_file(file("image"), file("short"));
    fs::resize_file(file("short"), sizeof(TDatavariants) - 1);
    fs::copy_file(file("image"), file("long"));
    fs::resize_file(file("long"), sizeof(TDatavariants) + 4096);
    // Of the right size, but its slots are not free slots, as an image of another record
    // layout would be.
    std::ofstream(file("zeros")).close();
    fs::resize_file(file("zeros"), sizeof(TDatavariants));
    fs::create_directory(file("folder"));

    for (const char *name : {"missing", "short", "long", "zeros", "folder"}) {
        EXPECT_FALSE(mapEmptyProjectImage(file(name))) << name;
        useEmptyProjectImage(file(name));
        const ProjectArray project = emptyProjectArray();
        ASSERT_TRUE(project) << name;
        EXPECT_TRUE(holdsAnEmptyProject(*project)) << name;
        EXPECT_FALSE(project.get_deleter().mapped) << name;
    }
    useEmptyProjectImage(file("image"));
    EXPECT_TRUE(emptyProjectArray().get_deleter().mapped);
}

// A new image replaces the old one by a rename, never by writing into the file: a program
// with the old one mapped would otherwise read the new pages, or fault on those a truncation
// cut off.
TEST_F(EmptyProjectImage, ANewImageIsANewFile)
{
    ASSERT_TRUE(writeEmptyProjectImage(file("image")));
    const ProjectArray mapped = mapEmptyProjectImage(file("image"));
    ASSERT_TRUE(mapped);
    struct stat before {};
    struct stat after {};
    ASSERT_EQ(::stat(file("image").c_str(), &before), 0);
    ASSERT_TRUE(writeEmptyProjectImage(file("image")));
    ASSERT_EQ(::stat(file("image").c_str(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_TRUE(holdsAnEmptyProject(*mapped));
}

} // namespace
} // namespace quilora
