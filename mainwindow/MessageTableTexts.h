#pragma once

#include "engine/MessageTexts.h"
#include "messages/MessageTable.h"

namespace quilora {

// The program's message table as the engine reads it.
struct MessageTableTexts : MessageTexts {
    std::string text(int number) const override { return textstr[number]; }
};

} // namespace quilora
