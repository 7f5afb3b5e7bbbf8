#include "Sprache.h"

#include "TForm11.h"
#include "messages/SettingsStartup.h"

namespace quilora {

void execModal(TForm11 &form)
{
    form.exec();
}

SpracheOutcome Sprache(TVersionSprache &record, const std::filesystem::path &dataFolder,
                       const ShowModal &showModal)
{
    if (!prepareStartSettings(record, dataFolder))
        return SpracheOutcome::Skipped;

    TForm11 Form11(record, dataFolder);
    showModal(Form11);
    completeStartSettings(record, dataFolder);
    switch (Form11.closing()) {
    case TForm11::Closing::CountryChosen:
        return SpracheOutcome::CountryChosen;
    case TForm11::Closing::Cancelled:
        return SpracheOutcome::Cancelled;
    case TForm11::Closing::WindowClosed:
        break;
    }
    return SpracheOutcome::WindowClosed;
}

SpracheOutcome Sprache(const std::filesystem::path &dataFolder)
{
    return Sprache(VersionSprache, dataFolder);
}

} // namespace quilora
