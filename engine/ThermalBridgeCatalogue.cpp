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
    const int layer = sPlatz + 1;
    if (layer < 1 || layer > record.Schichtanzahl || !decltype(record.Schicht)::contains(layer) ||
        wbPlatz < 0 || wbPlatz >= maxRegelWBZeilen)
        return false;
    record.Schicht[layer].RegelWB[wbPlatz + 1].StegWBWert = value;
    return true;
}

} // namespace quilora
