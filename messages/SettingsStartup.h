#pragma once

#include "messages/SettingsFile.h"

namespace quilora {

// The start-up step around the country dialog, without the dialog itself.

// Sets the defaults (data set 1, language 1, dialog shown), reads the settings file and
// sets the product values. Returns true when the country dialog is to be shown.
bool prepareStartSettings(TVersionSprache &record, const std::filesystem::path &dataFolder);

// After the dialog has closed, however it closed: sets the product values again (a button
// that leaves them, or closing the window, must not leave the limits at 0) and saves the
// record. Returns false when the settings file could not be written.
bool completeStartSettings(TVersionSprache &record, const std::filesystem::path &dataFolder);

} // namespace quilora
