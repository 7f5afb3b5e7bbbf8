// The work file of an opened project, written by a second thread while the window fills in.

#include "FifoWatchdog.h"
#include "FileSizeLimit.h"
#include "mainwindow/FileFault.h"
#include "mainwindow/WorkFileCalls.h"
#include "mainwindow/WorkFileWriter.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace quilora {
namespace {

namespace fs = std::filesystem;

std::vector<std::byte> fileBytes(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    const auto *first = reinterpret_cast<const std::byte *>(bytes.data());
    return {first, first + bytes.size()};
}

void writeBytes(const fs::path &file, const std::vector<std::byte> &bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The work file's system calls replaced while it lives.
class ReplacedCalls {
public:
    explicit ReplacedCalls(const WorkFileCalls &calls)
        : calls_(calls), former_(replaceWorkFileCalls(&calls_))
    {
    }
    ~ReplacedCalls() { replaceWorkFileCalls(former_); }
    ReplacedCalls(const ReplacedCalls &) = delete;
    ReplacedCalls &operator=(const ReplacedCalls &) = delete;

private:
    const WorkFileCalls calls_;
    const WorkFileCalls *former_;
};

// What the replaced fallocate answers: this error, the first `interruptions` times EINTR
// and then the system's answer where it is 0.
int fallocateError = 0;
int interruptions = 0;

int answeringFallocate(int descriptor, int mode, off_t offset, off_t length)
{
    if (interruptions > 0) {
        --interruptions;
        errno = EINTR;
        return -1;
    }
    if (fallocateError == 0)
        return ::fallocate(descriptor, mode, offset, length);
    errno = fallocateError;
    return -1;
}

class WorkFileWriting : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quilora-work-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        workFile = folder / "Workfile.tmp";
        // Several blocks of the writer and a partial one, none alike.
        image.resize(3 * (std::size_t{1} << 20) + 12345);
        for (std::size_t i = 0; i < image.size(); ++i)
            image[i] = std::byte(i * 7 + i / 4096);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    fs::path workFile;
    std::vector<std::byte> image;
};

TEST_F(WorkFileWriting, TheFileEndsAsExactlyTheImageWhateverItHeldBefore)
{
    const std::vector<std::byte> longer(image.size() + 5000, std::byte{0xEE});
    const std::vector<std::byte> shorter(1000, std::byte{0x55});
    const std::pair<const char *, const std::vector<std::byte> *> cases[] = {
        {"no file", nullptr},
        {"a longer file", &longer},
        {"a shorter file", &shorter},
        {"the same image", &image},
    };
    for (const auto &[name, before] : cases) {
        SCOPED_TRACE(name);
        fs::remove(workFile);
        if (before)
            writeBytes(workFile, *before);
        WorkFileWriter writer;
        ASSERT_FALSE(writer.start(workFile, image));
        writer.awaitWritten(1000);
        writer.awaitWritten(image.size() + 1);
        EXPECT_FALSE(writer.finish());
        EXPECT_TRUE(fileBytes(workFile) == image);
    }
}

TEST_F(WorkFileWriting, AFileThatCannotBeOpenedIsToldAtOnceAndNothingIsWritten)
{
    WorkFileWriter writer;
    const std::error_code cause = writer.start(folder / "fehlt" / "Workfile.tmp", image);
    EXPECT_EQ(fileFault(cause), FileFault::Missing);
    writer.awaitWritten(image.size());
    EXPECT_FALSE(writer.finish());
    EXPECT_FALSE(fs::exists(folder / "fehlt"));
}

TEST_F(WorkFileWriting, ADiskWithoutRoomForTheImageIsToldAtOnce)
{
    WorkFileWriter writer;
    std::error_code cause;
    {
        const testing::FileSizeLimit diskFull(1 << 20);
        cause = writer.start(workFile, image);
    }
    EXPECT_EQ(fileFault(cause), FileFault::DiskFull);
    EXPECT_FALSE(fs::exists(workFile));
}

// Only a plain file is a work file, and its open never waits: a FIFO (with a reader or
// without one, where the open would wait for one), a link or a folder of that name is refused
// at once, left as it is, and nothing is written through it.
TEST_F(WorkFileWriting, SomethingOtherThanAFileOfThatNameIsRefusedAtOnce)
{
    const fs::path elsewhere = folder / "elsewhere";
    writeBytes(elsewhere, std::vector<std::byte>(10, std::byte{0x11}));
    const std::pair<const char *, std::function<void()>> kinds[] = {
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(workFile.c_str(), 0600), 0); }},
        {"FIFO with a reader", [&] { ASSERT_EQ(::mkfifo(workFile.c_str(), 0600), 0); }},
        {"link to a file", [&] { fs::create_symlink(elsewhere, workFile); }},
        {"folder", [&] { fs::create_directory(workFile); }},
    };
    for (const auto &[name, make] : kinds) {
        SCOPED_TRACE(name);
        make();
        const fs::file_type kind = fs::symlink_status(workFile).type();
        const testing::FifoWatchdog watchdog(workFile.string());
        const int reader = std::string(name) == "FIFO with a reader"
                               ? ::open(workFile.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)
                               : -1;
        WorkFileWriter writer;
        EXPECT_NE(fileFault(writer.start(workFile, image)), FileFault::None);
        EXPECT_FALSE(writer.finish());
        EXPECT_FALSE(watchdog.released()) << "the open waited";
        if (reader >= 0)
            ::close(reader);
        EXPECT_EQ(fs::symlink_status(workFile).type(), kind);
        EXPECT_EQ(fileBytes(elsewhere).size(), 10u);
        fs::remove(workFile);
    }
}

