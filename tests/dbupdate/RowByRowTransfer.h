#pragma once

#include "dbupdate/UserRecordTransfer.h"

namespace quilora::dbupdate::testing {

// The transfer of the user's records as first written: the old database queried once per
// catalogue and record, every row inserted by a statement of its own and every id drawn
// from the new database. Slow, and plain enough to be the yardstick of the fast transfer.
TransferResult transferRowByRow(QSqlDatabase &oldDb, QSqlDatabase &newDb);

} // namespace quilora::dbupdate::testing
