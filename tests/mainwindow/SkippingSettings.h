#pragma once

// The settings of an installation that skip the country dialog, as the tests and benchmarks
// of the main program start it.

#include "messages/SettingsFile.h"
#include "messages/TVersionSprache.h"
#include "platform/DataFolder.h"

#include <cstdint>
#include <optional>

namespace quilora::testing {

// Writes settings of the language `Sprache` (for windows and reports alike, prices in EUR)
// into the data folder, which it makes where missing. The record written, or none when the
// folder or the file could not be written.
inline std::optional<TVersionSprache> writeSettingsSkippingCountryDialog(std::int32_t Sprache = 1)
{
    if (!ensureDataFolder(apppath()))
        return std::nullopt;
    TVersionSprache record{};
    Versionfestlegen(record);
    record.Spracheeinstellung = 1;
    record.Sprache = Sprache;
    record.AusgabeSprache = Sprache;
    record.Spracheanzeige = 1;
    writeSettingsText(record.Waehrung, "EUR");
    if (!Versionspeichern(record, apppath().toStdString()))
        return std::nullopt;
    return record;
}

} // namespace quilora::testing
