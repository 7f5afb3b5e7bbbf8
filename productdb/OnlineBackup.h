#pragma once

#include <QString>

namespace quilora::productdb {

// Copies the database file `source` into the file `target` (an empty or missing file) with
// SQLite's online backup: the copy is the state of the last committed change, even while
// another connection holds the database open or is in the middle of a change, and the source
// is only read. False and *error (when given) when the source is missing or no database, or
// the copy fails; `target` may then hold a partial copy. *inUse (when given) tells whether
// it failed because another connection kept the source locked for as long as the main
// program waits for a lock (5 s).
bool copyDatabaseOnline(const QString &source, const QString &target, QString *error = nullptr,
                        bool *inUse = nullptr);

// Whether the database file holds at least one table of the product database; it is only
// read. False and *error (when given) for an empty file, a file that is no database or a
// database of other tables; false with *inUse (when given) when another connection kept it
// locked for as long as the main program waits: then nothing is known about its tables.
bool holdsProductTables(const QString &file, QString *error = nullptr, bool *inUse = nullptr);

} // namespace quilora::productdb
