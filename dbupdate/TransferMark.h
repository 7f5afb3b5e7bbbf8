#pragma once

#include <QSqlDatabase>
#include <QString>

#include <future>

namespace quilora::productdb {
class Transaction;
}

namespace quilora::dbupdate {

// Which old database a transfer read: its path, the file itself (device and inode, which
// stay while the file is changed in place), so a database copied or restored over it counts
// as another one, and its state (a hash of its bytes), so that records the user added after
// a swap that failed count as a state not carried yet. The hash reads the whole file, so a
// second thread works it out while the transfer runs; state() waits for it.
struct OldDatabaseIdentity {
    QString path;
    QString file;
    std::shared_future<QString> hashed;

    const QString &state() const { return hashed.get(); }
};

OldDatabaseIdentity identityOf(const QString &fileName);

// The ids a transfer gave the records it carried: every row it wrote carries one of them.
struct CarriedIds {
    int firstKatalog = 0, lastKatalog = -1;
    int firstProdukt = 0, lastProdukt = -1;
};

// Records, inside the transfer's own transaction, that the new database now holds the
// user's records of `source` under the ids `carried`. The record lies in a table of its own
// that nothing else reads, so the transfer and the mark are committed together or not at all.
void markTransferred(productdb::Transaction &transaction, const OldDatabaseIdentity &source,
                     const CarriedIds &carried);

// Removes, inside the transaction of a new transfer, every record an earlier transfer carried
// from the same old database in another state, with its mark: the new transfer then carries
// each record of the state it reads exactly once.
void withdrawEarlierStates(productdb::Transaction &transaction, const OldDatabaseIdentity &source);

// Whether the database holds the user's records of that old database, in that state, already.
bool holdsRecordsOf(QSqlDatabase &db, const OldDatabaseIdentity &source);

} // namespace quilora::dbupdate
