#include "SettingsFile.h"

#include "LanguageCodes.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

namespace quilora {

namespace {

namespace fs = std::filesystem;

std::optional<SettingsBytes> readRecordBytes(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    SettingsBytes bytes{};
    if (!in.read(reinterpret_cast<char *>(bytes.data()), bytes.size()))
        return std::nullopt;
    return bytes;
}

// The bytes of an existing settings file beyond its first record, which a save keeps.
std::vector<char> bytesBeyondRecord(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in.seekg(sizeof(TVersionSprache)))
        return {};
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

} // namespace

SettingsRead Versioneinlesen(TVersionSprache &record, const fs::path &dataFolder)
{
    const fs::path file = dataFolder / settingsFileName;
    std::error_code error;
    const bool exists = fs::exists(file, error);
    if (exists) {
        if (const std::optional<SettingsBytes> bytes = readRecordBytes(file)) {
            record = fromBytes(*bytes);
            record.Sprache = languageOrGerman(record.Sprache);
            record.AusgabeSprache = outputLanguageOrGerman(record.AusgabeSprache);
            return SettingsRead::Read;
        }
        fs::rename(file, dataFolder / damagedSettingsFileName, error);
    }
    Versionspeichern(record, dataFolder);
    return exists ? SettingsRead::Damaged : SettingsRead::Missing;
}

int storedInterfaceLanguage(const fs::path &dataFolder)
{
    const std::optional<SettingsBytes> bytes = readRecordBytes(dataFolder / settingsFileName);
    return languageOrGerman(bytes ? fromBytes(*bytes).Sprache : German);
}

bool Versionspeichern(const TVersionSprache &record, const fs::path &dataFolder)
{
    const fs::path file = dataFolder / settingsFileName;
    const fs::path temporary = dataFolder / (std::string(settingsFileName) + ".tmp");
    const SettingsBytes bytes = toBytes(record);
    const std::vector<char> tail = bytesBeyondRecord(file);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
        out.write(tail.data(), static_cast<std::streamsize>(tail.size()));
        out.close();
        std::error_code error;
        if (out.fail()) {
            fs::remove(temporary, error);
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, file, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

void Versionfestlegen(TVersionSprache &record)
{
    record.Version = productCode;
    record.Schichten = layerLimit;
    record.Varianten = variantCount;
    record.Komponenten = componentLimit;
    writeSettingsText(record.Programm, Programmname);
    writeSettingsText(record.Release, ReleaseNoString);
    record.ReleaseNr = ReleaseNo;
}

} // namespace quilora
