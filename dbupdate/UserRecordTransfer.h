#pragma once

#include "TransferMark.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace quilora::dbupdate {

struct TransferResult {
    QString error{}; // empty when every record arrived
    int catalogues = 0;
    int entries = 0;

    bool ok() const { return error.isEmpty(); }
};

// Carries the user's own records (Kennung above 1000) from the old product database into
// the new one, kind by kind in the order materials, outdoor climates, media, claddings,
// thermal bridges, and within a kind catalogue by catalogue and entry by entry in the order
// of their names, so new ids ascend in that order. A user catalogue is copied with its
// Kennung and its name rows of every data set under one new Katalog_ID; each user entry of
// it with Kennung 1001 and its name rows of every data set under one new Produkt_ID, its
// value rows and thicknesses as they are. Factory entries and entries of factory catalogues
// stay behind. New ids are taken over every table that carries them, so a catalogue without
// entries keeps its id to itself. The old database is only read; the new one changes in one
// transaction, so an error leaves it exactly as delivered; the error then names the record
// whose copy failed. A number kept as text in a number column (a thickness "12,5") arrives
// as the number it reads as, with a decimal comma or point. With a `source`, the same
// transaction first withdraws whatever earlier transfers carried, so every record arrives
// once, and records that the new database holds the records of that old database.
TransferResult transferUserRecords(QSqlDatabase &oldDb, QSqlDatabase &newDb,
                                   const std::optional<OldDatabaseIdentity> &source = {});

// The same transfer with one statement per table of a kind, reading the old database's file
// beside the new one: what transferUserRecords() tries first. A table with a field stored
// otherwise than its column declares (a number kept as text, an infinite number, a text that
// is no UTF-8, ...) goes row by row within it. Nothing, and the new database left as it
// was, when anything fails (a value that does not fit, an id kept as text, ...) or when the
// old database is no file of its own.
std::optional<TransferResult> transferInBulk(QSqlDatabase &oldDb, QSqlDatabase &newDb,
                                             const std::optional<OldDatabaseIdentity> &source = {});

} // namespace quilora::dbupdate
