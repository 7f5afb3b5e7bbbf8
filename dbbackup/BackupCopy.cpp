#include "BackupCopy.h"

#include "productdb/BackupName.h"
#include "productdb/DatabaseOpening.h"
#include "productdb/OnlineBackup.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace quilora::dbbackup {

CopyResult cp(const QString &dataFolder)
{
    const QDir folder(dataFolder);
    const QString source = folder.filePath(QString::fromLatin1(productdb::productDatabaseFile));
    if (!QFileInfo(source).isFile())
        return {{}, QStringLiteral("there is no product database %1").arg(source)};
    QTemporaryFile partial(folder.filePath(QStringLiteral("u.talTechnik_XXXXXX.part")));
    if (!partial.open())
        return {{},
                QStringLiteral("cannot write in %1: %2").arg(dataFolder, partial.errorString())};
    partial.close();

    CopyResult result;
    if (!productdb::copyDatabaseOnline(source, partial.fileName(), &result.error))
        return result;
    result.backup = productdb::moveToBackupName(partial.fileName(), dataFolder,
                                                productdb::Sicherungsname(), &result.error);
    if (result.ok())
        partial.setAutoRemove(false);
    return result;
}

} // namespace quilora::dbbackup
