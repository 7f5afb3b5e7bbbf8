#pragma once

#include <QString>

namespace quilora::dbupdate {

// Removes the super-journals of the new database ("u.talTechniknew.mdb-mj…") that an earlier
// run left when it was stopped during its commit, which spans the new and the old database.
// SQLite needs a super-journal only while one of the child journals it lists still exists:
// then that child's transaction has not committed and is rolled back when its database is
// next read. Such a super-journal stays; one whose children are all gone is stale and goes.
// Called once the new database has been read, so that a child journal SQLite rolls back
// without deleting the super-journal (one stopped before it named its super-journal) is gone.
// Only the update program writes the new database, and it runs alone (see UpdateLock), so no
// super-journal of a commit in progress is ever taken for a stale one.
void removeStaleSuperJournals(const QString &dataFolder);

} // namespace quilora::dbupdate
