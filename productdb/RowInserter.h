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

    // The same field by field: `bind` converts a value as insert() does (false, and the
    // transaction failed, when it does not fit); `statement()` binds values that already are
    // what their columns store; insertBound() writes the row. Positions count from 0 here
    // and from 1 on the statement.
    bool bind(int position, const QVariant &value);
    SqliteStatement &statement() { return statement_; }
    void insertBound();

private:
    Transaction &transaction_;
    const TableLayout &table_;
    SqliteStatement statement_;
};

} // namespace quilora::productdb
