// Two calculators over one data folder and one project folder: the work file is written by
// one writer at a time and never removed under another's hands, and a save killed halfway
// leaves nothing that the next save or open does not clear.

#include "../engine/RecordFixtures.h"
#include "HeldOpenElsewhere.h"
#include "engine/RecordReset.h"
#include "mainwindow/AtomicFile.h"
#include "mainwindow/ProjectFile.h"
#include "mainwindow/WorkFileCalls.h"
#include "mainwindow/WorkFileWriter.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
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

// A writer that found the lock held opened the work file before it waited. The holder may
// remove the work file meanwhile (a discarded save, a failed write or open) or put another
// file in its place: the writer then writes the file the name leads to once it has the lock,
// and the work file ends as its whole image.
TEST_F(SharedDataFolder, AWriterWhoseFileWasRemovedUnderTheLockLeavesAWholeWorkFile)
{
    const std::vector<std::byte> image(3 << 20, std::byte{0x3C});
    const std::pair<const char *, std::function<void()>> holderSteps[] = {
        {"removed", [&] { fs::remove(workFile); }},
        {"replaced",
         [&] {
             writeText(folder / "neu.tmp", "the other calculator's image");
             fs::rename(folder / "neu.tmp", workFile);
         }},
        {"removed, then written anew",
         [&] {
             fs::remove(workFile);
             writeText(workFile, "the other calculator's image");
         }},
    };
    for (const auto &[name, step] : holderSteps) {
        SCOPED_TRACE(name);
        writeText(workFile, "the other calculator's former image");
        OtherWriter other(workFile);
        WorkFileWriter writer;
        ASSERT_FALSE(writer.start(workFile, image));
        step();
        other.release();
        EXPECT_FALSE(writer.finish());
        const std::string written = fileText(workFile);
        EXPECT_TRUE(std::equal(written.begin(), written.end(), image.begin(), image.end(),
                               [](char a, std::byte b) { return std::byte(a) == b; }))
            << written.size() << " bytes";
    }
}

// A save killed before its rename leaves its temporary file beside the project, named
// "." + the project's name + "." + six letters or digits + ".quilora-save". The next save, and
// the next open, of that project remove it; a temporary file another writer is still writing
// and other projects' files stay.
TEST_F(SharedDataFolder, ASaveKilledHalfwayIsClearedByTheNextSaveOrOpen)
{
    const fs::path projectFile = folder / "Anlage.qlp";
    ASSERT_EQ(saveProjectFile(*project, workFile, projectFile).error, ProjectFileError::None);
    const std::vector<std::string> others = {".Anlage2.qlp.a1B2c3.quilora-save",
                                             "Anlage.qlp.a1B2c3.quilora-save"};
    for (const std::string &name : others)
        writeText(folder / name, "fremd");
    for (const char *step : {"save", "open"}) {
        SCOPED_TRACE(step);
        // A killed writer's leftovers: empty, or a whole copy.
        writeText(folder / ".Anlage.qlp.Xk3q9Z.quilora-save", "");
        writeText(folder / ".Anlage.qlp.7hGm2P.quilora-save", fileText(projectFile));
        // Another calculator saving the same project right now.
        AtomicFile writing(projectFile);
        ASSERT_TRUE(writing.isOpen());

        if (std::string(step) == "save") {
            ASSERT_EQ(saveProjectFile(*project, workFile, projectFile).error,
                      ProjectFileError::None);
        } else {
            clearKilledWrites(projectFile);
        }
        std::vector<std::string> expected = others;
        for (const std::string name : {"Anlage.qlp", "Workfile.tmp", "Workfile.tmp.lock"})
            expected.push_back(name);
        std::vector<std::string> names = folderNames();
        const auto other = std::find_if(names.begin(), names.end(), [&](const std::string &n) {
            return n.starts_with(".Anlage.qlp.") &&
                   std::find(others.begin(), others.end(), n) == others.end();
        });
        ASSERT_NE(other, names.end()) << "the other writer's file was removed";
        EXPECT_TRUE(other->ends_with(".quilora-save")) << *other;
        names.erase(other);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        EXPECT_TRUE(writing.write(std::as_bytes(std::span("neu", 3))));
        EXPECT_TRUE(writing.commit());
        EXPECT_EQ(fileText(projectFile), "neu");
        ASSERT_EQ(saveProjectFile(*project, workFile, projectFile).error, ProjectFileError::None);
    }
}

