#pragma once

#include "FileFault.h"

namespace quilora {

// The message that tells the user why a file could not be read or written.
int faultMessage(FileFault cause);

// The messages of what became of a file that could not be written.
inline constexpr int keepsFormerContent = 393;
inline constexpr int noFileCreated = 394;

} // namespace quilora
