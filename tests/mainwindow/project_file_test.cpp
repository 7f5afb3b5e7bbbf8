// Project files without a window: the saved stream, reopening, older layouts and
// damaged files.

#include "../engine/OlderImageBuilder.h"
#include "../engine/RecordFixtures.h"
#include "FifoWatchdog.h"
#include "FileSizeLimit.h"
#include "engine/RecordReset.h"
#include "engine/RecordText.h"
#include "mainwindow/AtomicFile.h"
#include "mainwindow/ProjectFile.h"
#include "mainwindow/WholeInflate.h"
#include "mainwindow/ZlibFiles.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace quilora {
namespace {

namespace fs = std::filesystem;

std::vector<char> fileBytes(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path &file, const void *data, std::size_t size)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char *>(data), static_cast<std::streamsize>(size));
}

// A zlib stream made by zlib's one-shot encoder at another level than the program's.
std::vector<unsigned char> otherEncoder(const void *data, std::size_t size)
{
    uLongf length = compressBound(size);
    std::vector<unsigned char> stream(length);
    EXPECT_EQ(compress2(stream.data(), &length, static_cast<const Bytef *>(data), size, 1), Z_OK);
    stream.resize(length);
    return stream;
}

bool sameImage(const TDatavariants &a, const TDatavariants &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class ProjectFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quilora-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        workFile = folder / "Workfile.tmp";
    }
    void TearDown() override { fs::remove_all(folder); }

    // Components in both variants; the other slots free.
    static std::unique_ptr<TDatavariants> twoVariantProject()
    {
        auto project = std::make_unique<TDatavariants>();
        resetProject(*project);
        unsigned seed = 1;
        for (int c = 0; c < 3; ++c)
            testing::fillValidPattern((*project)[0][c], seed++);
        for (int c = 0; c < 2; ++c)
            testing::fillValidPattern((*project)[1][c], seed++);
        return project;
    }

    fs::path folder;
    fs::path workFile;
};

TEST_F(ProjectFile, RoundTripGivesTheSameImageAndEqualSavesGiveEqualFiles)
{
    const auto project = twoVariantProject();
    const fs::path first = folder / "Anlage.qlp";
    const fs::path second = folder / "Anlage2.qlp";
    ASSERT_EQ(saveProjectFile(*project, workFile, first).error, ProjectFileError::None);
    ASSERT_EQ(saveProjectFile(*project, workFile, second).error, ProjectFileError::None);

    const LoadedProject loaded = loadProjectFile(first, workFile);
    ASSERT_EQ(loaded.error, ProjectFileError::None);
    EXPECT_EQ(loaded.layout, ImageLayout::Current);
    EXPECT_TRUE(sameImage(*loaded.project, *project));
    EXPECT_EQ(fileBytes(first), fileBytes(second));
    EXPECT_EQ(fs::file_size(workFile), 63014072u);

    // RFC 1950 header of the highest level: deflate, 32 KB window, FLEVEL 3.
    const std::vector<char> stream = fileBytes(first);
    ASSERT_GE(stream.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(stream[0]), 0x78);
    EXPECT_EQ(static_cast<unsigned char>(stream[1]), 0xDA);

    // zlib's own one-shot decoder unpacks exactly the image.
    std::vector<unsigned char> image(projectImageSize + 1);
    uLongf length = image.size();
    ASSERT_EQ(uncompress(image.data(), &length, reinterpret_cast<const Bytef *>(stream.data()),
                         stream.size()),
              Z_OK);
    ASSERT_EQ(length, projectImageSize);
    EXPECT_EQ(std::memcmp(image.data(), project.get(), projectImageSize), 0);
}

TEST_F(ProjectFile, AFileOfAnotherZlibEncoderOpens)
{
    const auto project = twoVariantProject();
    const auto stream = otherEncoder(project.get(), projectImageSize);
    writeBytes(folder / "fremd.qlp", stream.data(), stream.size());
    const LoadedProject loaded = loadProjectFile(folder / "fremd.qlp", workFile);
    ASSERT_EQ(loaded.error, ProjectFileError::None);
    EXPECT_TRUE(sameImage(*loaded.project, *project));
}

