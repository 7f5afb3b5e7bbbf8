#include "BackupCopy.h"

#include "productdb/BackupName.h"
#include "productdb/DatabaseOpening.h"
#include "productdb/OnlineBackup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sys/file.h>

namespace quilora::dbbackup {

namespace {

const QString partialPattern = QStringLiteral("u.talTechnik_XXXXXX.part");
const QString journalSuffix = QStringLiteral("-journal");

// A database that another program keeps locked is not damaged: the user is told to try
// again, in the interface language.
QString inUseMessage(const QString &source)
{
    return QCoreApplication::translate(
               "Klonbase", "Die Produktdatenbank %1 wird von einem anderen Programm benutzt. "
                           "Bitte später noch einmal versuchen.")
        .arg(source);
}

// Whether another run is still writing the partial file: a run holds a lock on its partial
// file for as long as it lives, and the system drops the lock when the run is stopped.
bool inUse(const QString &partial)
{
    QFile file(partial);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const bool locked = flock(file.handle(), LOCK_EX | LOCK_NB) != 0;
    if (!locked)
        flock(file.handle(), LOCK_UN);
    return locked;
}

// Removes partial copies and their journals that stopped runs left in the folder.
void removeStaleCopies(const QDir &folder)
{
    for (const QString &name :
         folder.entryList({QStringLiteral("u.talTechnik_*.part"),
                           QStringLiteral("u.talTechnik_*.part") + journalSuffix},
                          QDir::Files | QDir::Hidden)) {
        const QString path = folder.filePath(name);
        const QString partial =
            name.endsWith(journalSuffix) ? path.chopped(journalSuffix.size()) : path;
        if (!inUse(partial))
            QFile::remove(path);
    }
}

// The partial file of this run with its journal; both go unless the copy was given its
// dated name.
class PartialCopy {
public:
    explicit PartialCopy(const QDir &folder) : file_(folder.filePath(partialPattern)) {}
    ~PartialCopy()
    {
        QFile::remove(file_.fileName() + journalSuffix);
        if (kept_)
            file_.setAutoRemove(false);
    }

    bool open(QString *error)
    {
        if (!file_.open()) {
            *error = file_.errorString();
            return false;
        }
        flock(file_.handle(), LOCK_EX | LOCK_NB);
        return true;
    }
    QString fileName() const { return file_.fileName(); }
    void keep() { kept_ = true; }

private:
    QTemporaryFile file_;
    bool kept_ = false;
};

} // namespace

CopyResult cp(const QString &dataFolder, const DatabaseCopy &copy)
{
    const QDir folder(dataFolder);
    const QString source = folder.filePath(QString::fromLatin1(productdb::productDatabaseFile));
    if (!QFileInfo(source).isFile())
        return {{}, QStringLiteral("there is no product database %1").arg(source)};
    QString reason;
    bool locked = false;
    if (!productdb::holdsProductTables(source, &reason, &locked))
        return {{},
                locked ? inUseMessage(source)
                       : QStringLiteral("%1 is no product database: %2").arg(source, reason)};
    removeStaleCopies(folder);
    PartialCopy partial(folder);
    if (!partial.open(&reason))
        return {{}, QStringLiteral("cannot write in %1: %2").arg(dataFolder, reason)};

    CopyResult result;
    const DatabaseCopy copyDatabase =
        copy ? copy : [&locked](const QString &from, const QString &to, QString *error) {
            return productdb::copyDatabaseOnline(from, to, error, &locked);
        };
    if (!copyDatabase(source, partial.fileName(), &result.error)) {
        if (locked)
            return {{}, inUseMessage(source)};
        return {{}, result.error.isEmpty() ? QStringLiteral("the copy failed") : result.error};
    }
    // Without the flags for the running user, which Qt would set as the owner's.
    const QFile::Permissions modeBits =
        QFile::permissions(source) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    if (!QFile::setPermissions(partial.fileName(), modeBits))
        return {{}, QStringLiteral("cannot give the copy the permissions of %1").arg(source)};
    result.backup = productdb::moveToBackupName(partial.fileName(), dataFolder,
                                                productdb::Sicherungsname(), &result.error);
    if (result.ok())
        partial.keep();
    return result;
}

} // namespace quilora::dbbackup
