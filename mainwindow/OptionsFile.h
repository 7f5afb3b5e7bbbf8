#pragma once

// The options file "QLOptions.cfg": one record of default values in the data folder.

#include "FileFault.h"
#include "TDatensatzStart.h"

#include <filesystem>

namespace quilora {

enum class OptionsFileStatus {
    Read,       // the record was read
    Missing,    // there is no options file
    Unreadable, // the file exists but cannot be read
    WrongSize,  // the file does not hold exactly one record
};

struct ReadOptions {
    OptionsFileStatus status = OptionsFileStatus::Missing;
    FileFault cause = FileFault::None; // for Unreadable
    TDatensatzStart record{};          // set when status is Read
};

// Reads the record and makes it safe to use: a list position outside its list means none,
// a number that is not finite reads as 0. Texts are bounded by their fields.
ReadOptions readOptionsFile(const std::filesystem::path &file);

// Writes the record as the file's whole content; the file keeps its former content unless
// the new one is complete on the disk. FileFault::None when it was written.
FileFault writeOptionsFile(const std::filesystem::path &file, const TDatensatzStart &record);

} // namespace quilora
