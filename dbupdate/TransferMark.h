#pragma once

#include <QSqlDatabase>
#include <QString>

#include <future>

namespace quilora::productdb {
class Transaction;
}

namespace quilora::dbupdate {

// Which old database a transfer read: its path and the file itself (device and inode), kept
// in the mark for whoever looks into it, and its state (a hash of its bytes), which alone
// decides whether the records are there already: whatever file now lies at the old place,
// the same bytes hold the same records. The hash reads the whole file, so a second thread
// works it out while the transfer runs; state() waits for it. A hash that failed gives an
// empty state, which is no state: it matches nothing, not even another failed hash.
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

// Removes, inside the transaction of a new transfer, every record an earlier transfer carried,
// with its mark, whichever old database it came from: the new transfer then carries each
// record of the old database it reads exactly once, however that file was changed, copied or
// restored since.
void withdrawEarlierTransfers(productdb::Transaction &transaction);

// Whether the database holds the user's records of that old database, in that state, already,
// and nothing else carried: one transfer's mark, of that very state.
bool holdsRecordsOf(QSqlDatabase &db, const OldDatabaseIdentity &source);

} // namespace quilora::dbupdate
