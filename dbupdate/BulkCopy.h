#pragma once

#include "productdb/TableLayout.h"

#include <QSqlDatabase>

#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace quilora::productdb {
class Transaction;
}

namespace quilora::dbupdate {

// The old database opened on the new database's connection for one transfer, so that rows
// pass from one into the other in one statement per table, with the SQL function that
// carries texts on the way. Set up before the transfer's transaction begins; undone when it
// ends. Not ok() when the old database is no file on disk, holds changes not yet committed
// or cannot be opened this way.
class BulkSource {
public:
    BulkSource(QSqlDatabase &oldDb, QSqlDatabase &newDb);
    ~BulkSource();
    BulkSource(const BulkSource &) = delete;
    BulkSource &operator=(const BulkSource &) = delete;

    bool ok() const { return attached_; }

private:
    QSqlDatabase newDb_;
    bool attached_ = false;
};

// A column and the value every copied row takes there.
using ColumnValue = std::pair<std::string_view, int>;

// Copies of rows of one old table, noted one by one in the order the row-by-row way writes
// them and written in one INSERT ... SELECT, each row under the key the row-by-row way would
// have given it. The id column takes each row's new id, the `constants` columns their
// values; every other field is carried as insertCarried() carries it, and a row with a field
// stored otherwise than its column declares (a number kept as text, an infinite number, the
// lowest int, ...) fails the statement, which the row-by-row way then carries.
class TableCopy {
public:
    TableCopy(const productdb::TableLayout &table, std::string_view idColumn,
              std::span<const ColumnValue> constants);

    void add(qint64 oldSatz, int newId);
    // Writes the rows noted since the last write.
    void write(productdb::Transaction &transaction);

    // A row to copy: its key in the old table, its place among the rows written, its new id.
    struct Planned {
        qint64 oldSatz;
        qint64 place;
        int newId;
    };

private:
    const productdb::TableLayout &table_;
    std::string_view idColumn_;
    std::vector<ColumnValue> constants_;
    std::vector<Planned> planned_; // in the order of their places
};

} // namespace quilora::dbupdate
