#pragma once

#include "CarriedRow.h"

#include "productdb/TableLayout.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <span>
#include <string_view>
#include <vector>

namespace quilora::productdb {
class Transaction;
}

namespace quilora::dbupdate {

// The old database opened on the new database's connection for one transfer, so that rows
// pass from one into the other in one statement per table, with a page cache for the new
// database that holds what the transfer writes. Set up before the transfer's transaction
// begins; undone, the cache size too, when it ends. Not ok() when the old database is no
// file on disk, holds changes not yet committed or cannot be opened this way.
class BulkSource {
public:
    BulkSource(QSqlDatabase &oldDb, QSqlDatabase &newDb);
    ~BulkSource();
    BulkSource(const BulkSource &) = delete;
    BulkSource &operator=(const BulkSource &) = delete;

    bool ok() const { return attached_; }

    // The name the old database goes by on the new connection.
    static QString schema();

private:
    QSqlDatabase newDb_;
    bool attached_ = false;
    QVariant cacheSize_; // of the new database before
};

// Which rows of an old table a copy takes and in which order: the rows whose `keyColumn`
// (Satz for single rows, Produkt_ID for the rows of whole records) holds a key of the plan,
// that also meet the `condition` when one is given, the keys in the order of the plan, the
// rows of one key in the `order` when one is given.
struct CopiedRows {
    std::string_view keyColumn;
    QString condition = {};
    QString order = {};
};

// Copies of rows of one old table, noted key by key in the order the row-by-row way writes
// them and written in one INSERT ... SELECT in that order, so each row takes the Satz the
// row-by-row way would have given it. The id column takes the new id of the row's key, the
// `constants` columns their values; every other field is carried as insertCarried() carries
// it. When a field is stored otherwise than its column declares (a number kept as text, an
// infinite number, the lowest int, a text that is no UTF-8, ...), the table's rows are read
// and written one by one instead, in the same order; a key kept as text fails the
// transaction, which the row-by-row way then carries.
class TableCopy {
public:
    TableCopy(const productdb::TableLayout &table, CopiedRows rows, std::string_view idColumn,
              std::span<const ColumnValue> constants);

    void add(qint64 oldKey, int newId);
    // Writes the rows of the keys noted since the last write.
    void write(productdb::Transaction &transaction);

    // A key to copy, its place among the keys and its new id.
    struct Planned {
        qint64 oldKey;
        qint64 place;
        int newId;
    };

private:
    // The planned rows read and written one by one, each field as insertCarried() carries it;
    // `source` selects them from the old database with their plan.
    void copyOneByOne(productdb::Transaction &transaction, const QString &source) const;

    const productdb::TableLayout &table_;
    CopiedRows rows_;
    std::string_view idColumn_;
    std::vector<ColumnValue> constants_;
    std::vector<Planned> planned_; // in the order of their places
};

// Writes rows of whole numbers of the transfer's own, one number for each listed column of
// the table in a row, many rows to a statement and in their order, so each row takes the
// Satz a statement of its own would have given it.
void insertNumberRows(productdb::Transaction &transaction, const productdb::TableLayout &table,
                      std::span<const int> numbers);

} // namespace quilora::dbupdate
