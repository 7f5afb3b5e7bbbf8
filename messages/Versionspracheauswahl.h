#pragma once

#include "messages/MessageTable.h"
#include "messages/TVersionSprache.h"

namespace quilora {

// Fills the message table for the record's interface language `Sprache` and, when its
// `AusgabeSprache` is English (2), puts the English output texts into slots 113..383 and
// into the report labels 409 to 411 and 420 to 425 added after them.
// The product name, currency and release of the record are composed into the texts that
// carry them. A language code without a language (0 among them) is set to German in the
// record, so the table is never left empty. Every call rebuilds the whole table.
void Versionspracheauswahl(TVersionSprache &record, MessageTable &table);

// The same for the program's record VersionSprache and table textstr.
void Versionspracheauswahl();

} // namespace quilora
