#pragma once

#include "ProductDatabase.h"

#include <QString>

namespace quilora {
class Dialogs;
}

namespace quilora::productdb {

// The folders the main program finds its product database in.
struct DatabasePlaces {
    QString dataFolder;    // where the user's database lives
    QString programFolder; // where the factory database is delivered
};

// Opens the product database of the main program once at start-up: the data folder's file,
// first copied from the program folder when the data folder has none and no update left
// files there. When that fails, one message box says what went wrong (German for interface
// language 1, English otherwise; the files an update left in the interface language);
// the database stays closed, so the product features stay off, and the program goes on.
// True when the database is open.
bool openAtStartup(ProductDatabase &db, const DatabasePlaces &places, Dialogs &dialogs,
                   int language);

} // namespace quilora::productdb