// Beside a project lie files that only look like a killed save's leftovers: the user's own
// backups, files named as this program's writers named theirs before (which copy and sync
// tools also write, "." + name + "." + six characters), and files of the leftovers' name that
// are of another kind, of another owner, a second name of another file, or open in another
// process. A save and an open of the project leave every one of them as it was.
TEST_F(SharedDataFolder, FilesThatOnlyLookLikeLeftoversSurviveSaveAndOpen)
{
    const fs::path projectFile = folder / "Anlage.qlp";
    ASSERT_EQ(saveProjectFile(*project, workFile, projectFile).error, ProjectFileError::None);
    const fs::path notes = folder / "Notizen.txt";
    writeText(notes, "die Notizen des Benutzers");
    const auto plain = [&](const fs::path &file) { writeText(file, "fremd " + file.string()); };
    struct LookAlike {
        const char *name;
        std::function<void(const fs::path &)> make;
    };
    const LookAlike lookAlikes[] = {
        {".Anlage.qlp.backup", plain},
        {".Anlage.qlp.old001", plain},
        {".Anlage.qlp.ZZZZZZ", plain},
        {".Anlage.qlp.Xk3q9Z", [&](const fs::path &file) { writeText(file, ""); }},
        {".Anlage.qlp.7hGm2P",
         [&](const fs::path &file) { writeText(file, fileText(projectFile)); }},
        {".Anlage.qlp.m0d000",
         [&](const fs::path &file) {
             plain(file);
             fs::permissions(file, fs::perms::none);
         }},
        {".Anlage.qlp.m0d000.quilora-save",
         [&](const fs::path &file) {
             plain(file);
             fs::permissions(file, fs::perms::none);
         }},
        {".Anlage.qlp.h4rdLk", [&](const fs::path &file) { fs::create_hard_link(notes, file); }},
        {".Anlage.qlp.h4rdLk.quilora-save",
         [&](const fs::path &file) { fs::create_hard_link(notes, file); }},
        {".Anlage.qlp.l1nk3d.quilora-save",
         [&](const fs::path &file) { fs::create_symlink(projectFile, file); }},
        {".Anlage.qlp.d1r3ct.quilora-save",
         [&](const fs::path &file) { fs::create_directories(file); }},
        {".Anlage.qlp.f1f0Rr.quilora-save",
         [&](const fs::path &file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {".Anlage.qlp.rsync1", plain},
        {".Anlage.qlp.rsync2.quilora-save", plain},
        {".Anlage.qlp.a1B2c.quilora-save", plain},
        {".Anlage.qlp.a1-2c3.quilora-save", plain},
        {".Anlage.qlp.a1B2c3.quilora-save.bak", plain},
        {".Anlage.qlp.a1B2c3.quilora-sav", plain},
    };
    std::map<std::string, std::string> before;
    for (const LookAlike &lookAlike : lookAlikes) {
        lookAlike.make(folder / lookAlike.name);
        if (fs::is_regular_file(fs::symlink_status(folder / lookAlike.name)))
            before[lookAlike.name] = fileText(folder / lookAlike.name);
    }
    // A file of the leftovers' name that belongs to someone else, where this test may give one
    // away.
    const fs::path foreign = folder / ".Anlage.qlp.fR3md1.quilora-save";
    writeText(foreign, "");
    if (::chown(foreign.c_str(), 1, 1) != 0)
        fs::remove(foreign);
    // Copy tools write their temporary files without a lock.
    const testing::HeldOpenElsewhere copying(folder / ".Anlage.qlp.rsync1");
    const testing::HeldOpenElsewhere syncing(folder / ".Anlage.qlp.rsync2.quilora-save");
    ASSERT_TRUE(copying.held());
    ASSERT_TRUE(syncing.held());
    const std::vector<std::string> names = folderNames();

    for (const char *step : {"save", "open"}) {
        SCOPED_TRACE(step);
        if (std::string(step) == "save")
            ASSERT_EQ(saveProjectFile(*project, workFile, projectFile).error,
                      ProjectFileError::None);
        else
            clearKilledWrites(projectFile);
        EXPECT_EQ(folderNames(), names);
        for (const auto &[name, text] : before)
            EXPECT_TRUE(fileText(folder / name) == text) << name;
        EXPECT_EQ(fileText(notes), "die Notizen des Benutzers");
    }
}

} // namespace
} // namespace quilora
