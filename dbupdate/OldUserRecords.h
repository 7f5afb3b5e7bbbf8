#pragma once

#include "productdb/Kinds.h"
#include "productdb/Row.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace quilora::dbupdate {

// The rows of one kind that the transfer may carry, read from the old product database in
// one pass per table instead of one query per catalogue and record. The lists come in the
// order the database window lists them: catalogues and entries by name under the name
// collation, value rows in table order, thicknesses thinnest first; equal keys in table
// order. Rows of factory ownership may be among them; the transfer tests each row itself.
class OldUserRecords {
public:
    // False and *error when a table cannot be read.
    bool read(QSqlDatabase &db, productdb::Kind kind, QString *error);

    const QList<productdb::Row> &catalogues() const { return catalogues_; }

    // The entry name rows of every data set of the records assigned to the catalogue, each
    // row once however often its record is assigned.
    QList<const productdb::Row *> entriesOf(int katalogId) const;

    QList<productdb::Row> valueRows(int produktId) const { return values_.value(produktId); }
    QList<productdb::Row> thicknesses(int produktId) const { return thicknesses_.value(produktId); }

private:
    QList<productdb::Row> catalogues_;
    QList<productdb::Row> entries_;
    QHash<int, QList<int>> entryPositions_; // Produkt_ID -> positions in entries_
    QHash<int, QList<int>> members_;        // Katalog_ID -> assigned Produkt_IDs
    QHash<int, QList<productdb::Row>> values_;
    QHash<int, QList<productdb::Row>> thicknesses_;
};

} // namespace quilora::dbupdate
