#include "PendingBackup.h"

#include "platform/FileMoves.h"
#include "productdb/BackupName.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quilora::dbupdate {

namespace {

// The lines of a note: the new database's file, the old database's file and name, its backup.
enum Line { NewDatabaseId, OldDatabaseId, OldDatabase, Backup, LineCount };

} // namespace

PendingBackup::PendingBackup(const UpdatePlaces &places) : places_(places)
{
}

QString PendingBackup::noteFile() const
{
    return places_.newDatabase() + QStringLiteral("-backup");
}

void PendingBackup::note(const QString &oldDatabase, const QString &backup) const
{
    // Written whole or not at all, so a note never names half a path.
    QSaveFile file(noteFile());
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(
        QStringList{fileIdOf(places_.newDatabase()), fileIdOf(oldDatabase), oldDatabase, backup}
            .join('\n')
            .toUtf8());
    file.commit();
}

void PendingBackup::settle() const
{
    QFile::remove(noteFile());
}

void PendingBackup::removeLeftover() const
{
    QFile file(noteFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    file.close();
    if (lines.size() == LineCount && !lines[NewDatabaseId].isEmpty() &&
        lines[NewDatabaseId] == fileIdOf(places_.newDatabase())) {
        const QString &backup = lines[Backup];
        const QString &oldDatabase = lines[OldDatabase];
        // Only a dated backup goes, and only while it keeps nothing that the database in its
        // place does not hold: that database is still the file it backs up, or a file moved
        // over it holds the same bytes. Otherwise it is the only copy of the database the
        // user worked with, and it stays.
        const bool keepsNothingMore =
            lines[OldDatabaseId] == fileIdOf(oldDatabase) || sameContent(oldDatabase, backup);
        if (productdb::isBackupName(backup) && QFileInfo(oldDatabase).isFile() &&
            keepsNothingMore &&
            QFileInfo(oldDatabase).canonicalFilePath() != QFileInfo(backup).canonicalFilePath())
            QFile::remove(backup);
    }
    settle();
}

} // namespace quilora::dbupdate
