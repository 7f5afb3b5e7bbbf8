#pragma once

#include <QSqlDatabase>
#include <QString>

namespace quilora::productdb {
class Transaction;
}

namespace quilora::dbupdate {

// Which old database a transfer read: its path and the file itself (device and inode, which
// stay while the file is changed in place), so a database copied or restored over it counts
// as another one.
struct OldDatabaseIdentity {
    QString path;
    QString file;
};

OldDatabaseIdentity identityOf(const QString &fileName);

// Records, inside the transfer's own transaction, that the new database now holds the
// user's records of `source`. The record lies in a table of its own that nothing else
// reads, so the transfer and the mark are committed together or not at all.
void markTransferred(productdb::Transaction &transaction, const OldDatabaseIdentity &source);

// Whether the database holds the user's records of that old database already.
bool holdsRecordsOf(QSqlDatabase &db, const OldDatabaseIdentity &source);

} // namespace quilora::dbupdate
