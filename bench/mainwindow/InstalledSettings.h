#pragma once

// The data folder of an installation in German whose settings skip the country dialog, as
// the benchmarks of the main program start it.

#include "messages/SettingsFile.h"
#include "messages/TVersionSprache.h"
#include "platform/DataFolder.h"

#include <stdexcept>

namespace quilora::bench {

inline void installSettingsSkippingCountryDialog()
{
    if (!ensureDataFolder(apppath()))
        throw std::runtime_error("no data folder");
    TVersionSprache record{};
    Versionfestlegen(record);
    record.Spracheeinstellung = 1;
    record.Sprache = 1;
    record.AusgabeSprache = 1;
    record.Spracheanzeige = 1;
    writeSettingsText(record.Waehrung, "EUR");
    if (!Versionspeichern(record, apppath().toStdString()))
        throw std::runtime_error("no settings");
}

} // namespace quilora::bench