TEST_F(ProjectFile, OlderFilesAreRecognisedBySizeAndConverted)
{
    const std::pair<testing::OlderVersion, ImageLayout> cases[] = {
        {testing::OlderVersion::V40, ImageLayout::Version40},
        {testing::OlderVersion::V50, ImageLayout::Version50},
    };
    for (const auto &[version, layout] : cases) {
        testing::OlderImage image(version);
        const testing::OlderOffset name{793, 3328};
        image.putString(1, 0, {732, 3072}, "Duct");
        image.putString(1, 0, name, "Zuluft K\xFChlhaus"); // "Zuluft Kühlhaus"
        const auto stream = otherEncoder(image.bytes().data(), image.bytes().size());
        writeBytes(folder / "alt.qlp", stream.data(), stream.size());

        const LoadedProject loaded = loadProjectFile(folder / "alt.qlp", workFile);
        ASSERT_EQ(loaded.error, ProjectFileError::None);
        EXPECT_EQ(loaded.layout, layout);
        EXPECT_EQ(readText((*loaded.project)[1][0].Name), u"Zuluft Kühlhaus");

        // Saved again, it is a current file.
        ASSERT_EQ(saveProjectFile(*loaded.project, workFile, folder / "alt.qlp").error,
                  ProjectFileError::None);
        const LoadedProject again = loadProjectFile(folder / "alt.qlp", workFile);
        EXPECT_EQ(again.layout, ImageLayout::Current);
        EXPECT_TRUE(sameImage(*again.project, *loaded.project));
    }
}

TEST_F(ProjectFile, DamagedFilesAreRefusedWithTheirReason)
{
    const auto project = twoVariantProject();
    ASSERT_EQ(saveProjectFile(*project, workFile, folder / "gut.qlp").error,
              ProjectFileError::None);
    const std::vector<char> good = fileBytes(folder / "gut.qlp");
    const std::vector<char> zeros(projectImageSize + 1, 0);

    struct Case {
        const char *name;
        std::vector<char> bytes;
        ProjectFileError error;
    };
    const auto zlibOf = [&](std::size_t size) {
        const auto stream = otherEncoder(zeros.data(), size);
        return std::vector<char>(stream.begin(), stream.end());
    };
    const std::string text = "Dies ist keine Projektdatei.";
    const Case cases[] = {
        {"empty", {}, ProjectFileError::NotAProject},
        {"not zlib", {text.begin(), text.end()}, ProjectFileError::NotAProject},
        {"truncated", {good.begin(), good.begin() + good.size() / 2}, ProjectFileError::Damaged},
        {"header only", {good.begin(), good.begin() + 2}, ProjectFileError::Damaged},
        {"small image", zlibOf(1000), ProjectFileError::UnknownSize},
        {"one byte short of 4.0", zlibOf(15999719), ProjectFileError::UnknownSize},
        {"one byte over the current size", zlibOf(projectImageSize + 1),
         ProjectFileError::TooLarge},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(folder / "kaputt.qlp", c.bytes.data(), c.bytes.size());
        const LoadedProject loaded = loadProjectFile(folder / "kaputt.qlp", workFile);
        EXPECT_EQ(loaded.error, c.error);
        EXPECT_EQ(loaded.project, nullptr);
    }
    EXPECT_EQ(loadProjectFile(folder / "fehlt.qlp", workFile).error, ProjectFileError::CannotOpen);
}

