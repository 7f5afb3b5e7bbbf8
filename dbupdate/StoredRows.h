#pragma once

#include "productdb/Row.h"
#include "productdb/SqliteStatement.h"
#include "productdb/TableLayout.h"

#include <QByteArray>
#include <QByteArrayView>

#include <string>
#include <string_view>
#include <vector>

namespace quilora::dbupdate {

// The rows of one table as a query reads them, every field kept as SQLite stores it in one
// flat store instead of a list of QVariants per row: most rows the transfer reads only pass
// from one database into the other. A row is addressed by its position in the reading.
class StoredRows {
public:
    struct Field {
        productdb::StorageClass storage;
        quint32 size; // code units of a text, bytes of a blob
        union {
            qint64 integer;
            double real;
            std::size_t offset; // of a text or a blob in its store
        };
    };

    explicit StoredRows(const productdb::TableLayout &table) : table_(&table) {}

    // Reads every row of a query that gives the hidden key and then the table's listed
    // columns; false when the query fails.
    bool read(productdb::SqliteStatement &query);

    const productdb::TableLayout &table() const { return *table_; }
    qsizetype size() const { return static_cast<qsizetype>(satz_.size()); }
    qint64 satz(qsizetype row) const { return satz_[static_cast<std::size_t>(row)]; }
    const Field &field(qsizetype row, int position) const
    {
        return fields_[static_cast<std::size_t>(row) * table_->columns.size() +
                       static_cast<std::size_t>(position)];
    }
    std::u16string_view text(const Field &field) const
    {
        return std::u16string_view(texts_).substr(field.offset, field.size);
    }
    QByteArrayView bytes(const Field &field) const
    {
        return QByteArrayView(bytes_.constData() + field.offset, field.size);
    }

    // The field as a whole number, as Row::integer reads it.
    int integer(qsizetype row, std::string_view column) const;

    // The row as the driver would have given it.
    productdb::Row row(qsizetype row) const;

private:
    const productdb::TableLayout *table_;
    std::vector<qint64> satz_;
    std::vector<Field> fields_;
    std::u16string texts_;
    QByteArray bytes_;
};

} // namespace quilora::dbupdate
