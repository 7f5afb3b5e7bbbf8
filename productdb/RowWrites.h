#pragma once

#include "NewRecords.h"
#include "TableLayout.h"

#include <QVariant>

#include <optional>
#include <string_view>

namespace quilora::productdb {

class Transaction;

// Row writes inside a transaction. Every value is converted to its column's type before it
// is bound (a number that is not finite, or a text that is no number for a number column,
// fails the transaction instead of being stored as something else); a column the table
// does not list fails it too.

// The value as column `position` of the table stores it; nothing, and the transaction failed
// with a reason naming the value, the table and the column, when it does not fit.
std::optional<QVariant> storedField(Transaction &transaction, const TableLayout &table,
                                    int position, const QVariant &value);

void insertRow(Transaction &transaction, const TableLayout &table, const FieldValues &values);

// Sets `values` in the rows whose `keyColumn` (a listed column or the hidden key) equals
// `key`; the number of rows changed.
int updateRows(Transaction &transaction, const TableLayout &table, const FieldValues &values,
               std::string_view keyColumn, const QVariant &key);

void deleteRows(Transaction &transaction, const TableLayout &table, std::string_view keyColumn,
                const QVariant &key);

} // namespace quilora::productdb
