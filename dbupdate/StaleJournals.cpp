#include "StaleJournals.h"

#include "UpdatePlaces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quilora::dbupdate {

namespace {

// Whether a child journal the super-journal lists is still there. The super-journal holds
// the child journals' full names, each ending in a zero byte; an incomplete one lists fewer,
// but no child names its super-journal before that is written whole.
bool namesALiveChild(const QString &superJournal)
{
    QFile file(superJournal);
    if (!file.open(QIODevice::ReadOnly))
        return true; // unreadable: left for SQLite, which may still need it
    const QByteArray names = file.readAll();
    for (const QByteArray &child : names.split('\0')) {
        if (!child.isEmpty() && QFileInfo::exists(QFile::decodeName(child)))
            return true;
    }
    return false;
}

} // namespace

void removeStaleSuperJournals(const QString &dataFolder)
{
    const QDir folder(dataFolder);
    const QString pattern = QString::fromLatin1(newDatabaseFile) + QStringLiteral("-mj*");
    for (const QString &name : folder.entryList({pattern}, QDir::Files | QDir::Hidden)) {
        const QString superJournal = folder.filePath(name);
        if (!namesALiveChild(superJournal))
            QFile::remove(superJournal);
    }
}

} // namespace quilora::dbupdate
