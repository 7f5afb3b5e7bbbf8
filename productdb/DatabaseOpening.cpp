#include "DatabaseOpening.h"

#include "BackupName.h"
#include "Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quilora::productdb {

namespace {

QString inFolder(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name);
}

OpeningResult problem(OpeningProblem kind, const QString &detail)
{
    return {kind, detail};
}

} // namespace

QStringList updateFiles(const QString &dataFolder)
{
    return QDir(dataFolder)
        .entryList({QString::fromLatin1(newDatabaseFile), QString::fromLatin1(backupFilePattern)},
                   QDir::Files, QDir::Name);
}

OpeningResult seedProductDatabase(const QString &dataFolder, const QString &programFolder)
{
    const QString name = QString::fromLatin1(productDatabaseFile);
    const QString target = inFolder(dataFolder, name);
    if (QFileInfo::exists(target))
        return {};
    if (const QStringList left = updateFiles(dataFolder); !left.isEmpty())
        return problem(OpeningProblem::UpdateLeftovers, left.join(QLatin1Char('\n')));
    const QString delivered = inFolder(programFolder, name);
    if (!QFileInfo(delivered).isFile())
        return problem(OpeningProblem::NoFactoryDatabase, delivered);

    if (!QDir().mkpath(dataFolder))
        return problem(OpeningProblem::CopyFailed, QDir::toNativeSeparators(dataFolder));
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    QFile copy(delivered);
    if (!copy.copy(partial))
        return problem(OpeningProblem::CopyFailed, copy.errorString());
    QFile::setPermissions(partial,
                          QFile::permissions(partial) | QFile::ReadOwner | QFile::WriteOwner);
    const QString staleJournal = target + QStringLiteral("-journal");
    QFile journal(staleJournal);
    if (journal.exists() && !journal.remove()) {
        QFile::remove(partial);
        return problem(OpeningProblem::CopyFailed, journal.errorString());
    }
    QFile placed(partial);
    if (!placed.rename(target)) {
        QFile::remove(partial);
        return problem(OpeningProblem::CopyFailed, placed.errorString());
    }
    return {};
}

OpeningResult openProductDatabase(ProductDatabase &db, const QString &fileName)
{
    QString error;
    if (!db.open(fileName, ProductDatabase::OpenMode::Existing, &error))
        return problem(OpeningProblem::CannotOpen, error);
    const QStringList missing = missingSchemaParts(db.db());
    if (missing.isEmpty())
        return {};
    db.close();
    return problem(OpeningProblem::SchemaIncomplete, missing.join(QStringLiteral(", ")));
}

} // namespace quilora::productdb
