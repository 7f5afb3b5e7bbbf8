#include "SettingsStartup.h"

#include "LanguageCodes.h"

namespace quilora {

bool prepareStartSettings(TVersionSprache &record, const std::filesystem::path &dataFolder)
{
    record.Spracheeinstellung = 1;
    record.Sprache = German;
    record.Spracheanzeige = 0;
    Versioneinlesen(record, dataFolder);
    Versionfestlegen(record);
    return record.Spracheanzeige == 0;
}

bool completeStartSettings(TVersionSprache &record, const std::filesystem::path &dataFolder)
{
    Versionfestlegen(record);
    return Versionspeichern(record, dataFolder);
}

} // namespace quilora