// Only a regular file is read as a project file: a FIFO would make the open wait for a
// writer, a folder claims a size of some 9·10^18 bytes, a device never ends. Each is refused
// at once, and no work file stays.
TEST_F(ProjectFile, AFolderAFifoOrADeviceIsNoProjectFile)
{
    const auto project = twoVariantProject();
    const fs::path fifo = folder / "Rohr.qlp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder / "Ordner.qlp");
    const testing::FifoWatchdog watchdog(fifo.string());
    for (const fs::path &file : {fifo, folder / "Ordner.qlp", fs::path("/dev/zero")}) {
        SCOPED_TRACE(file.string());
        ASSERT_EQ(saveProjectFile(*project, workFile, folder / "gut.qlp").error,
                  ProjectFileError::None);
        const LoadedProject loaded = loadProjectFile(file, workFile);
        EXPECT_EQ(loaded.error, ProjectFileError::NotAFile);
        EXPECT_EQ(loaded.project, nullptr);
        EXPECT_FALSE(fs::exists(workFile));
    }
    EXPECT_FALSE(watchdog.released()) << "the open waited at the FIFO";
}

TEST_F(ProjectFile, ASaveThatCannotWriteSaysWhich)
{
    const auto project = twoVariantProject();
    EXPECT_EQ(saveProjectFile(*project, folder / "fehlt" / "Workfile.tmp", folder / "p.qlp").error,
              ProjectFileError::CannotWriteWorkFile);
    EXPECT_EQ(saveProjectFile(*project, workFile, folder / "fehlt" / "p.qlp").error,
              ProjectFileError::CannotWrite);
    EXPECT_FALSE(fs::exists(folder / "p.qlp"));
}