// Where the room was there but the writing fails on the way, the failure shows when the
// write is finished, no one waiting for bytes is left hanging, and no partial work file
// stays behind to be taken for a project.
TEST_F(WorkFileWriting, AWriteThatFailsOnTheWayLeavesNoWorkFile)
{
    writeBytes(workFile, std::vector<std::byte>(image.size(), std::byte{0}));
    WorkFileWriter writer;
    std::error_code cause;
    {
        const testing::FileSizeLimit diskFull(1 << 20);
        ASSERT_FALSE(writer.start(workFile, image));
        writer.awaitWritten(image.size());
        cause = writer.finish();
    }
    EXPECT_EQ(fileFault(cause), FileFault::DiskFull);
    EXPECT_EQ(fileFault(writer.finish()), FileFault::DiskFull);
    EXPECT_FALSE(fs::exists(workFile));
}

// File systems without fallocate answer EOPNOTSUPP, ENOSYS or EINVAL, and a signal may
// interrupt it: the image is then written as plain blocks. A full disk is still told.
TEST_F(WorkFileWriting, AFileSystemWithoutRoomAheadGetsTheImageByPlainWrites)
{
    const ReplacedCalls calls({answeringFallocate, ::pwrite, workFileLockWait});
    struct Case {
        const char *name;
        int error;
        int interrupted;
        FileFault fault;
    };
    const Case cases[] = {
        {"EOPNOTSUPP", EOPNOTSUPP, 0, FileFault::None}, {"ENOSYS", ENOSYS, 0, FileFault::None},
        {"EINVAL", EINVAL, 0, FileFault::None},         {"EINTR twice", 0, 2, FileFault::None},
        {"ENOSPC", ENOSPC, 0, FileFault::DiskFull},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(workFile);
        fallocateError = c.error;
        interruptions = c.interrupted;
        WorkFileWriter writer;
        EXPECT_EQ(fileFault(writer.start(workFile, image)), c.fault);
        EXPECT_FALSE(writer.finish());
        if (c.fault == FileFault::None)
            EXPECT_TRUE(fileBytes(workFile) == image);
        else
            EXPECT_FALSE(fs::exists(workFile));
    }
}

// Whatever the writing thread meets, it ends the write, not the program: the failure shows
// when the write is finished, nobody waiting for bytes is left hanging, and no partial work
// file stays.
TEST_F(WorkFileWriting, AnExceptionWhileWritingIsAFailedWrite)
{
    const ReplacedCalls calls({::fallocate,
                               [](int, const void *, std::size_t, off_t) -> ssize_t {
                                   throw std::runtime_error("the writer breaks down");
                               },
                               workFileLockWait});
    WorkFileWriter writer;
    ASSERT_FALSE(writer.start(workFile, image));
    writer.awaitWritten(image.size());
    EXPECT_EQ(fileFault(writer.finish()), FileFault::Other);
    EXPECT_FALSE(fs::exists(workFile));
}

// Two programs that write the same work file at once, the second starting while the first
// is on its way: the file ends as one whole image, never as blocks of both.
TEST_F(WorkFileWriting, TwoWritersOfOneWorkFileLeaveOneWholeImage)
{
    std::vector<std::byte> larger(48 * (std::size_t{1} << 20));
    for (std::size_t i = 0; i < larger.size(); ++i)
        larger[i] = std::byte(0xA5 ^ (i / 4096));
    WorkFileWriter first;
    WorkFileWriter second;
    ASSERT_FALSE(first.start(workFile, larger));
    first.awaitWritten(1);
    ASSERT_FALSE(second.start(workFile, image));
    EXPECT_FALSE(first.finish());
    EXPECT_FALSE(second.finish());
    const std::vector<std::byte> written = fileBytes(workFile);
    EXPECT_TRUE(written == image || written == larger) << written.size() << " bytes";
}

// The update program holds the data folder locked for as long as it runs: a calculator that
// saves or opens meanwhile writes its work file all the same.
TEST_F(WorkFileWriting, TheUpdateProgramsLockOfTheFolderHoldsNoWriter)
{
    const int updateLock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(updateLock, 0);
    ASSERT_EQ(::flock(updateLock, LOCK_EX | LOCK_NB), 0);
    auto written = std::async(std::launch::async, [&] {
        WorkFileWriter writer;
        const std::error_code started = writer.start(workFile, image);
        return started ? started : writer.finish();
    });
    const bool done = written.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    ::close(updateLock);
    ASSERT_TRUE(done) << "the writer waits for the folder's lock";
    EXPECT_FALSE(written.get());
    EXPECT_TRUE(fileBytes(workFile) == image);
}

} // namespace
} // namespace quilora
