#include "TransferMark.h"

#include "productdb/SqlNames.h"
#include "productdb/TableLayout.h"
#include "productdb/Transaction.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <sys/stat.h>

namespace quilora::dbupdate {

namespace {

const QString markTable = QStringLiteral("Uebertragene_Eigendaten");

QString stateOf(const QString &fileName)
{
    QFile file(fileName);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

// A row when the database holds a mark of the old database at the path and file bound.
QString hasMarkOf()
{
    return QStringLiteral("SELECT 1 FROM %1 WHERE Quelle = ? AND Datei = ? LIMIT 1").arg(markTable);
}

void createMarkTable(productdb::Transaction &transaction)
{
    transaction.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Quelle TEXT, Datei TEXT,"
                                    " Zeitpunkt TEXT, Stand TEXT, Erste_Katalog_ID INTEGER,"
                                    " Letzte_Katalog_ID INTEGER, Erste_Produkt_ID INTEGER,"
                                    " Letzte_Produkt_ID INTEGER)")
                         .arg(markTable));
}

// Deletes the rows of every table whose `idColumn` lies in [first, last].
void deleteIds(productdb::Transaction &transaction, std::string_view idColumn,
               const QVariant &first, const QVariant &last)
{
    for (const productdb::TableLayout &table : productdb::tableLayouts()) {
        if (table.has(idColumn))
            transaction.exec(
                QStringLiteral("DELETE FROM %1 WHERE %2 BETWEEN ? AND ?")
                    .arg(productdb::quotedName(table.name), productdb::quotedName(idColumn)),
                {first, last});
    }
}

} // namespace

OldDatabaseIdentity identityOf(const QString &fileName)
{
    const QFileInfo info(fileName);
    struct stat status {};
    QString file;
    if (stat(QFile::encodeName(fileName).constData(), &status) == 0)
        file = QStringLiteral("%1:%2").arg(status.st_dev).arg(status.st_ino);
    return {info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath(),
            file, std::async(std::launch::async, stateOf, fileName).share()};
}

void markTransferred(productdb::Transaction &transaction, const OldDatabaseIdentity &source,
                     const CarriedIds &carried)
{
    createMarkTable(transaction);
    transaction.exec(
        QStringLiteral("INSERT INTO %1 (Quelle, Datei, Zeitpunkt, Stand, Erste_Katalog_ID,"
                       " Letzte_Katalog_ID, Erste_Produkt_ID, Letzte_Produkt_ID)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(markTable),
        {source.path, source.file, QDateTime::currentDateTimeUtc().toString(Qt::ISODate),
         source.state(), carried.firstKatalog, carried.lastKatalog, carried.firstProdukt,
         carried.lastProdukt});
}

void withdrawEarlierStates(productdb::Transaction &transaction, const OldDatabaseIdentity &source)
{
    createMarkTable(transaction);
    if (transaction.row(hasMarkOf(), {source.path, source.file}).isEmpty())
        return; // nothing to compare the state with, which then need not be waited for
    // One mark at a time, each removed with its records.
    for (;;) {
        const QVariantList mark = transaction.row(
            QStringLiteral("SELECT rowid, Erste_Katalog_ID, Letzte_Katalog_ID, Erste_Produkt_ID,"
                           " Letzte_Produkt_ID FROM %1 WHERE Quelle = ? AND Datei = ?"
                           " AND Stand IS NOT ? LIMIT 1")
                .arg(markTable),
            {source.path, source.file, source.state()});
        if (mark.isEmpty())
            return;
        deleteIds(transaction, "Katalog_ID", mark[1], mark[2]);
        deleteIds(transaction, "Produkt_ID", mark[3], mark[4]);
        transaction.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(markTable),
                         {mark[0]});
    }
}

bool holdsRecordsOf(QSqlDatabase &db, const OldDatabaseIdentity &source)
{
    QSqlQuery table(db);
    table.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    table.addBindValue(markTable);
    if (!table.exec() || !table.next())
        return false;
    QSqlQuery marked(db);
    marked.prepare(hasMarkOf());
    marked.addBindValue(source.path);
    marked.addBindValue(source.file);
    if (!marked.exec() || !marked.next())
        return false; // no mark of that file: its state need not be waited for
    QSqlQuery mark(db);
    mark.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE Quelle = ? AND Datei = ? AND Stand = ?")
                     .arg(markTable));
    mark.addBindValue(source.path);
    mark.addBindValue(source.file);
    mark.addBindValue(source.state());
    return mark.exec() && mark.next();
}

} // namespace quilora::dbupdate
