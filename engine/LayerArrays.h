#pragma once

#include "Daemmstoff.h"

namespace quilora {

// The arrays that the calculation procedures hand on whole, numbered as the working set
// numbers them: layers 1..13 (1 innermost), faces 0..14, diameters 0..13.
using LayerArray = IndexedArray<Daemmstoff, 1, 13>;
using ThicknessArray = IndexedArray<double, 1, 13>;
using TempArray = IndexedArray<double, 0, 14>;
using DiameterArray = IndexedArray<double, 0, 13>;
using ConductivityArray = IndexedArray<double, 0, 13>;
using ExistDickeArray = IndexedArray<IndexedArray<ExistTyp, 0, 20>, 1, 13>;

// The number pi as every formula of the engine takes it.
inline constexpr double pi = 3.141593;

} // namespace quilora
