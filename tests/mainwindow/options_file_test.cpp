// The options file without a window: its byte layout, a new record, reading back and the
// checks on what is read.

#include "engine/RecordText.h"
#include "mainwindow/OptionsFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quilora {
namespace {

namespace fs = std::filesystem;

std::vector<unsigned char> fileBytes(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path &file, const std::vector<unsigned char> &bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The little-endian bytes of a value as the file holds them.
template <class T> std::vector<unsigned char> littleEndian(T value)
{
    std::vector<unsigned char> bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

std::vector<unsigned char> slice(const std::vector<unsigned char> &bytes, std::size_t offset,
                                 std::size_t size)
{
    return {bytes.begin() + static_cast<std::ptrdiff_t>(offset),
            bytes.begin() + static_cast<std::ptrdiff_t>(offset + size)};
}

bool runsAsRoot()
{
    return ::geteuid() == 0;
}

class OptionsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quilora-options-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        file = folder / "QLOptions.cfg";
    }
    void TearDown() override
    {
        ::chmod(folder.c_str(), 0700);
        fs::remove_all(folder);
    }

    // A record with a distinct value in every field the program uses or carries.
    static TDatensatzStart filledRecord()
    {
        TDatensatzStart record = neuerDatensatzStart();
        writeText(record.Objektbezeichnung, u"Heizzentrale Nord");
        writeText(record.Datum, u"12.12.2026");
        writeText(record.Firma, u"Dämmtechnik GmbH");
        writeText(record.Staat, u"Österreich");
        record.Verlegung = 5;
        record.TInnen = 80.5;
        record.vWind = 3.25;
        writeText(record.Mantel.nam, u"Aluminium");
        record.Mantel.Strahlungskoeff = 0.9;
        record.Stuetze.Zuschlag = 0.15;
        record.waermepreiskWh = 0.0875;
        record.Betriebsstunden = 5300;
        record.Waermekosten = 1234.5;
        writeShortString(record.item2, u"Erdgas");
        record.item1index = 1;
        record.item2index = 3;
        record.item3index = 13;
        record.item4index = 9;
        record.anlage = 0.39;
        record.nutzflaeche = 250;
        return record;
    }

    fs::path folder;
    fs::path file;
};

TEST_F(OptionsFile, HoldsOneRecordOf8064BytesInItsFieldOrder)
{
    const TDatensatzStart record = filledRecord();
    ASSERT_EQ(writeOptionsFile(file, record), FileFault::None);
    const std::vector<unsigned char> bytes = fileBytes(file);
    ASSERT_EQ(bytes.size(), 8064u);

    EXPECT_EQ(slice(bytes, 7232, 8), littleEndian(0.0875)); // waermepreiskWh
    EXPECT_EQ(slice(bytes, 7240, 8), littleEndian(5300.0)); // Betriebsstunden
    EXPECT_EQ(slice(bytes, 8032, 4), littleEndian<std::int32_t>(1));
    EXPECT_EQ(slice(bytes, 8036, 4), littleEndian<std::int32_t>(3));
    EXPECT_EQ(slice(bytes, 8040, 4), littleEndian<std::int32_t>(13));
    EXPECT_EQ(slice(bytes, 8044, 4), littleEndian<std::int32_t>(9));
    EXPECT_EQ(slice(bytes, 8048, 8), littleEndian(0.39));  // anlage
    EXPECT_EQ(slice(bytes, 8056, 8), littleEndian(250.0)); // nutzflaeche
    // Texts: UTF-16LE from the start of their 512-byte field; the object first, the
    // company at 2048, the country at 5632.
    EXPECT_EQ(slice(bytes, 0, 4), (std::vector<unsigned char>{'H', 0, 'e', 0}));
    EXPECT_EQ(slice(bytes, 2048, 4), (std::vector<unsigned char>{'D', 0, 0xE4, 0}));
    EXPECT_EQ(slice(bytes, 5632, 2), (std::vector<unsigned char>{0xD6, 0}));
    EXPECT_EQ(slice(bytes, 6144, 4), littleEndian<std::int32_t>(5)); // Verlegung
    EXPECT_EQ(slice(bytes, 6148, 4), (std::vector<unsigned char>(4, 0)));
    EXPECT_EQ(slice(bytes, 6152, 8), littleEndian(80.5));                   // TInnen
    EXPECT_EQ(slice(bytes, 6184, 2), (std::vector<unsigned char>{'A', 0})); // cladding name
    EXPECT_EQ(slice(bytes, 6184 + 512, 8), littleEndian(0.9));
    EXPECT_EQ(slice(bytes, 6712 + 512, 8), littleEndian(0.15)); // support surcharge
    EXPECT_EQ(slice(bytes, 7520, 3), (std::vector<unsigned char>{6, 'E', 'r'})); // item2
}

TEST_F(OptionsFile, ANewRecordChoosesNoListEntryAndIsZeroElsewhere)
{
    ASSERT_EQ(writeOptionsFile(file, neuerDatensatzStart()), FileFault::None);
    const std::vector<unsigned char> bytes = fileBytes(file);
    ASSERT_EQ(bytes.size(), 8064u);
    for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
        const bool index = offset >= 8032 && offset < 8048;
        EXPECT_EQ(bytes[offset], index ? 0xFF : 0) << "byte " << offset;
    }
    const ReadOptions read = readOptionsFile(file);
    ASSERT_EQ(read.status, OptionsFileStatus::Read);
    for (std::int32_t index : {read.record.item1index, read.record.item2index,
                               read.record.item3index, read.record.item4index})
        EXPECT_EQ(index, -1);
}

