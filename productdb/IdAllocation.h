#pragma once

#include <string_view>

namespace quilora::productdb {

class Transaction;

// A new id for the column Produkt_ID or Katalog_ID: 1 + the largest id found in every table
// that carries the column (the assignment table and, for Katalog_ID, the catalogue name
// tables; for Produkt_ID the entry name tables, the value tables and Dicken), counted from
// 0. So an id is never handed out twice, not even that of a catalogue that has lost all its
// members or of a record left with no assignment. Taken inside the inserting transaction;
// 0 and the transaction failed when the ids are used up.
int nextId(Transaction &transaction, std::string_view idColumn);

} // namespace quilora::productdb
