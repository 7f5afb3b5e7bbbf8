#pragma once

#include "Kinds.h"
#include "NewRecords.h"
#include "Row.h"

#include <QSqlDatabase>
#include <QString>

namespace quilora::productdb {

enum class ChangeStatus {
    Done,
    Protected,  // the row's Kennung does not allow it (the window shows "protected")
    HasMembers, // a catalogue that still has entries is not deleted
    Failed,     // the database refused; error() says why and nothing was changed
};

struct ChangeResult {
    ChangeStatus status = ChangeStatus::Done;
    QString error{};
    int katalogId = 0; // of a catalogue made
    int produktId = 0; // of a record made

    bool done() const { return status == ChangeStatus::Done; }
};

// Every change of the product database. Each call is one transaction: it takes effect
// whole or not at all. Rows passed in are the rows a list showed; their Kennung and ids are
// read again inside the transaction, so the ownership rule holds for what is stored, not
// for what a list remembered.
class ProductChanges {
public:
    explicit ProductChanges(QSqlDatabase db) : db_(std::move(db)) {}

    // A user catalogue (empty name, Kennung 1001, the record's data set) with its first
    // entry, both under new ids.
    ChangeResult createUserCatalogue(Kind kind, const NewRecord &firstEntry);

    // A user entry (Kennung 1001) in a catalogue that belongs to the user.
    ChangeResult createUserEntry(Kind kind, const Row &catalogue, const NewRecord &entry);

    // Deletes a user record: its name rows in every data set, its value rows, its
    // assignments to any catalogue and its thicknesses.
    ChangeResult deleteEntry(Kind kind, const Row &entry);

    // Deletes a user catalogue that has no member any more: its name rows in every data
    // set.
    ChangeResult deleteCatalogue(Kind kind, const Row &catalogue);

    // Names as typed into a list; the catalogue's own Katalog_ID, or for an entry that of
    // the catalogue it is listed in, counts (see nameEditable).
    ChangeResult renameCatalogue(Kind kind, const Row &catalogue, const QString &name);
    ChangeResult renameEntry(Kind kind, const Row &entry, int katalogId, const QString &name);

    // Stores values into the value rows of a user record (one is made when it has none).
    // Where the entry name table copies Auswahl, its name rows follow.
    ChangeResult writeValues(Kind kind, const Row &entry, const FieldValues &values);

    // Thicknesses of a user material.
    ChangeResult insertThickness(const Row &material, double dicke);
    ChangeResult changeThickness(const Row &material, const Row &thickness, double dicke);
    ChangeResult deleteThickness(const Row &material, const Row &thickness);

    // Adds a catalogue as given (name, data set, Kennung) under a new Katalog_ID.
    ChangeResult addCatalogue(Kind kind, const NameRow &catalogue);

    // Adds a record as given under a new Produkt_ID and assigns it to the catalogue.
    ChangeResult addEntry(Kind kind, int katalogId, const NewRecord &entry);

private:
    QSqlDatabase db_;
};

} // namespace quilora::productdb
