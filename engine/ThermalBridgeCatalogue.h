#pragma once

#include "TDatensatz.h"

#include <cstdint>

namespace quilora {

// What the thermal-bridge catalogue writes into the component record.

// Kinds of thermal bridge of the catalogue (Auswahl of its rows and WBAuswahlnummer).
enum : std::int32_t { WBRegelmaessig = 0, WBAnlage = 1 };

// A typed count of pieces as a whole count, rounded half to even (2,5 gives 2, 3,5 gives 4);
// 0 for a count that is not finite or outside the 32-bit range.
std::int32_t katalogAnzahl(double typed);

// The surcharge of a regular thermal bridge, W/(m·K), into entry wbPlatz + 1 of the regular
// thermal bridges of layer sPlatz + 1 (both places counted from 0, as the dialogs hold
// them). False, and nothing written, when the component has no such layer or the entry lies
// outside the surcharge dialog's nine rows.
bool regelWBKatalogwertAblegen(TDatensatz &record, int sPlatz, int wbPlatz, double value);

} // namespace quilora
