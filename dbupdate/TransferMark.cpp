#include "TransferMark.h"

#include "productdb/Transaction.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <sys/stat.h>

namespace quilora::dbupdate {

namespace {

const QString markTable = QStringLiteral("Uebertragene_Eigendaten");

} // namespace

OldDatabaseIdentity identityOf(const QString &fileName)
{
    const QFileInfo info(fileName);
    struct stat status {};
    QString file;
    if (stat(QFile::encodeName(fileName).constData(), &status) == 0)
        file = QStringLiteral("%1:%2").arg(status.st_dev).arg(status.st_ino);
    return {info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath(),
            file};
}

void markTransferred(productdb::Transaction &transaction, const OldDatabaseIdentity &source)
{
    transaction.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Quelle TEXT, Datei TEXT,"
                                    " Zeitpunkt TEXT)")
                         .arg(markTable));
    transaction.exec(
        QStringLiteral("INSERT INTO %1 (Quelle, Datei, Zeitpunkt) VALUES (?, ?, ?)").arg(markTable),
        {source.path, source.file, QDateTime::currentDateTimeUtc().toString(Qt::ISODate)});
}

bool holdsRecordsOf(QSqlDatabase &db, const OldDatabaseIdentity &source)
{
    QSqlQuery table(db);
    table.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    table.addBindValue(markTable);
    if (!table.exec() || !table.next())
        return false;
    QSqlQuery mark(db);
    mark.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE Quelle = ? AND Datei = ?").arg(markTable));
    mark.addBindValue(source.path);
    mark.addBindValue(source.file);
    return mark.exec() && mark.next();
}

} // namespace quilora::dbupdate
