#pragma once

#include <QString>

namespace quilora {

// Moves (renames) a file to a path where no file may be yet. A plain rename on Linux would
// silently replace an existing target; this one fails instead, so no database is ever lost
// under the name of another. Across file systems the file is copied beside the target and
// the source removed once the copy is in place. False and *error (when given) on failure;
// the source is then where it was.
bool moveWithoutReplacing(const QString &from, const QString &to, QString *error = nullptr);

// Gives the file `from` a second name `to` where no file may be yet, keeping `from`: a hard
// link where the file system allows one, else a copy written beside the target and renamed
// into place, so `to` names either nothing or the whole file. False and *error on failure;
// nothing new is then left behind.
bool keepUnderSecondName(const QString &from, const QString &to, QString *error = nullptr);

// Renames `from` to `to` in one step, replacing a file of that name: at every moment `to`
// names either the old file or the new one. False and *error on failure.
bool replaceByRename(const QString &from, const QString &to, QString *error = nullptr);

// The file a name stands for, as "device:inode": it stays while the file is changed in place
// and differs for a file copied or moved over it. Empty when the name stands for nothing.
QString fileIdOf(const QString &fileName);

// Whether the two names hold the same bytes (both readable, of one size, equal throughout).
bool sameContent(const QString &first, const QString &second);

} // namespace quilora
