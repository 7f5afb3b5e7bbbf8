#pragma once

#include "messages/TVersionSprache.h"

#include <filesystem>

namespace quilora {

// The product values that Versionfestlegen puts into the settings record.
inline constexpr const char *ReleaseNoString = "1.0.2.7";
inline constexpr int ReleaseNo = 1027;
inline constexpr const char *Programmname = "Quilora";
inline constexpr int productCode = 100;
inline constexpr int layerLimit = 5;
inline constexpr int variantCount = 2;
inline constexpr int componentLimit = 20;

inline constexpr const char *settingsFileName = "QLP.cfg";
// Where an unreadable or too short settings file is kept for inspection.
inline constexpr const char *damagedSettingsFileName = "QLP.cfg.bad";

enum class SettingsRead {
    Read,    // the file's record replaced the record in memory
    Missing, // no file: the record in memory was kept and saved as a new file
    Damaged, // unreadable or shorter than one record: moved aside, then as Missing
};

// Loads the record from the settings file in dataFolder. The file is only read; when it is
// missing or damaged the record in memory stays as it is and is saved with Versionspeichern
// (a failure to save is no failure to start: the program runs on the record in memory).
// Language codes without a language read as German.
SettingsRead Versioneinlesen(TVersionSprache &record, const std::filesystem::path &dataFolder);

// The interface language of the settings file in dataFolder, for the small programs that
// start beside the main program: the file is only read, never created or moved aside, and a
// missing or unreadable file or a code without a language reads as German.
int storedInterfaceLanguage(const std::filesystem::path &dataFolder);

// Writes the record as the first 256 bytes of the settings file; bytes of a longer file
// beyond them are kept. The file is replaced through a temporary file, so a failure never
// leaves half a record. Returns false when the file could not be written.
bool Versionspeichern(const TVersionSprache &record, const std::filesystem::path &dataFolder);

// Sets the product code, the limits, the product name and the release in memory.
void Versionfestlegen(TVersionSprache &record);

} // namespace quilora
