#include "DatabaseUpdate.h"

#include "PendingBackup.h"
#include "StaleJournals.h"
#include "TForm1.h"
#include "TransferMark.h"
#include "UserRecordTransfer.h"

#include "platform/Dialogs.h"
#include "platform/FileMoves.h"
#include "platform/Shell.h"
#include "productdb/BackupName.h"
#include "productdb/DatabaseOpening.h"

#include <QFile>
#include <QFileInfo>

namespace quilora::dbupdate {

namespace {

// The messages are texts of the update program's window, in the interface language.
QString oldRenameFailed()
{
    return TForm1::tr("u.talTechnik.mdb konnte nicht umbenannt werden");
}

QString newRenameFailed()
{
    return TForm1::tr("u.talTechniknew.mdb konnte nicht umbenannt werden");
}

QString unchanged(const QString &what, const QString &detail)
{
    return TForm1::tr("%1:\n%2\n\nEs wurde keine Datei geändert.").arg(what, detail);
}

} // namespace

DatabaseUpdate::DatabaseUpdate(UpdatePlaces places, Dialogs &dialogs, Shell &shell,
                               BackupNamer backupName, StepCheck stepCheck)
    : places_(std::move(places)), dialogs_(dialogs), shell_(shell),
      backupName_(backupName ? std::move(backupName) : [] { return productdb::Sicherungsname(); }),
      stepCheck_(stepCheck ? std::move(stepCheck) : [](SwapStep) { return true; }),
      lock_(places_.dataFolder)
{
}

void DatabaseUpdate::sayAnotherRuns()
{
    dialogs_.showMessage(
        DialogKind::Information,
        TForm1::tr("Die Datenbank wird schon von einem anderen Update-Programm aktualisiert.\n\n"
                   "Dieses Programm endet und überlässt die Aktualisierung dem anderen."));
}

bool DatabaseUpdate::begin()
{
    if (!alone()) {
        sayAnotherRuns();
        return false;
    }
    PendingBackup(places_).removeLeftover();
    return true;
}

bool DatabaseUpdate::transferAndInstall()
{
    if (!begin())
        return true;
    if (!mayInstall())
        return end();
    if (QFileInfo::exists(places_.oldDatabase()) && !transfer())
        return false;
    swapFiles(BackupFolder::DataFolder);
    return end();
}

bool DatabaseUpdate::transfer()
{
    // Both connections close at the end of this function, before any file moves.
    productdb::ProductDatabase oldDb;
    productdb::ProductDatabase newDb;
    productdb::OpeningResult opened = productdb::openProductDatabase(oldDb, places_.oldDatabase());
    if (!opened.ok()) {
        dialogs_.showMessage(
            DialogKind::Error,
            unchanged(TForm1::tr("Ihre eigenen Datensätze können nicht aus %1 gelesen werden")
                          .arg(places_.oldDatabase()),
                      opened.detail));
        return false;
    }
    const OldDatabaseIdentity source = identityOf(places_.oldDatabase());
    opened = productdb::openProductDatabase(newDb, places_.newDatabase());
    if (opened.ok() && holdsRecordsOf(newDb.db(), source))
        return true;
    const TransferResult transferred = opened.ok()
                                           ? transferUserRecords(oldDb.db(), newDb.db(), source)
                                           : TransferResult{opened.detail};
    if (!transferred.ok()) {
        dialogs_.showMessage(
            DialogKind::Error,
            unchanged(TForm1::tr("Ihre eigenen Datensätze konnten nicht übertragen werden"),
                      transferred.error));
        return false;
    }
    return true;
}

bool DatabaseUpdate::installOnly()
{
    if (!begin())
        return true;
    if (mayInstall())
        swapFiles(BackupFolder::WhereItLies);
    return end();
}

bool DatabaseUpdate::mayInstall()
{
    productdb::ProductDatabase newDb;
    const productdb::OpeningResult opened =
        productdb::openProductDatabase(newDb, places_.newDatabase());
    if (!opened.ok()) {
        dialogs_.showMessage(
            DialogKind::Error,
            unchanged(
                TForm1::tr("Die neue Datenbank %1 ist nicht verwendbar").arg(places_.newDatabase()),
                opened.detail));
        return false;
    }
    // With an old database in the current folder and another one in the data folder, the
    // new database could not take the data folder's name: nothing is carried into it then,
    // where it would wait to be carried a second time.
    if (places_.oldDatabaseInCurrentFolder() && QFileInfo::exists(places_.productDatabase())) {
        dialogs_.showMessage(DialogKind::Error,
                             unchanged(newRenameFailed(),
                                       TForm1::tr("%1 liegt bereits neben %2")
                                           .arg(places_.productDatabase(), places_.oldDatabase())));
        return false;
    }
    return true;
}

void DatabaseUpdate::swapFiles(BackupFolder backupFolder)
{
    // The new database has been opened by now, the old one too when its records were carried,
    // which rolled back what a commit stopped by a kill left; only then can a super-journal of
    // that commit be told from one SQLite still needs.
    removeStaleSuperJournals(places_.dataFolder);
    const QString oldDatabase = places_.oldDatabase();
    if (!QFileInfo::exists(oldDatabase)) {
        dialogs_.showMessage(DialogKind::Information, oldRenameFailed());
        if (!install(false))
            dialogs_.showMessage(DialogKind::Information, newRenameFailed());
        return;
    }
    const QString folder = backupFolder == BackupFolder::DataFolder
                               ? places_.dataFolder
                               : QFileInfo(oldDatabase).absolutePath();
    // The old database gets its backup name while it keeps its own, so the product database
    // is never missing; the new one then replaces it in one rename.
    const QString backup = stepCheck_(SwapStep::KeepBackup)
                               ? productdb::keepAsBackup(oldDatabase, folder, backupName_())
                               : QString();
    const PendingBackup pending(places_);
    if (!backup.isEmpty())
        pending.note(oldDatabase, backup);
    const bool inDataFolder = !places_.oldDatabaseInCurrentFolder();
    if (backup.isEmpty()) {
        // Without a backup the old database stays the product database; the new one waits,
        // and holds the user's records already when they were carried.
        dialogs_.showMessage(DialogKind::Information, oldRenameFailed());
        if (inDataFolder || !install(false))
            dialogs_.showMessage(DialogKind::Information, newRenameFailed());
        return;
    }
    if (!install(inDataFolder)) {
        // The old database is still there under its own name. Its backup goes before the
        // message, which may wait long for an answer.
        QFile::remove(backup);
        pending.settle();
        dialogs_.showMessage(DialogKind::Information, newRenameFailed());
        return;
    }
    pending.settle();
    if (!inDataFolder && !(stepCheck_(SwapStep::RemoveOld) && QFile::remove(oldDatabase)))
        dialogs_.showMessage(DialogKind::Information, oldRenameFailed());
}

bool DatabaseUpdate::install(bool replacing)
{
    if (!stepCheck_(SwapStep::Install))
        return false;
    return replacing ? replaceByRename(places_.newDatabase(), places_.productDatabase())
                     : moveWithoutReplacing(places_.newDatabase(), places_.productDatabase());
}

bool DatabaseUpdate::end()
{
    if (QFileInfo(places_.mainProgram).isFile())
        shell_.startProgram(places_.mainProgram);
    return true;
}

} // namespace quilora::dbupdate