// A save or open that fails part-way must not leave a partial work file in the data folder,
// and it tells the reason the system gave.
TEST_F(ProjectFile, AFailedSaveOrOpenLeavesNoWorkFileAndNamesItsCause)
{
    const auto project = twoVariantProject();
    const fs::path good = folder / "gut.qlp";
    ASSERT_EQ(saveProjectFile(*project, workFile, good).error, ProjectFileError::None);
    ASSERT_TRUE(fs::exists(workFile)); // a successful save keeps it
    const fs::path writeProtected = folder / "geschuetzt.qlp";
    writeBytes(writeProtected, "alt", 3);
    fs::permissions(writeProtected, fs::perms::owner_read);
    const std::vector<char> good2 = fileBytes(good);
    writeBytes(folder / "halb.qlp", good2.data(), good2.size() / 2);

    struct Case {
        const char *name;
        std::function<std::pair<ProjectFileError, FileFault>()> attempt;
        ProjectFileError error;
        FileFault cause;
    };
    const auto save = [&](const fs::path &target) {
        const SavedProject saved = saveProjectFile(*project, workFile, target);
        return std::pair{saved.error, saved.cause};
    };
    const auto open = [&](const fs::path &source) {
        const LoadedProject loaded = loadProjectFile(source, workFile);
        EXPECT_EQ(loaded.project, nullptr);
        return std::pair{loaded.error, loaded.cause};
    };
    const auto onAFullDisk = [](auto attempt) {
        return [attempt] {
            const testing::FileSizeLimit diskFull(1 << 20);
            return attempt();
        };
    };
    const Case cases[] = {
        {"save on a full disk", onAFullDisk([&] { return save(folder / "neu.qlp"); }),
         ProjectFileError::CannotWriteWorkFile, FileFault::DiskFull},
        {"open on a full disk", onAFullDisk([&] { return open(good); }),
         ProjectFileError::CannotWriteWorkFile, FileFault::DiskFull},
        {"save over a write-protected file", [&] { return save(writeProtected); },
         ProjectFileError::CannotWrite, FileFault::NoPermission},
        {"save into a missing folder", [&] { return save(folder / "fehlt" / "p.qlp"); },
         ProjectFileError::CannotWrite, FileFault::Missing},
        {"open a missing file", [&] { return open(folder / "fehlt.qlp"); },
         ProjectFileError::CannotOpen, FileFault::Missing},
        {"open a damaged file", [&] { return open(folder / "halb.qlp"); },
         ProjectFileError::Damaged, FileFault::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(saveProjectFile(*project, workFile, good).error, ProjectFileError::None);
        const auto [error, cause] = c.attempt();
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(cause, c.cause);
        EXPECT_FALSE(fs::exists(workFile));
    }
    EXPECT_FALSE(fs::exists(folder / "neu.qlp"));
    EXPECT_EQ(fileBytes(writeProtected), (std::vector<char>{'a', 'l', 't'}));
}

TEST_F(ProjectFile, ADiskThatFillsUpDuringTheStreamLeavesTheFormerProjectFile)
{
    // Random bytes do not compress, so their stream is far longer than the limit below.
    std::vector<unsigned char> image(1 << 20);
    std::mt19937 random(11);
    for (unsigned char &byte : image)
        byte = static_cast<unsigned char>(random());
    const fs::path source = folder / "Workfile.tmp";
    const fs::path target = folder / "Projekt.qlp";
    writeBytes(source, image.data(), image.size());
    writeBytes(target, "alt", 3);

    {
        const testing::FileSizeLimit diskFull(64 * 1024);
        EXPECT_EQ(Compress(source, target), ZlibStatus::CannotWrite);
    }
    EXPECT_EQ(fileBytes(target), (std::vector<char>{'a', 'l', 't'}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);

    ASSERT_EQ(Compress(source, target), ZlibStatus::Ok);
    const std::vector<char> stream = fileBytes(target);
    std::vector<unsigned char> unpacked(image.size());
    uLongf length = unpacked.size();
    ASSERT_EQ(uncompress(unpacked.data(), &length, reinterpret_cast<const Bytef *>(stream.data()),
                         stream.size()),
              Z_OK);
    EXPECT_EQ(unpacked, image);
}

TEST_F(ProjectFile, AWriteProtectedProjectFileIsNotReplaced)
{
    const auto project = twoVariantProject();
    const fs::path target = folder / "geschuetzt.qlp";
    writeBytes(target, "alt", 3);
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    EXPECT_EQ(saveProjectFile(*project, workFile, target).error, ProjectFileError::CannotWrite);
    EXPECT_EQ(fileBytes(target), (std::vector<char>{'a', 'l', 't'}));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(ProjectFile, AnUnfinishedWriteLeavesTheFormerFileAndNoTemporaryFile)
{
    const fs::path target = folder / "Projekt.qlp";
    writeBytes(target, "alt", 3);
    const std::byte fresh[] = {std::byte{'n'}, std::byte{'e'}, std::byte{'u'}, std::byte{'!'}};
    {
        AtomicFile file(target);
        ASSERT_TRUE(file.isOpen());
        ASSERT_TRUE(file.write(fresh));
        EXPECT_EQ(fileBytes(target), (std::vector<char>{'a', 'l', 't'}));
    }
    EXPECT_EQ(fileBytes(target), (std::vector<char>{'a', 'l', 't'}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    {
        AtomicFile file(target);
        ASSERT_TRUE(file.write(fresh));
        ASSERT_TRUE(file.commit());
    }
    EXPECT_EQ(fileBytes(target), (std::vector<char>{'n', 'e', 'u', '!'}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Saving through a link replaces the file it points to and keeps the link.
TEST_F(ProjectFile, ALinkToTheProjectFileStaysALink)
{
    const fs::path real = folder / "Projekt.qlp";
    const fs::path link = folder / "Verweis.qlp";
    writeBytes(real, "alt", 3);
    fs::create_symlink(real, link);
    const std::byte fresh[] = {std::byte{'n'}, std::byte{'e'}, std::byte{'u'}};
    {
        AtomicFile file(link);
        ASSERT_TRUE(file.write(fresh));
        ASSERT_TRUE(file.commit());
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fileBytes(real), (std::vector<char>{'n', 'e', 'u'}));
}

// What zlib's inflate makes of a stream, and what it says of it.
struct ZlibImage {
    ZlibStatus status;
    std::vector<std::byte> bytes;
};
ZlibImage zlibImage(const std::vector<char> &stream)
{
    std::istringstream in(std::string(stream.begin(), stream.end()));
    ZlibImage image;
    image.status = inflateStream(
        in,
        [&](std::span<const std::byte> block) {
            image.bytes.insert(image.bytes.end(), block.begin(), block.end());
            return true;
        },
        projectImageSize);
    return image;
}

// Every kind of project file the tests make: libdeflate's one-call image of it is zlib's
// image, byte for byte; where libdeflate refuses a file, zlib refuses it too or unpacks it to
// more than a project holds, and opening says what zlib says.
TEST_F(ProjectFile, LibdeflateUnpacksEveryProjectFileToZlibsImage)
{
    const auto filled = twoVariantProject();
    auto fresh = std::make_unique<TDatavariants>();
    resetProject(*fresh);
    ASSERT_EQ(saveProjectFile(*filled, workFile, folder / "voll.qlp").error,
              ProjectFileError::None);
    ASSERT_EQ(saveProjectFile(*fresh, workFile, folder / "leer.qlp").error, ProjectFileError::None);
    const std::vector<char> saved = fileBytes(folder / "voll.qlp");
    const auto asChars = [](const std::vector<unsigned char> &bytes) {
        return std::vector<char>(bytes.begin(), bytes.end());
    };
    std::vector<char> trailing = saved;
    trailing.insert(trailing.end(), {'m', 'e', 'h', 'r'});
    std::vector<char> wrongCheck = saved;
    wrongCheck.back() = static_cast<char>(wrongCheck.back() ^ 1);
    std::vector<char> wrongBits = saved;
    wrongBits[saved.size() / 2] = static_cast<char>(wrongBits[saved.size() / 2] ^ 0x55);
    const std::vector<char> zeros(projectImageSize + 1, 0);
    const std::string text = "Dies ist keine Projektdatei.";

    struct Case {
        const char *name;
        std::vector<char> bytes;
        bool whole; // libdeflate takes it in one call
    };
    std::vector<Case> cases = {
        {"saved project", saved, true},
        {"fresh project", fileBytes(folder / "leer.qlp"), true},
        {"other encoder", asChars(otherEncoder(filled.get(), projectImageSize)), true},
        {"bytes after the stream", trailing, true},
        {"wrong check value", wrongCheck, false},
        {"wrong bits inside", wrongBits, false},
        {"truncated", {saved.begin(), saved.begin() + saved.size() / 2}, false},
        {"header only", {saved.begin(), saved.begin() + 2}, false},
        {"empty", {}, false},
        {"not zlib", {text.begin(), text.end()}, false},
        {"small image", asChars(otherEncoder(zeros.data(), 1000)), true},
        {"one byte over the current size", asChars(otherEncoder(zeros.data(), zeros.size())),
         false},
    };
    for (const auto version : {testing::OlderVersion::V40, testing::OlderVersion::V50}) {
        testing::OlderImage image(version);
        image.putString(1, 0, {793, 3328}, "Zuluft K\xFChlhaus");
        cases.push_back({"older layout",
                         asChars(otherEncoder(image.bytes().data(), image.bytes().size())), true});
    }

    std::vector<std::byte> target(projectImageSize);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ZlibImage zlib = zlibImage(c.bytes);
        const std::optional<std::size_t> size =
            inflateWhole(std::as_bytes(std::span(c.bytes)), target);
        ASSERT_EQ(size.has_value(), c.whole);
        if (size) {
            EXPECT_EQ(zlib.status, ZlibStatus::Ok);
            ASSERT_EQ(*size, zlib.bytes.size());
            EXPECT_TRUE(std::equal(zlib.bytes.begin(), zlib.bytes.end(), target.begin()));
        } else {
            EXPECT_NE(zlib.status, ZlibStatus::Ok);
        }

        // Opening unpacks the same bytes into the work file, or fails as zlib does.
        writeBytes(folder / "datei.qlp", c.bytes.data(), c.bytes.size());
        const LoadedProject loaded = loadProjectFile(folder / "datei.qlp", workFile);
        if (loaded.error == ProjectFileError::None) {
            const std::vector<char> work = fileBytes(workFile);
            ASSERT_EQ(work.size(), zlib.bytes.size());
            EXPECT_EQ(std::memcmp(work.data(), zlib.bytes.data(), work.size()), 0);
        } else {
            EXPECT_TRUE(loaded.error == ProjectFileError::UnknownSize ||
                        zlib.status != ZlibStatus::Ok);
        }
    }
}

} // namespace
} // namespace quilora
