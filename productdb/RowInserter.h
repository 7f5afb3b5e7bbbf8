#pragma once

#include "SqliteStatement.h"
#include "TableLayout.h"

#include <QVariantList>

namespace quilora::productdb {

class Transaction;

// Inserts many rows into one table inside a transaction: the statement is compiled once,
// and each row only binds its values. Values are converted as insertRow converts them, and
// a value that does not fit its column fails the transaction the same way.
class RowInserter {
public:
    RowInserter(Transaction &transaction, const TableLayout &table);

    // One value per listed column, in the table's column order.
    void insert(const QVariantList &values);

private:
    Transaction &transaction_;
    const TableLayout &table_;
    SqliteStatement statement_;
};

} // namespace quilora::productdb
