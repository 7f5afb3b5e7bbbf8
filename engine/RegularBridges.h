#pragma once

#include "Daemmstoff.h"

#include <optional>
#include <string>
#include <vector>

namespace quilora {

// The surcharge Δλ of the regular thermal bridges of a layer (supports, spacers and other
// installations that recur in the insulation; EN ISO 23993, VDI 2055 annex A5):
// Δλ = b × Σ (count × single value).

// A layer lists up to nine bridges; the tenth entry of RegelWB stays free.
inline constexpr int maxRegelWBZeilen = 9;

// The rule that gives b: VDI 2055 adjusts it by the four selectors, EN ISO 23993 takes 1.
enum class SurchargeRule { Vdi2055 = 0, Iso23993 = 1 };

// The items chosen in the four VDI 2055 selectors (-1 for none), as the layer keeps them in
// MitteltempWB, GeometrieWB, MantelWB and DaemmdickeWB.
struct VdiItems {
    std::int32_t Mitteltemp = -1; // 100 °C, 200 °C, 300 °C
    std::int32_t Geometrie = -1;  // flat, pipe > 300 mm, pipe = 300 mm, pipe = 100 mm
    std::int32_t Mantel = -1;     // austenitic steel, ferritic steel, aluminium
    std::int32_t Daemmdicke = -1; // = 100 mm, = 200 mm, > 200 mm
};

// b: 1 under EN ISO 23993; under VDI 2055 1 plus the adjustment of each selector (±0.05 or
// 0), so between 0.80 and 1.20. A selector without an item adds nothing.
double faktorB(SurchargeRule rule, const VdiItems &items);

// One row of the list: the bridge's name, its count per metre or square metre and its
// single surcharge in W/(m·K).
struct SurchargeRow {
    std::u16string name;
    std::int32_t count = 0;
    double value = 0;
};

// b × Σ (count × value).
double surchargeSum(double b, const std::vector<SurchargeRow> &rows);

// A typed count as a whole number, rounded half to even; nothing when it is not finite,
// negative or beyond the range of a count.
std::optional<std::int32_t> roundedCount(double typed);

// Writes the rows into entries 1..n of the layer's RegelWB and clears entries n + 1..10,
// so a row removed from the list is gone from the record too. At most nine rows are kept.
void storeSurchargeRows(Daemmstoff &layer, const std::vector<SurchargeRow> &rows);

} // namespace quilora
