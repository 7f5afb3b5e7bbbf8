// Project files are packed and unpacked straight between memory and the file; the file
// route through the work file (Compress, Decompress, reading the image back) is the
// reference. Both must give the same stream, project, layout, error and work file.

#include "../engine/OlderImageBuilder.h"
#include "../engine/RecordFixtures.h"
#include "engine/ProjectImage.h"
#include "mainwindow/ProjectFile.h"
#include "mainwindow/ZlibFiles.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace quilora {
namespace {

namespace fs = std::filesystem;

// A file that is missing or can't be opened reads as an empty vector, not as an error, so a
// comparison with expected bytes fails instead of throwing.
std::vector<std::byte> fileBytes(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<char> chars{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::byte> bytes(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return bytes;
}

// Truncation makes the file hold exactly these bytes, so a test can call this on a path it has
// already used.
void writeBytes(const fs::path &file, std::span<const std::byte> bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Packs everything in one call, independently of the program's own packing code. The packing test
// compares against it, and the others use it to make their input files.
std::vector<std::byte> zlibLevel(std::span<const std::byte> bytes, int level)
{
    // compressBound gives the worst-case size. compress2 takes length as the capacity and returns
    // the bytes written in it, hence the resize afterwards.
    uLongf length = compressBound(bytes.size());
    std::vector<std::byte> stream(length);
    EXPECT_EQ(compress2(reinterpret_cast<Bytef *>(stream.data()), &length,
                        reinterpret_cast<const Bytef *>(bytes.data()), bytes.size(), level),
              Z_OK);
    stream.resize(length);
    return stream;
}

// Joins the blocks in the order they arrive, so two routes that cut their output at different
// places still compare equal when their streams are the same.
std::vector<std::byte> collect(const std::function<ZlibStatus(const ByteSink &)> &pack,
                               ZlibStatus &status)
{
    std::vector<std::byte> out;
    status = pack([&](std::span<const std::byte> block) {
        out.insert(out.end(), block.begin(), block.end());
        return true;
    });
    return out;
}

// A span owns nothing, so the bytes are copied out. Callers pass projects held by temporaries, and
// the result has to outlast them.
std::vector<std::byte> imageOf(const TDatavariants &project)
{
    const std::span<const std::byte> image = projectImage(project);
    return {image.begin(), image.end()};
}

// Inputs around the block sizes of the file route, and a project image with every slot
// filled at random (values that opening has to bring into range).
std::vector<std::pair<std::string, std::vector<std::byte>>> packingInputs()
{
    // The fixed seed gives the same inputs on every run. All noise calls draw from this one
    // engine, so reordering or resizing an input changes the bytes of those after it.
    std::mt19937 random(29);
    const auto noise = [&](std::size_t size) {
        std::vector<std::byte> bytes(size);
        // About one byte in seven takes the low eight bits of a second draw and the rest are 0,
        // which gives zlib both runs to shorten and values it can't predict.
        for (std::byte &b : bytes)
            b = std::byte(random() % 7 == 0 ? random() : 0);
        return bytes;
    };
    // With blocks of 262,144 bytes, the second noise input leaves a single byte for another block,
    // and the third has 790,527 bytes: three full blocks and 4,095 bytes over.
    return {
        {"empty", {}},
        {"one byte", {std::byte{'Q'}}},
        {"one input block", noise(256 * 1024)},
        {"one byte over an input block", noise(256 * 1024 + 1)},
        {"several blocks", noise(3 * 256 * 1024 + 4095)},
        {"random project", imageOf(*testing::patternedProject())},
    };
}

TEST(UnpackPaths, PackingFromMemoryGivesTheStreamOfTheFileRouteAndOfZlibLevel9)
{
    for (const auto &[name, bytes] : packingInputs()) {
        SCOPED_TRACE(name);
        // Both start as a failure, so the Ok expected below can only come from the calls.
        ZlibStatus fromMemory = ZlibStatus::CannotRead;
        ZlibStatus fromStream = ZlibStatus::CannotRead;
        const std::vector<std::byte> memoryStream =
            collect([&](const ByteSink &out) { return deflateBytes(bytes, out); }, fromMemory);
        // The length is passed explicitly because the inputs contain zero bytes, which would end a
        // C string early.
        std::istringstream in(
            std::string(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
        const std::vector<std::byte> fileStream =
            collect([&](const ByteSink &out) { return deflateStream(in, out); }, fromStream);
        EXPECT_EQ(fromMemory, ZlibStatus::Ok);
        EXPECT_EQ(fromStream, ZlibStatus::Ok);
        EXPECT_TRUE(memoryStream == fileStream);
        // Equal bytes are demanded, not merely streams that unpack alike, so a change of level or
        // of other deflate settings fails here.
        EXPECT_TRUE(memoryStream == zlibLevel(bytes, Z_BEST_COMPRESSION));
    }
}

class UnpackFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so the pattern must be a writable string;
        // afterwards it holds the name of the folder created.
        std::string pattern = (fs::temp_directory_path() / "quilora-unpack-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

// The file route as the reference: unpack to a work file, read it back, take it into a
// zeroed project by its layout.
struct Opened {
    // After a failed unpacking only the error is set. An unknown size also keeps the work file's
    // bytes, while layout and project stay at their defaults.
    ProjectFileError error = ProjectFileError::None;
    ImageLayout layout = ImageLayout::Unknown;
    std::vector<std::byte> project;
    std::vector<std::byte> workFile;
};

Opened openThroughTheWorkFile(const fs::path &file, const fs::path &workFile)
{
    Opened opened;
    switch (Decompress(file, workFile, largestProjectImage)) {
    case ZlibStatus::Ok:
        break;
    case ZlibStatus::TooLarge:
        opened.error = ProjectFileError::TooLarge;
        return opened;
    default:
        opened.error = ProjectFileError::Damaged;
        return opened;
    }
    opened.workFile = fileBytes(workFile);
    // The size alone decides here, before a project is allocated.
    if (imageLayoutBySize(opened.workFile.size()) == ImageLayout::Unknown) {
        opened.error = ProjectFileError::UnknownSize;
        return opened;
    }
    auto project = std::make_unique<TDatavariants>();
    opened.layout = readAnyProjectImage(opened.workFile, *project);
    // Kept apart from the work file's bytes, since reading may convert an older layout or change
    // values out of range.
    opened.project = imageOf(*project);
    return opened;
}

TEST_F(UnpackFiles, OpeningStraightIntoTheProjectGivesWhatTheWorkFileRouteGives)
{
    testing::OlderImage version50(testing::OlderVersion::V50);
    version50.putString(0, 3, {732, 3072}, "Pipe");
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the b and e of "berhitzer" would become part of \xDC.
    version50.putString(0, 3, {793, 3328},
                        "Dampf \xDC"
                        "berhitzer"); // "Dampf Überhitzer"
    testing::OlderImage version40(testing::OlderVersion::V40);
    version40.putString(1, 0, {732, 3072}, "Wall");
    const std::vector<std::byte> random = imageOf(*testing::patternedProject());
    std::vector<std::byte> longer(random);
    longer.push_back(std::byte{1});
    const std::vector<std::byte> between(40'000'000, std::byte{3});

    const std::pair<const char *, std::vector<std::byte>> cases[] = {
        {"current image with values out of range", random},
        {"5.0 image", version50.bytes()},
        {"4.0 image", version40.bytes()},
        {"between the layouts", between},
        {"one byte longer than a current image", longer},
        {"one byte short of a current image", {random.begin(), random.end() - 1}},
    };
    for (const auto &[name, image] : cases) {
        SCOPED_TRACE(name);
        const fs::path file = folder / "projekt.qlp";
        writeBytes(file, zlibLevel(image, Z_DEFAULT_COMPRESSION));
        const Opened expected = openThroughTheWorkFile(file, folder / "Referenz.tmp");

        const LoadedProject loaded = loadProjectFile(file, folder / "Workfile.tmp");
        EXPECT_EQ(loaded.error, expected.error);
        // Compared for refused files too: there the reference still says Unknown, so the load must
        // as well.
        EXPECT_EQ(loaded.layout, expected.layout);
        if (expected.error != ProjectFileError::None) {
            EXPECT_EQ(loaded.project, nullptr);
            // The folder is shared by all cases, so a refusal that follows a successful open also
            // has to leave no work file from that open.
            EXPECT_FALSE(fs::exists(folder / "Workfile.tmp"));
            continue;
        }
        ASSERT_NE(loaded.project, nullptr);
        EXPECT_TRUE(imageOf(*loaded.project) == expected.project);
        EXPECT_TRUE(fileBytes(folder / "Workfile.tmp") == expected.workFile);
    }
}

// The work file of an earlier open is written over, not emptied first: whatever it held
// beyond the new image must go, whether it was longer, shorter or of the same size.
TEST_F(UnpackFiles, AnEarlierWorkFileEndsAsExactlyTheImageUnpacked)
{
    testing::OlderImage version40(testing::OlderVersion::V40);
    version40.putString(1, 0, {732, 3072}, "Wall");
    const std::vector<std::byte> current = imageOf(*testing::patternedProject());
    const std::vector<std::byte> earlier(current.size() + 4096, std::byte{0xEE});
    const std::vector<std::byte> shorter(1000, std::byte{0x55});

    const std::pair<const char *, const std::vector<std::byte> &> cases[] = {
        {"shorter image over a longer file", version40.bytes()},
        {"current image over a longer file", current},
        {"current image over a shorter file", current},
        {"current image over one of its size", current},
    };
    const fs::path workFile = folder / "Workfile.tmp";
    for (const auto &[name, image] : cases) {
        SCOPED_TRACE(name);
        // The last case matches neither ending and writes nothing: it relies on the case before it
        // having left a work file of the current image's size, so their order matters.
        if (std::string_view(name).ends_with("a longer file"))
            writeBytes(workFile, earlier);
        else if (std::string_view(name).ends_with("a shorter file"))
            writeBytes(workFile, shorter);
        const fs::path file = folder / "projekt.qlp";
        writeBytes(file, zlibLevel(image, Z_BEST_COMPRESSION));

        const LoadedProject loaded = loadProjectFile(file, workFile);
        EXPECT_EQ(loaded.error, ProjectFileError::None);
        // Leftover 0xEE bytes past the image would make the file longer and fail this comparison.
        EXPECT_TRUE(fileBytes(workFile) == image);
    }

    // The same for a file unpacked through zlib alone, as the pictures are.
    const std::vector<std::byte> picture(5000, std::byte{0x42});
    writeBytes(folder / "bild.z", zlibLevel(picture, Z_BEST_COMPRESSION));
    writeBytes(folder / "bild.bmp", earlier);
    // The limit equals the unpacked size of 5,000 bytes, so this also checks that output exactly
    // at the limit is not TooLarge.
    EXPECT_EQ(Decompress(folder / "bild.z", folder / "bild.bmp", picture.size()), ZlibStatus::Ok);
    EXPECT_TRUE(fileBytes(folder / "bild.bmp") == picture);
}

} // namespace
} // namespace quilora
