#include "UpdatePlaces.h"

#include "productdb/DatabaseOpening.h"

#include <QDir>
#include <QFileInfo>

namespace quilora::dbupdate {

namespace {

QString databaseIn(const QString &folder)
{
    return QDir(folder).filePath(QString::fromLatin1(productdb::productDatabaseFile));
}

} // namespace

bool UpdatePlaces::oldDatabaseInCurrentFolder() const
{
    const QFileInfo inCurrent(databaseIn(currentFolder));
    return inCurrent.isFile() &&
           inCurrent.canonicalFilePath() != QFileInfo(productDatabase()).canonicalFilePath();
}

QString UpdatePlaces::oldDatabase() const
{
    return oldDatabaseInCurrentFolder() ? databaseIn(currentFolder) : productDatabase();
}

QString UpdatePlaces::productDatabase() const
{
    return databaseIn(dataFolder);
}

QString UpdatePlaces::newDatabase() const
{
    return QDir(dataFolder).filePath(QString::fromLatin1(newDatabaseFile));
}

} // namespace quilora::dbupdate
