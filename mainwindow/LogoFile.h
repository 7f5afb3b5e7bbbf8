#pragma once

// The company logo of the reports: one JPEG picture in the data folder.

#include "FileFault.h"

#include <QString>

namespace quilora {

// The logo file: data folder + "Logo370x195.jpg".
QString logoFile();

enum class LogoStatus {
    Stored,      // the logo file now holds the chosen picture
    Refused,     // neither a bitmap (".bmp") nor a JPEG picture (".jpg")
    Unreadable,  // the file cannot be read as a picture of its kind
    CannotWrite, // the logo file could not be written; it keeps its former content
};

struct StoredLogo {
    LogoStatus status = LogoStatus::Refused;
    FileFault cause = FileFault::None; // for CannotWrite
};

// Stores a chosen picture as the logo, unscaled: a bitmap is turned into a JPEG picture of
// quality 100, a JPEG picture is taken byte for byte. The file's ending decides its kind.
StoredLogo storeLogo(const QString &chosen, const QString &target);

} // namespace quilora
