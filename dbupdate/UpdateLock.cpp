#include "UpdateLock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quilora::dbupdate {

UpdateLock::UpdateLock(const QString &dataFolder)
    : folder_(::open(QFile::encodeName(dataFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    // A folder that cannot be opened cannot be updated either; the update then says why.
    held_ = folder_ < 0 || ::flock(folder_, LOCK_EX | LOCK_NB) == 0;
}

UpdateLock::~UpdateLock()
{
    if (folder_ >= 0)
        ::close(folder_);
}

} // namespace quilora::dbupdate
