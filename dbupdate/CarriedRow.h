#pragma once

#include "StoredRows.h"

#include "productdb/RowInserter.h"

#include <span>
#include <string_view>
#include <utility>

namespace quilora::dbupdate {

// A column and the whole number of the transfer's own that a copied row takes there.
using ColumnValue = std::pair<std::string_view, int>;

// Writes row `row` of an old table through `to`, every field as its column carries it into
// the new database, with the `replaced` columns set to their values. An empty field stays empty (it
// reads as 0, false or an empty text either way). A number kept as text in a number column arrives
// as the number it reads as, with a decimal comma or point; a text that is no number stays text,
// which its column then refuses. A field that does not fit its column fails the transaction naming
// the value.
void insertCarried(productdb::RowInserter &to, const StoredRows &rows, qsizetype row,
                   std::span<const ColumnValue> replaced);

} // namespace quilora::dbupdate
