#include "ThermalBridgeCatalogue.h"

#include <cmath>
#include <limits>

namespace quilora {

namespace {

// The surcharge dialog keeps up to nine rows.
constexpr int maxRegelWBZeilen = 9;

} // namespace

std::int32_t katalogAnzahl(double typed)
{
    const double whole = std::nearbyint(typed);
    if (!std::isfinite(whole) || whole < std::numeric_limits<std::int32_t>::min() ||
        whole > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(whole);
}

bool regelWBKatalogwertAblegen(TDatensatz &record, int sPlatz, int wbPlatz, double value)
{
    if (sPlatz < 0 || !decltype(record.Schicht)::contains(sPlatz + 1) || wbPlatz < 0 ||
        wbPlatz >= maxRegelWBZeilen)
        return false;
    record.Schicht[sPlatz + 1].RegelWB[wbPlatz + 1].StegWBWert = value;
    return true;
}

} // namespace quilora
