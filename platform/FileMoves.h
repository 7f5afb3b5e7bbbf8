#pragma once

#include <QString>

namespace quilora {

// Moves (renames) a file to a path where no file may be yet. A plain rename on Linux would
// silently replace an existing target; this one fails instead, so no database is ever lost
// under the name of another. Across file systems the file is copied beside the target and
// the source removed once the copy is in place. False and *error (when given) on failure;
// the source is then where it was.
bool moveWithoutReplacing(const QString &from, const QString &to, QString *error = nullptr);

} // namespace quilora
