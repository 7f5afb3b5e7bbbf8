/*
 * Asks the file system through stat(), which follows symbolic links, so a link gives its target's
 * id.
 */
#include "FileId.h"

#include <QFile>

#include <sys/stat.h>

namespace quilora::dbupdate {

QString fileIdOf(const QString &fileName)
{
    struct stat status {};
    if (stat(QFile::encodeName(fileName).constData(), &status) != 0)
        return {};
    return QStringLiteral("%1:%2").arg(status.st_dev).arg(status.st_ino);
}

} // namespace quilora::dbupdate
