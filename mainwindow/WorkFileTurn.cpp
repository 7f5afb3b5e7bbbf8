#include "WorkFileTurn.h"

#include "platform/Dialogs.h"

namespace quilora {

std::unique_ptr<WorkFileLock> takeWorkFileTurn(const std::filesystem::path &workFile,
                                               const QString &waitText)
{
    auto lock = std::make_unique<WorkFileLock>(workFile);
    if (lock->tryTake() || !lock->lockable() ||
        dialogs().waitUntil(waitText, [&lock] { return lock->tryTake(); }))
        return lock;
    return nullptr;
}

} // namespace quilora
