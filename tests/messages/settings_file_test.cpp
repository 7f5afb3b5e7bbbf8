#include "SettingsFolder.h"
#include "messages/SettingsStartup.h"

#include <numeric>

namespace quilora {
namespace {

using test::int32At;

class SettingsFile : public test::SettingsFolder {};

TEST_F(SettingsFile, FirstStartCreatesTheDefaultRecord)
{
    TVersionSprache record{};
    EXPECT_TRUE(prepareStartSettings(record, folder)); // the dialog is to be shown

    const std::vector<std::uint8_t> bytes = fileBytes(settingsFile());
    ASSERT_EQ(bytes.size(), 256u);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t expected = (i == 4 || i == 8) ? 1 : 0;
        EXPECT_EQ(bytes[i], expected) << "byte " << i;
    }
    // The product values stand in memory at once, whatever the dialog does later.
    EXPECT_EQ(record.Schichten, 5);
    EXPECT_EQ(record.Varianten, 2);
    EXPECT_EQ(record.Komponenten, 20);
}

TEST_F(SettingsFile, VersionfestlegenGivesTheProductBytes)
{
    TVersionSprache record{};
    Versionfestlegen(record);
    ASSERT_TRUE(Versionspeichern(record, folder));

    const std::vector<std::uint8_t> bytes = fileBytes(settingsFile());
    ASSERT_EQ(bytes.size(), 256u);
    std::vector<std::uint8_t> expected(256, 0);
    const auto put32 = [&](std::size_t offset, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            expected[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    const auto putText = [&](std::size_t offset, const std::string &text) {
        expected[offset] = static_cast<std::uint8_t>(text.size());
        std::copy(text.begin(), text.end(), expected.begin() + offset + 1);
    };
    put32(0, 100);
    put32(44, 5);
    put32(48, 2);
    put32(52, 20);
    putText(64, "1.0.2.7");
    put32(76, 1027);
    putText(80, "Quilora");
    EXPECT_EQ(bytes, expected);
}

TEST_F(SettingsFile, ReadsTheRecordOfALongerFileAndKeepsItsTail)
{
    TVersionSprache written{};
    Versionfestlegen(written);
    written.Spracheeinstellung = 10;
    written.Sprache = 10;
    written.AusgabeSprache = 10;
    writeSettingsText(written.Waehrung, "GBP");
    const SettingsBytes record = toBytes(written);
    std::vector<std::uint8_t> file(record.begin(), record.end());
    for (int i = 0; i < 44; ++i)
        file.push_back(static_cast<std::uint8_t>(0xA0 + i));
    writeFile(settingsFile(), file);

    TVersionSprache read{};
    EXPECT_EQ(Versioneinlesen(read, folder), SettingsRead::Read);
    EXPECT_EQ(toBytes(read), record);

    read.Sprache = 2;
    ASSERT_TRUE(Versionspeichern(read, folder));
    const std::vector<std::uint8_t> after = fileBytes(settingsFile());
    ASSERT_EQ(after.size(), 300u);
    EXPECT_EQ(int32At(after, 8), 2);
    EXPECT_TRUE(std::equal(after.begin() + 256, after.end(), file.begin() + 256));
}

TEST_F(SettingsFile, AShortFileIsSetAsideAndTheDefaultsAreUsed)
{
    const std::vector<std::uint8_t> shortFile(100, 0x07);
    writeFile(settingsFile(), shortFile);

    TVersionSprache record{};
    EXPECT_TRUE(prepareStartSettings(record, folder));
    EXPECT_EQ(record.Sprache, 1);
    EXPECT_EQ(record.Spracheeinstellung, 1);
    EXPECT_EQ(fileBytes(folder / "QLP.cfg.bad"), shortFile);
    EXPECT_EQ(fileBytes(settingsFile()).size(), 256u);
}

TEST_F(SettingsFile, AnUnreadableFileIsSetAsideAndTheDefaultsAreUsed)
{
    std::filesystem::create_directory(settingsFile()); // a name that cannot be read as a file

    TVersionSprache record{};
    EXPECT_EQ(Versioneinlesen(record, folder), SettingsRead::Damaged);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "QLP.cfg.bad"));
    EXPECT_EQ(fileBytes(settingsFile()).size(), 256u);
}

TEST_F(SettingsFile, AFolderThatCannotBeWrittenLeavesTheRecordInMemory)
{
    const std::filesystem::path missing = folder / "no such folder";
    TVersionSprache record{};
    record.Sprache = 5;
    EXPECT_EQ(Versioneinlesen(record, missing), SettingsRead::Missing);
    EXPECT_EQ(record.Sprache, 5);
    EXPECT_FALSE(Versionspeichern(record, missing));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(SettingsFile, LanguageCodesWithoutALanguageReadAsGerman)
{
    TVersionSprache stored{};
    stored.Sprache = 7;
    stored.AusgabeSprache = 42;
    const SettingsBytes bytes = toBytes(stored);
    writeFile(settingsFile(), {bytes.begin(), bytes.end()});

    TVersionSprache record{};
    ASSERT_EQ(Versioneinlesen(record, folder), SettingsRead::Read);
    EXPECT_EQ(record.Sprache, 1);
    EXPECT_EQ(record.AusgabeSprache, 1);

    stored.Sprache = 0;
    stored.AusgabeSprache = 0; // a new file's output language: not chosen yet
    const SettingsBytes zero = toBytes(stored);
    writeFile(settingsFile(), {zero.begin(), zero.end()});
    ASSERT_EQ(Versioneinlesen(record, folder), SettingsRead::Read);
    EXPECT_EQ(record.Sprache, 1);
    EXPECT_EQ(record.AusgabeSprache, 0);
}

TEST_F(SettingsFile, ASkipFlagMeansNoDialog)
{
    TVersionSprache stored{};
    stored.Spracheanzeige = 1;
    stored.Sprache = 2;
    const SettingsBytes bytes = toBytes(stored);
    writeFile(settingsFile(), {bytes.begin(), bytes.end()});

    TVersionSprache record{};
    EXPECT_FALSE(prepareStartSettings(record, folder));
    EXPECT_EQ(record.Sprache, 2);
    EXPECT_EQ(record.Komponenten, 20);
    EXPECT_EQ(fileBytes(settingsFile()), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// The update program reads the language of the main program's settings without touching
// the file: a missing or short file stays as it is and the language reads as German.
TEST_F(SettingsFile, TheStoredInterfaceLanguageIsReadWithoutChangingAnyFile)
{
    TVersionSprache stored{};
    stored.Sprache = 10;
    const SettingsBytes bytes = toBytes(stored);
    writeFile(settingsFile(), {bytes.begin(), bytes.end()});
    EXPECT_EQ(storedInterfaceLanguage(folder), 10);

    stored.Sprache = 7;
    const SettingsBytes noLanguage = toBytes(stored);
    writeFile(settingsFile(), {noLanguage.begin(), noLanguage.end()});
    EXPECT_EQ(storedInterfaceLanguage(folder), 1);

    const std::vector<std::uint8_t> shortFile(100, 3);
    writeFile(settingsFile(), shortFile);
    EXPECT_EQ(storedInterfaceLanguage(folder), 1);
    EXPECT_EQ(fileBytes(settingsFile()), shortFile);

    std::filesystem::remove(settingsFile());
    EXPECT_EQ(storedInterfaceLanguage(folder), 1);
    EXPECT_FALSE(std::filesystem::exists(settingsFile()));
    EXPECT_FALSE(std::filesystem::exists(folder / "QLP.cfg.bad"));
}

TEST(SettingsRecord, EveryByteSurvivesTheFileImage)
{
    SettingsBytes bytes{};
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
    EXPECT_EQ(toBytes(fromBytes(bytes)), bytes);

    const TVersionSprache record = fromBytes(bytes);
    EXPECT_EQ(record.Version, 0x04030201);
    EXPECT_EQ(record.Spracheanzeige, 13);
}

TEST(SettingsRecord, TextsAreCutToTheirCapacity)
{
    TVersionSprache record{};
    writeSettingsText(record.Waehrung, "EURO");
    EXPECT_EQ(readSettingsText(record.Waehrung), "EUR");
    writeSettingsText(record.Release, "1.0.2.7.1234567");
    EXPECT_EQ(readSettingsText(record.Release), "1.0.2.7.12");
}

} // namespace
} // namespace quilora
