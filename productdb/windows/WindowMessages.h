#pragma once

#include "platform/Dialogs.h"
#include "productdb/ProductChanges.h"

#include <QString>

namespace quilora::productdb {

// Messages of the database window.
enum WindowMessage {
    RecordProtected = 13,    // a factory catalogue, entry or thickness
    ConfirmDelete = 14,      // OK deletes
    CatalogueProtected = 15, // insert into a factory catalogue, or the write protection
    CatalogueHasMembers = 16,
    FirstEntryName = 334, // name of the first entry of a new catalogue
};

QString messageText(int number);

// Asks a question of the window in a box with OK and Cancel.
Answer askMessage(int number);

// Tells why a change is refused: a warning with OK only.
void refuse(int number);

// True when the change was made; otherwise shows why not (protected, members left, or the
// database's own error).
bool reportChange(const ChangeResult &result);

} // namespace quilora::productdb
