#pragma once

#include "engine/MessageTexts.h"

#include <string>

namespace quilora {

// The name of the face whose temperature is Temp[face] (face >= 1), as the reports list it,
// with its colon: Temp[1] is the inner face of layer 1 (the surface of the pipe, duct or wall
// where no inner layer lies on it), Temp[k] the outer face of layer k - 1. Temp[0] is the
// medium's own temperature, which the reports give under its own label.
std::string faceName(const MessageTexts &texts, int face);

} // namespace quilora
