#include "TransferMark.h"

#include "platform/FileMoves.h"

#include "productdb/SqlNames.h"
#include "productdb/TableLayout.h"
#include "productdb/Transaction.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <system_error>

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

// The state of the file, worked out in a thread of its own; where no thread can be had, at
// once, before the transfer reads the file.
std::shared_future<QString> hashing(const QString &fileName)
{
    try {
        return std::async(std::launch::async, stateOf, fileName).share();
    } catch (const std::system_error &) {
        std::shared_future<QString> now =
            std::async(std::launch::deferred, stateOf, fileName).share();
        now.wait();
        return now;
    }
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
    return {info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath(),
            fileIdOf(fileName), hashing(fileName)};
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

void withdrawEarlierTransfers(productdb::Transaction &transaction)
{
    createMarkTable(transaction);
    // One mark at a time, each removed with its records.
    for (;;) {
        const QVariantList mark =
            transaction.row(QStringLiteral("SELECT rowid, Erste_Katalog_ID, Letzte_Katalog_ID,"
                                           " Erste_Produkt_ID, Letzte_Produkt_ID FROM %1 LIMIT 1")
                                .arg(markTable));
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
    QSqlQuery marks(db);
    if (!marks.exec(QStringLiteral("SELECT Stand FROM %1 LIMIT 2").arg(markTable)) || !marks.next())
        return false; // nothing carried: the state need not be waited for
    const QString carried = marks.value(0).toString();
    if (marks.next())
        return false; // the records of more than one transfer
    const QString &state = source.state();
    return !state.isEmpty() && carried == state;
}

} // namespace quilora::dbupdate
