#pragma once

#include "StoredRows.h"

#include "productdb/Kinds.h"

#include <QSqlDatabase>
#include <QString>

#include <span>
#include <utility>
#include <vector>

namespace quilora::dbupdate {

// The rows of one kind that the transfer may carry, read from the old product database in
// one pass per table instead of one query per catalogue and record. The rows come in the
// order the database window lists them: catalogues and entries by name under the name
// collation, value rows in table order, thicknesses thinnest first; equal keys in table
// order. Rows of factory ownership may be among them; the transfer tests each row itself.
// Rows are named by their positions in catalogues(), entries(), values() and thicknesses().
class OldUserRecords {
public:
    // Whether the value rows and thicknesses are read, or left to whoever copies them
    // record by record with the same selection (see valueRowSelection()).
    enum class ValueRows { Read, Skipped };

    OldUserRecords(productdb::Kind kind, ValueRows valueRows);

    // False and *error when a table cannot be read.
    bool read(QSqlDatabase &db, QString *error);

    const StoredRows &catalogues() const { return catalogues_; }
    const StoredRows &entries() const { return entries_; }
    const StoredRows &values() const { return values_; }
    const StoredRows &thicknesses() const { return thicknesses_; }

    // The entry name rows of every data set of the records assigned to the catalogue, each
    // row once however often its record is assigned.
    std::vector<qsizetype> entriesOf(int katalogId) const;

    std::span<const qsizetype> valueRowsOf(int produktId) const
    {
        return valuePositions_.of(produktId);
    }
    std::span<const qsizetype> thicknessesOf(int produktId) const
    {
        return thicknessPositions_.of(produktId);
    }

private:
    // Items (positions or ids) listed under ids, each id's items in the order they were added.
    class GroupedById {
    public:
        void add(int id, qsizetype item) { pairs_.emplace_back(id, item); }
        void sort();
        std::span<const qsizetype> of(int id) const;

    private:
        std::vector<std::pair<int, qsizetype>> pairs_;
        std::vector<int> ids_;
        std::vector<qsizetype> positions_;
    };

    void groupByProduct(const StoredRows &rows, GroupedById &positions);

    const productdb::KindTables &tables_;
    ValueRows valueRowsRead_;
    StoredRows catalogues_;
    StoredRows entries_;
    StoredRows assignments_;
    StoredRows values_;
    StoredRows thicknesses_;
    GroupedById entryPositions_;     // Produkt_ID -> positions in entries_
    GroupedById members_;            // Katalog_ID -> assigned Produkt_IDs
    GroupedById valuePositions_;     // Produkt_ID -> positions in values_
    GroupedById thicknessPositions_; // Produkt_ID -> positions in thicknesses_
};

// How the value rows and thicknesses of a kind's user records are selected from an old
// database (the tables in `schema`, when given): a condition on their Produkt_ID, and the
// orders of the rows of one record.
struct ValueRowSelection {
    QString condition;
    QString valueOrder;
    QString thicknessOrder;
};
ValueRowSelection valueRowSelection(const productdb::KindTables &tables,
                                    const QString &schema = {});

} // namespace quilora::dbupdate
