#include "RegularBridges.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace quilora {

namespace {

// The adjustment of one selector's item: items beyond the table and none add nothing.
double adjustment(std::int32_t item, std::initializer_list<double> table)
{
    if (item < 0 || item >= static_cast<std::int32_t>(table.size()))
        return 0;
    return *(table.begin() + item);
}

} // namespace

double faktorB(SurchargeRule rule, const VdiItems &items)
{
    if (rule == SurchargeRule::Iso23993)
        return 1.0;
    return 1.0 + adjustment(items.Mitteltemp, {-0.05, 0, 0.05}) +
           adjustment(items.Geometrie, {-0.05, 0, 0.05, 0}) +
           adjustment(items.Mantel, {-0.05, 0, 0.05}) +
           adjustment(items.Daemmdicke, {-0.05, 0, 0.05});
}

double surchargeSum(double b, const std::vector<SurchargeRow> &rows)
{
    double sum = 0;
    for (const SurchargeRow &row : rows)
        sum += row.count * row.value;
    return b * sum;
}

std::optional<std::int32_t> roundedCount(double typed)
{
    const double count = std::nearbyint(typed);
    if (!std::isfinite(count) || count < 0 || count > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(count);
}

void storeSurchargeRows(Daemmstoff &layer, const std::vector<SurchargeRow> &rows)
{
    const int n = std::min(static_cast<int>(rows.size()), maxRegelWBZeilen);
    for (int k = 1; k <= 10; ++k) {
        TRegelWB &entry = layer.RegelWB[k];
        std::memset(&entry, 0, sizeof entry);
        if (k > n)
            continue;
        const SurchargeRow &row = rows[static_cast<std::size_t>(k - 1)];
        writeText(entry.StegWB, row.name);
        entry.Anzahl = row.count;
        entry.StegWBWert = row.value;
    }
}

} // namespace quilora