TEST_F(OptionsFile, ReadsBackEveryByteItWrote)
{
    const TDatensatzStart record = filledRecord();
    ASSERT_EQ(writeOptionsFile(file, record), FileFault::None);
    const ReadOptions read = readOptionsFile(file);
    ASSERT_EQ(read.status, OptionsFileStatus::Read);
    EXPECT_EQ(std::memcmp(&read.record, &record, sizeof record), 0);
    EXPECT_EQ(readText(read.record.Firma), u"Dämmtechnik GmbH");
    EXPECT_EQ(readShortString(read.record.item2), u"Erdgas");
}

// A position outside its list is no choice; a number that is no number reads as 0.
TEST_F(OptionsFile, ReadingMakesListPositionsAndNumbersSafe)
{
    struct Case {
        std::int32_t stored[4];
        std::int32_t read[4];
    };
    const Case cases[] = {
        {{3, 7, 28, 23}, {3, 7, 28, 23}},   // the last entry of each list
        {{0, 0, 0, 0}, {0, 0, 0, 0}},       // the first
        {{4, 8, 29, 24}, {-1, -1, -1, -1}}, // one behind the last
        {{-2, -100, -1, std::numeric_limits<std::int32_t>::min()}, {-1, -1, -1, -1}},
        {{std::numeric_limits<std::int32_t>::max(), 1, 1, 1}, {-1, 1, 1, 1}},
    };
    for (const Case &c : cases) {
        TDatensatzStart record = filledRecord();
        record.item1index = c.stored[0];
        record.item2index = c.stored[1];
        record.item3index = c.stored[2];
        record.item4index = c.stored[3];
        ASSERT_EQ(writeOptionsFile(file, record), FileFault::None);
        const ReadOptions read = readOptionsFile(file);
        ASSERT_EQ(read.status, OptionsFileStatus::Read);
        EXPECT_EQ(read.record.item1index, c.read[0]) << c.stored[0];
        EXPECT_EQ(read.record.item2index, c.read[1]) << c.stored[1];
        EXPECT_EQ(read.record.item3index, c.read[2]) << c.stored[2];
        EXPECT_EQ(read.record.item4index, c.read[3]) << c.stored[3];
    }

    TDatensatzStart record = filledRecord();
    record.waermepreiskWh = std::numeric_limits<double>::quiet_NaN();
    record.Betriebsstunden = std::numeric_limits<double>::infinity();
    record.anlage = -std::numeric_limits<double>::infinity();
    record.nutzflaeche = std::numeric_limits<double>::signaling_NaN();
    ASSERT_EQ(writeOptionsFile(file, record), FileFault::None);
    const ReadOptions read = readOptionsFile(file);
    ASSERT_EQ(read.status, OptionsFileStatus::Read);
    EXPECT_EQ(read.record.waermepreiskWh, 0.0);
    EXPECT_EQ(read.record.Betriebsstunden, 0.0);
    EXPECT_EQ(read.record.anlage, 0.0);
    EXPECT_EQ(read.record.nutzflaeche, 0.0);
}

TEST_F(OptionsFile, ATextWithoutTerminatorIsReadWithinItsField)
{
    TDatensatzStart record = filledRecord();
    std::fill(std::begin(record.Firma.units), std::end(record.Firma.units), u'x');
    ASSERT_EQ(writeOptionsFile(file, record), FileFault::None);
    const ReadOptions read = readOptionsFile(file);
    ASSERT_EQ(read.status, OptionsFileStatus::Read);
    EXPECT_EQ(readText(read.record.Firma), std::u16string(256, u'x'));
}

TEST_F(OptionsFile, AFileOfAnotherSizeIsNoOptionsFile)
{
    EXPECT_EQ(readOptionsFile(file).status, OptionsFileStatus::Missing);
    for (std::size_t size : {0u, 1u, 8063u, 8065u, 16128u}) {
        writeBytes(file, std::vector<unsigned char>(size, 0));
        EXPECT_EQ(readOptionsFile(file).status, OptionsFileStatus::WrongSize) << size;
    }
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_EQ(readOptionsFile(file).status, OptionsFileStatus::Unreadable);
}

TEST_F(OptionsFile, AFileTheUserMayNotReadIsUnreadable)
{
    if (runsAsRoot())
        GTEST_SKIP() << "root reads every file";
    ASSERT_EQ(writeOptionsFile(file, filledRecord()), FileFault::None);
    ::chmod(file.c_str(), 0);
    const ReadOptions read = readOptionsFile(file);
    EXPECT_EQ(read.status, OptionsFileStatus::Unreadable);
    EXPECT_EQ(read.cause, FileFault::NoPermission);
}

TEST_F(OptionsFile, AFileInAFolderThatIsNoneIsNotWritten)
{
    EXPECT_EQ(writeOptionsFile(folder / "nowhere" / "QLOptions.cfg", filledRecord()),
              FileFault::Missing);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(OptionsFile, AFailedWriteKeepsTheFormerFile)
{
    if (runsAsRoot())
        GTEST_SKIP() << "root writes into every folder";
    const TDatensatzStart former = filledRecord();
    ASSERT_EQ(writeOptionsFile(file, former), FileFault::None);
    ::chmod(folder.c_str(), 0500);
    TDatensatzStart changed = former;
    changed.waermepreiskWh = 0.5;
    EXPECT_EQ(writeOptionsFile(file, changed), FileFault::NoPermission);
    ::chmod(folder.c_str(), 0700);
    const ReadOptions read = readOptionsFile(file);
    ASSERT_EQ(read.status, OptionsFileStatus::Read);
    EXPECT_EQ(read.record.waermepreiskWh, 0.0875);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

} // namespace
} // namespace quilora
