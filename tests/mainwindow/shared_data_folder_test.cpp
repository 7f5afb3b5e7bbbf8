// Two calculators over one data folder and one project folder: the work file is written by
// one writer at a time and never removed under another's hands, and a save killed halfway
// leaves nothing that the next save or open does not clear.

#include "../engine/RecordFixtures.h"
#include "engine/RecordReset.h"
#include "mainwindow/AtomicFile.h"
#include "mainwindow/ProjectFile.h"
#include "mainwindow/WorkFileCalls.h"
#include "mainwindow/WorkFileWriter.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace quilora {
namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const fs::path &file, const std::string &text)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The lock of the work file as another calculator holds it while it writes.
class OtherWriter {
public:
    explicit OtherWriter(const fs::path &workFile)
        : descriptor_(::open((workFile.string() + ".lock").c_str(), O_RDWR | O_CREAT, 0644))
    {
        EXPECT_EQ(::flock(descriptor_, LOCK_EX | LOCK_NB), 0);
    }
    ~OtherWriter() { release(); }
    OtherWriter(const OtherWriter &) = delete;
    OtherWriter &operator=(const OtherWriter &) = delete;

    void release()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = -1;
    }

private:
    int descriptor_;
};

// A writer waits this long for another's lock.
class LockWait {
public:
    explicit LockWait(std::chrono::milliseconds wait)
        : calls_{::fallocate, ::pwrite, wait}, former_(replaceWorkFileCalls(&calls_))
    {
    }
    ~LockWait() { replaceWorkFileCalls(former_); }
    LockWait(const LockWait &) = delete;
    LockWait &operator=(const LockWait &) = delete;

private:
    const WorkFileCalls calls_;
    const WorkFileCalls *former_;
};

class SharedDataFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quilora-shared-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        workFile = folder / "Workfile.tmp";
        resetProject(*project);
        testing::fillValidPattern((*project)[0][0], 3);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::vector<std::string> folderNames() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry &entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
    fs::path workFile;
    std::unique_ptr<TDatavariants> project = std::make_unique<TDatavariants>();
};

// While another calculator writes the work file, a save or open of this one neither writes
// into it nor removes it: the save waits for its turn a bounded time and then fails without
// touching the project file, the open of a good file opens the project without its work
// file, and a failed open leaves the file alone.
TEST_F(SharedDataFolder, AnotherWritersWorkFileIsNeitherWrittenNorRemoved)
{
    const fs::path good = folder / "gut.qlp";
    ASSERT_EQ(saveProjectFile(*project, workFile, good).error, ProjectFileError::None);
    writeText(folder / "halb.qlp", fileText(good).substr(0, 2000));
    writeText(folder / "text.qlp", "kein Projekt");
    const std::string others = "the other calculator's image, half written";

    struct Case {
        const char *name;
        std::function<ProjectFileError()> attempt;
        ProjectFileError error;
    };
    const auto open = [&](const fs::path &file) {
        return [&, file] { return loadProjectFile(file, workFile).error; };
    };
    const Case cases[] = {
        {"save", [&] { return saveProjectFile(*project, workFile, folder / "neu.qlp").error; },
         ProjectFileError::CannotWriteWorkFile},
        {"open a good file", open(good), ProjectFileError::CannotWriteWorkFile},
        {"open a missing file", open(folder / "fehlt.qlp"), ProjectFileError::CannotOpen},
        {"open a damaged file", open(folder / "halb.qlp"), ProjectFileError::Damaged},
        {"open no project file", open(folder / "text.qlp"), ProjectFileError::NotAProject},
    };
    const LockWait briefly(std::chrono::milliseconds(50));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeText(workFile, others);
        OtherWriter other(workFile);
        // The attempt runs beside the test, which would otherwise hang where the wait for
        // the lock had no bound.
        auto attempt = std::async(std::launch::async, c.attempt);
        const bool bounded =
            attempt.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        other.release();
        const ProjectFileError error = attempt.get();
        EXPECT_TRUE(bounded) << "the wait for the other writer's lock has no bound";
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(fileText(workFile), others);
    }
    EXPECT_FALSE(fs::exists(folder / "neu.qlp"));
}

