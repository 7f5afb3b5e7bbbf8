#pragma once

// The window's turn at the work file, taken before an open or save starts: the window never
// waits unseen for another calculator that writes the same work file.

#include "WorkFileLock.h"

#include <QString>

#include <filesystem>
#include <memory>

namespace quilora {

// The work file's lock, held. Where another running calculator holds it, a box with
// `waitText` stays up until that calculator lets it go, and the user may cancel the wait:
// nullptr then. A lock file that cannot be opened locks nothing and comes back at once; the
// work file's own open then tells why.
std::unique_ptr<WorkFileLock> takeWorkFileTurn(const std::filesystem::path &workFile,
                                               const QString &waitText);

} // namespace quilora
