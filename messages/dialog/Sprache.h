#pragma once

#include "messages/TVersionSprache.h"

#include <filesystem>
#include <functional>

namespace quilora {

class TForm11;

enum class SpracheOutcome {
    Skipped,       // the settings say not to show the dialog
    CountryChosen, // a country button closed the dialog
    WindowClosed,  // the dialog was closed without a button
    Cancelled,     // Cancel: the program ends after its start-up
};

// Shows the dialog and returns when it has closed.
using ShowModal = std::function<void(TForm11 &)>;
void execModal(TForm11 &form);

// The start-up step: reads the settings file from dataFolder, shows the country and language
// dialog unless the settings say to skip it, then completes and saves the record. Tests pass
// a showModal that clicks instead of running the dialog's event loop.
SpracheOutcome Sprache(TVersionSprache &record, const std::filesystem::path &dataFolder,
                       const ShowModal &showModal = execModal);

// The same for the program's record VersionSprache.
SpracheOutcome Sprache(const std::filesystem::path &dataFolder);

} // namespace quilora