// A writer that finds the lock held does not wait for it where it was started: its own
// thread does, and writes once the other writer is done.
TEST_F(SharedDataFolder, AWriterWaitsForItsTurnInItsOwnThread)
{
    const std::vector<std::byte> image(3 << 20, std::byte{0x5A});
    OtherWriter other(workFile);
    writeText(workFile, "the other calculator's image");
    WorkFileWriter writer;
    auto started = std::async(std::launch::async, [&] { return writer.start(workFile, image); });
    const bool returned = started.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    other.release();
    ASSERT_TRUE(returned) << "start waited for the other writer's lock";
    EXPECT_FALSE(started.get());
    EXPECT_FALSE(writer.finish());
    const std::string written = fileText(workFile);
    EXPECT_TRUE(std::equal(written.begin(), written.end(), image.begin(), image.end(),
                           [](char a, std::byte b) { return std::byte(a) == b; }));
}

// A save killed before its rename leaves its temporary file beside the project. The next
// save, and the next open, of that project remove it; files that only look alike, a
// temporary file another writer is still writing, and other projects' files stay.
TEST_F(SharedDataFolder, ASaveKilledHalfwayIsClearedByTheNextSaveOrOpen)
{
    const fs::path projectFile = folder / "Anlage.qlp";
    ASSERT_EQ(saveProjectFile(*project, workFile, projectFile).error, ProjectFileError::None);
    const std::vector<std::string> kept = {
        ".Anlage.qlp.a1B2c",  ".Anlage.qlp.a1B2c3.bak", ".Anlage.qlp.a1-2c3", ".Anlage2.qlp.a1B2c3",
        ".Anlage.qlp.d1r3ct", "Anlage.qlp.a1B2c3",      ".Anlage.qlp.l1nk3d",
    };
    for (const std::string &name : kept) {
        if (name == ".Anlage.qlp.d1r3ct")
            fs::create_directories(folder / name);
        else if (name == ".Anlage.qlp.l1nk3d")
            fs::create_symlink(projectFile, folder / name);
        else
            writeText(folder / name, "fremd");
    }
    for (const char *step : {"save", "open"}) {
        SCOPED_TRACE(step);
        // A killed writer's leftovers: empty, or a whole copy.
        writeText(folder / ".Anlage.qlp.Xk3q9Z", "");
        writeText(folder / ".Anlage.qlp.7hGm2P", fileText(projectFile));
        // Another calculator saving the same project right now.
        AtomicFile writing(projectFile);
        ASSERT_TRUE(writing.isOpen());

        if (std::string(step) == "save") {
            ASSERT_EQ(saveProjectFile(*project, workFile, projectFile).error,
                      ProjectFileError::None);
        } else {
            clearKilledWrites(projectFile);
        }
        std::vector<std::string> expected = kept;
        for (const std::string name : {"Anlage.qlp", "Workfile.tmp", "Workfile.tmp.lock"})
            expected.push_back(name);
        std::vector<std::string> names = folderNames();
        const auto other = std::find_if(names.begin(), names.end(), [&](const std::string &n) {
            return n.starts_with(".Anlage.qlp.") &&
                   std::find(kept.begin(), kept.end(), n) == kept.end();
        });
        ASSERT_NE(other, names.end()) << "the other writer's file was removed";
        names.erase(other);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        EXPECT_TRUE(writing.write(std::as_bytes(std::span("neu", 3))));
        EXPECT_TRUE(writing.commit());
        EXPECT_EQ(fileText(projectFile), "neu");
        ASSERT_EQ(saveProjectFile(*project, workFile, projectFile).error, ProjectFileError::None);
    }
}

} // namespace
} // namespace quilora
