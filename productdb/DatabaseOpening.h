#pragma once

#include "ProductDatabase.h"

#include <QString>
#include <QStringList>

namespace quilora::productdb {

// The file name of the product database, in the data folder and, as delivered, in the
// program folder.
inline constexpr char productDatabaseFile[] = "u.talTechnik.mdb";

// The new database a release puts into the data folder for the update program to install.
inline constexpr char newDatabaseFile[] = "u.talTechniknew.mdb";

// Why the product database is not there to use.
enum class OpeningProblem {
    None,
    NoFactoryDatabase, // none in the data folder and none delivered to copy
    CopyFailed,        // the delivered one could not be copied into the data folder
    CannotOpen,        // the file is locked, unreadable or no database
    SchemaIncomplete,  // a table or column the program addresses is missing
    UpdateLeftovers,   // none in the data folder, but a new database or backups lie there
};

struct OpeningResult {
    OpeningProblem problem = OpeningProblem::None;
    QString detail{}; // the database's error text, or the missing tables and columns

    bool ok() const { return problem == OpeningProblem::None; }
};

// The files of the data folder an update leaves or makes: the new database waiting to be
// installed and the dated backups, by name.
QStringList updateFiles(const QString &dataFolder);

// Puts the delivered database of `programFolder` into `dataFolder` when the data folder has
// none; nothing when it has one. When it has none but files of an update lie there (an update
// stopped before it had installed the new database, or the user's database lies only in a
// backup), nothing is copied: the problem names those files, so the user's records are never
// hidden under a fresh factory database. The copy is written beside the target and renamed into
// place, writable for the user, and a journal left from an earlier database is removed
// first, so SQLite never rolls it into the new file.
OpeningResult seedProductDatabase(const QString &dataFolder, const QString &programFolder);

// Opens an existing database file and checks that it has every table and column. On any
// problem the database is left closed.
OpeningResult openProductDatabase(ProductDatabase &db, const QString &fileName);

} // namespace quilora::productdb
