#pragma once

namespace quilora {

// The constant C of the approximation formulas for the outer coefficient of a surface with
// the given emissivity: EN ISO 12241's values for its listed surfaces, interpolated linearly
// in the emissivity between them and held at the ends of the table. Horizontal (C_A) and
// vertical (C_B) arrangement are averaged, as the cladding transfer from the database does.
double approximationConstant(double emissivity);

} // namespace quilora
