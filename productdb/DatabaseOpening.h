#pragma once

#include "ProductDatabase.h"

#include <QString>

namespace quilora::productdb {

// The file name of the product database, in the data folder and, as delivered, in the
// program folder.
inline constexpr char productDatabaseFile[] = "u.talTechnik.mdb";

// Why the product database is not there to use.
enum class OpeningProblem {
    None,
    NoFactoryDatabase, // none in the data folder and none delivered to copy
    CopyFailed,        // the delivered one could not be copied into the data folder
    CannotOpen,        // the file is locked, unreadable or no database
    SchemaIncomplete,  // a table or column the program addresses is missing
};

struct OpeningResult {
    OpeningProblem problem = OpeningProblem::None;
    QString detail{}; // the database's error text, or the missing tables and columns

    bool ok() const { return problem == OpeningProblem::None; }
};

// Puts the delivered database of `programFolder` into `dataFolder` when the data folder has
// none; nothing when it has one. The copy is written beside the target and renamed into
// place, writable for the user, and a journal left from an earlier database is removed
// first, so SQLite never rolls it into the new file.
OpeningResult seedProductDatabase(const QString &dataFolder, const QString &programFolder);

// Opens an existing database file and checks that it has every table and column. On any
// problem the database is left closed.
OpeningResult openProductDatabase(ProductDatabase &db, const QString &fileName);

} // namespace quilora::productdb
