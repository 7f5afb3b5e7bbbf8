#pragma once

#include "engine/MessageTexts.h"

#include <string>

namespace quilora {

// The name of the face whose temperature is Temp[face], as the reports list it, with its
// colon: Temp[0] is the medium, Temp[1] the inner face of layer 1 (the surface of the pipe,
// duct or wall where no inner layer lies on it), Temp[k] the outer face of layer k - 1.
std::string faceName(const MessageTexts &texts, int face);

} // namespace quilora
