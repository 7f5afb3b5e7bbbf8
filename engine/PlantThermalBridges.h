#pragma once

#include "TDatensatz.h"

#include <string>

namespace quilora {

// The plant thermal bridges of a component: flanges, valves, hangers and other bridges
// that the component record keeps in AnlageWB, one entry per row of their list.
using AnlageWBArray = IndexedArray<TanlageWB, 1, 10>;

// A component takes up to nine rows; the tenth entry stays free.
inline constexpr int maxAnlageZeilen = 9;

// Kind codes of anlageWBTyp.
enum : std::int32_t { WBAequivalenteLaenge = 1, WBWert = 2, WBKatalogOffen = 3 };
// Items of the hanger choice kept in anlagepauschalwahl; catalogue and equivalent-length
// rows keep -1.
enum : std::int32_t { WBKeinePauschale = -1, WBInGebaeuden = 0, WBImFreien = 1, WBDirekt = 2 };

// The number of rows: the entries from the first on that carry a name or a kind. Older
// files hold rows stored without a name; they still count, and their list shows the
// placeholder name.
int anlageZeilen(const AnlageWBArray &entries);

// What the rows add to the heat loss. A factor z* (1 = 100 %) raises the heat flow by that
// share: an equivalent-length row once, as its z* already holds the count; a lump-sum or
// direct row count times. A catalogue row gives a heat-loss coefficient in W/K per piece,
// count times, which the solver spreads over the component's extent.
struct AnlageSummen {
    double ZSternSumme = 0;      // factors
    double ZSternSummeohneU = 0; // W/K
};
AnlageSummen anlageSummen(const AnlageWBArray &entries, int rows);

// Brings the record's sums up to date from its rows.
void anlageSummenAblegen(TDatensatz &record);

// z* of an equivalent length: count × equivalent length / pipe length; 0 without a length.
double zStern(int count, double equivalentLength, double pipeLength);

// Fills entry `entry` as a row of each kind.
void aequivalenteLaengeAblegen(TanlageWB &entry, const std::u16string &name, int count,
                               double equivalentLength, double pipeLength);
void wertAblegen(TanlageWB &entry, const std::u16string &name, double factor,
                 std::int32_t pauschalwahl);
void katalogZeileAblegen(TanlageWB &entry, const std::u16string &placeholderName);
// Whether a row comes from the thermal-bridge catalogue: chosen there (a value in W/K
// without a hanger item) or still waiting for its choice.
bool istKatalogZeile(const TanlageWB &entry);

// A row chosen in the thermal-bridge catalogue: `count` pieces of `value` W/K each.
void katalogWertAblegen(TanlageWB &entry, const std::u16string &name, double value,
                        std::int32_t count);

// An entry as a reset leaves it: empty texts, numbers 0, no hanger item.
void anlageEintragLeeren(TanlageWB &entry);

// Removes row `row` (from 0) of `rows`: the entries behind it move one place forward and
// the entry they vacate is emptied.
void anlageZeileEntfernen(AnlageWBArray &entries, int rows, int row);

} // namespace quilora
