#pragma once

namespace quilora {

// The four calculation families: pipe (_R), flat wall with cylinder and cuboid (_W),
// rectangular duct (_K) and sphere (_S).
enum class Geometry { Rohr, Wand, Kanal, Sphaere };

} // namespace quilora
