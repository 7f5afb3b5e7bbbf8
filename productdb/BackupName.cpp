#include "BackupName.h"

#include "platform/FileMoves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace quilora::productdb {

namespace {

// Removes the time-zone fields ("t" outside quotes) and the blanks before them: a backup
// name carries the wall-clock time as the user reads it, like the long time format of the
// desktop, and a zone name could hold any character.
QString withoutTimeZone(const QString &format)
{
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) {
            while (result.endsWith(QLatin1Char(' ')))
                result.chop(1);
            continue;
        }
        result.append(c);
    }
    return result.trimmed();
}

QString numberedName(const QString &name, int number)
{
    const QFileInfo info(name);
    return QStringLiteral("%1_%2.%3").arg(info.completeBaseName()).arg(number).arg(info.suffix());
}

} // namespace

bool isBackupName(const QString &path)
{
    return QDir::match(QString::fromLatin1(backupFilePattern), QFileInfo(path).fileName());
}

QString Sicherungsname(const QDateTime &moment, const QString &dateFormat,
                       const QString &timeFormat, const QLocale &locale)
{
    QString joined = locale.toString(moment.date(), dateFormat) + QLatin1Char('_') +
                     locale.toString(moment.time(), timeFormat);
    for (const QChar separator : {QLatin1Char(':'), QLatin1Char('/'), QLatin1Char('\\')})
        joined.replace(separator, QLatin1Char('_'));
    return QStringLiteral("u.talTechnik_") + joined + QStringLiteral(".mdb");
}

QString Sicherungsname(const QDateTime &moment, const QLocale &locale)
{
    return Sicherungsname(moment, locale.dateFormat(QLocale::ShortFormat),
                          withoutTimeZone(locale.timeFormat(QLocale::LongFormat)), locale);
}

QString Sicherungsname()
{
    return Sicherungsname(QDateTime::currentDateTime(), QLocale::system());
}

namespace {

using Naming = bool (*)(const QString &from, const QString &to, QString *error);

// Gives `file` the first free one of the backup names by `naming`.
QString underBackupName(const QString &file, const QString &folder, const QString &name,
                        Naming naming, QString *error)
{
    const QDir target(folder);
    QString reason;
    for (int number = 1; number < 1000; ++number) {
        const QString candidate = target.filePath(number == 1 ? name : numberedName(name, number));
        if (QFileInfo::exists(candidate))
            continue;
        if (naming(file, candidate, &reason))
            return candidate;
        if (!QFileInfo::exists(candidate))
            break; // not a name taken meanwhile: the naming itself fails
    }
    if (error)
        *error = reason.isEmpty() ? QStringLiteral("no free backup name") : reason;
    return {};
}

// A backup in `folder` that is the same file as `file` (a second name of it), left by an
// update that stopped before it had installed the new database.
QString existingSecondName(const QString &file, const QString &folder)
{
    struct stat original {};
    if (stat(QFile::encodeName(file).constData(), &original) != 0 || original.st_nlink < 2)
        return {};
    const QString id = fileIdOf(file);
    const QDir dir(folder);
    for (const QString &name :
         dir.entryList({QString::fromLatin1(backupFilePattern)}, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        if (fileIdOf(path) == id)
            return path;
    }
    return {};
}

} // namespace

QString moveToBackupName(const QString &file, const QString &folder, const QString &name,
                         QString *error)
{
    return underBackupName(file, folder, name, moveWithoutReplacing, error);
}

QString keepAsBackup(const QString &file, const QString &folder, const QString &name,
                     QString *error)
{
    const QString kept = existingSecondName(file, folder);
    return kept.isEmpty() ? underBackupName(file, folder, name, keepUnderSecondName, error) : kept;
}

} // namespace quilora::productdb
