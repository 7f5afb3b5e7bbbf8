#include "CountryButtons.h"

#include "LanguageCodes.h"
#include "SettingsFile.h"

namespace quilora {

bool Datenbankschutz = false;
bool updatecheck = false;

RunFlags applyCountryButton(const CountryButton &button, const CountryDialogBoxes &boxes,
                            TVersionSprache &record)
{
    if (button.setsProductFields)
        Versionfestlegen(record);
    record.Spracheeinstellung = button.Spracheeinstellung;
    record.Sprache = button.Sprache;
    record.AusgabeSprache = button.AusgabeSprache;
    writeSettingsText(record.Waehrung, button.Waehrung);
    record.Spracheanzeige = boxes.hideSelection ? 1 : 0;
    if (button.resultsInEnglish == ResultsInEnglish::Honoured && boxes.resultsInEnglish)
        record.AusgabeSprache = English;
    return RunFlags{.Datenbankschutz = button.Datenbankschutz, .updatecheck = boxes.checkUpdate};
}

void applyResultsInEnglishClick(bool tickedAfterClick, TVersionSprache &record)
{
    if (tickedAfterClick)
        record.AusgabeSprache = English;
}

} // namespace quilora
