#pragma once

#include "StoredRows.h"

#include "productdb/RowInserter.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace quilora::dbupdate {

// Writes row `row` of an old table through `to`, every field as its column carries it into
// the new database, with the given columns set to whole numbers of the transfer's own. An
// empty field stays empty (it reads as 0, false or an empty text either way). A number kept
// as text in a number column arrives as the number it reads as, with a decimal comma or
// point; a text that is no number stays text, which its column then refuses. A field that
// does not fit its column fails the transaction naming the value.
void insertCarried(productdb::RowInserter &to, const StoredRows &rows, qsizetype row,
                   std::initializer_list<std::pair<std::string_view, int>> replaced);

} // namespace quilora::dbupdate
