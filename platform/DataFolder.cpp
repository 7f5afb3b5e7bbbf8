#include "DataFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace quilora {

QString apppath()
{
    return dataFolderBelow(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString dataFolderBelow(const QString &dataLocation)
{
    QString folder = dataLocation;
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder + QStringLiteral("/u.tal/Quilora 1.0/");
}

bool ensureDataFolder(const QString &folder)
{
    return QDir().mkpath(folder);
}

} // namespace quilora
