#include "RecordFixtures.h"
#include "engine/EmptyProjectImage.h"
#include "engine/ProjectArray.h"
#include "engine/RecordReset.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

    // A new file "image" that holds an empty project, copied from one written once: writing
    // an image syncs it to the disk.
    std::string freshImage()
    {
        if (!fs::exists(file("written"))) {
            EXPECT_TRUE(writeEmptyProjectImage(file("written")));
        }
        fs::remove(file("image"));
        fs::copy_file(file("written"), file("image"));
        return file("image");
    }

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

// A file that cannot be an empty project of this build is not mapped: a new project is then
// built in memory or mapped from the program's own copy, and it is never taken for one.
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
        EXPECT_TRUE(settleEmptyProjects()) << name;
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

// Writes `bytes` into the file at `at` in place, as a tool that edits the file would.
void writeInPlace(const std::string &file, off_t at, const std::string &bytes)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), at), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

const std::string garbage = "\x13\x37garbage\xff\xfe";
constexpr off_t slotFive = 5 * static_cast<off_t>(sizeof(TDatensatz)) + 1000;
constexpr off_t lastPage = static_cast<off_t>(sizeof(TDatavariants)) - 100;

// An image damaged after its first slot looks right where the start looks. The whole image
// is checked: the start's project, once settled, and every later one hold an empty project.
TEST_F(EmptyProjectImage, AnImageDamagedAfterItsFirstSlotReachesNoProject)
{
    for (const off_t at : {slotFive, lastPage}) {
        SCOPED_TRACE(at);
        writeInPlace(freshImage(), at, garbage);
        useEmptyProjectImage(file("image"));
        const ProjectArray atStart = emptyProjectArray();
        ASSERT_TRUE(atStart);
        EXPECT_FALSE(settleEmptyProjects()) << "the start's project is to be begun anew";
        EXPECT_TRUE(holdsAnEmptyProject(*atStart)) << "its untouched pages are right already";
        const ProjectArray later = emptyProjectArray();
        EXPECT_TRUE(holdsAnEmptyProject(*later));
    }
}

// A project the program has written into before the check keeps what it wrote; when the
// image was damaged the settling says so, and the caller begins it anew.
TEST_F(EmptyProjectImage, WritesIntoAProjectOfADamagedImageAreReported)
{
    useEmptyProjectImage(freshImage());
    ProjectArray sound = emptyProjectArray();
    testing::fillValidPattern((*sound)[0][0], 3);
    const TDatensatz written = (*sound)[0][0];
    EXPECT_TRUE(settleEmptyProjects());
    EXPECT_EQ(std::memcmp(&(*sound)[0][0], &written, sizeof(TDatensatz)), 0);

    writeInPlace(file("image"), slotFive, garbage);
    useEmptyProjectImage(file("image"));
    ProjectArray damaged = emptyProjectArray();
    testing::fillValidPattern((*damaged)[0][5], 3);
    EXPECT_FALSE(settleEmptyProjects());
}

// The image written over in place or cut short while the program runs: the open projects
// and the new ones keep an empty project, and touching every page raises no SIGBUS.
TEST_F(EmptyProjectImage, ChangesOfTheImageWhileTheProgramRunsReachNoProject)
{
    struct Change {
        const char *name;
        void (*apply)(const std::string &file);
    };
    const Change changes[] = {
        {"written over",
         [](const std::string &image) {
             writeInPlace(image, 0, std::string(4096 * 3, '\x5a'));
             writeInPlace(image, slotFive, garbage);
             writeInPlace(image, lastPage, garbage);
         }},
        {"cut short", [](const std::string &image) { fs::resize_file(image, 4096); }},
        {"emptied", [](const std::string &image) { fs::resize_file(image, 0); }},
    };
    for (const Change &change : changes) {
        for (const bool settledFirst : {true, false}) {
            SCOPED_TRACE(std::string(change.name) + (settledFirst ? " after" : " before") +
                         " the settling");
            useEmptyProjectImage(freshImage());
            ProjectArray open = emptyProjectArray();
            testing::fillValidPattern((*open)[2][4], 5);
            const TDatensatz written = (*open)[2][4];
            if (settledFirst) {
                EXPECT_TRUE(settleEmptyProjects());
                change.apply(file("image"));
                EXPECT_EQ(std::memcmp(&(*open)[2][4], &written, sizeof(TDatensatz)), 0);
            } else {
                // What the program wrote may be gone with the file: the project is begun anew.
                change.apply(file("image"));
                EXPECT_FALSE(settleEmptyProjects());
            }
            resetSlot((*open)[2][4]);
            EXPECT_TRUE(holdsAnEmptyProject(*open));
            EXPECT_TRUE(holdsAnEmptyProject(*emptyProjectArray()));
        }
    }
}

// A FIFO of the image's name is no image: the start neither waits for a writer nor maps it.
TEST_F(EmptyProjectImage, AFifoOfTheImagesNameIsNeverWaitedFor)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_EQ(::mkfifo(file("image").c_str(), 0644), 0);
    EXPECT_EXIT(
        {
            ::alarm(20);
            useEmptyProjectImage(file("image"));
            const ProjectArray project = emptyProjectArray();
            const bool empty = project && holdsAnEmptyProject(*project);
            settleEmptyProjects();
            std::_Exit(empty ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace quilora
