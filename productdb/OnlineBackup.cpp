#include "OnlineBackup.h"

#include "TableLayout.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <memory>

namespace quilora::productdb {

namespace {

struct CloseConnection {
    void operator()(sqlite3 *connection) const { sqlite3_close(connection); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

// How long a step waits for a writer that is committing before the copy gives up: as long
// as the main program waits for the database (QSQLITE_BUSY_TIMEOUT).
constexpr int busyTimeoutMs = 5000;

bool isLockedOut(int rc)
{
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

Connection openFile(const QString &file, int flags, QString *error)
{
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &raw, flags, nullptr);
    Connection connection(raw);
    if (rc != SQLITE_OK) {
        *error = raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : QStringLiteral("out of memory");
        return nullptr;
    }
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    return connection;
}

bool copyPages(sqlite3 *from, sqlite3 *to, QString *error, bool *inUse)
{
    sqlite3_backup *backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) {
        *error = QString::fromUtf8(sqlite3_errmsg(to));
        return false;
    }
    int rc = SQLITE_OK;
    for (int attempt = 0; attempt < 50; ++attempt) {
        rc = sqlite3_backup_step(backup, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
            break;
        sqlite3_sleep(100);
    }
    sqlite3_backup_finish(backup);
    if (rc == SQLITE_DONE)
        return true;
    *error = QString::fromUtf8(sqlite3_errstr(rc));
    *inUse = isLockedOut(rc);
    return false;
}

} // namespace

bool holdsProductTables(const QString &file, QString *error, bool *inUse)
{
    QString reason;
    Connection connection = openFile(file, SQLITE_OPEN_READONLY, &reason);
    sqlite3_stmt *statement = nullptr;
    bool lockedOut = false;
    if (connection &&
        sqlite3_prepare_v2(connection.get(), "SELECT name FROM sqlite_master WHERE type = 'table'",
                           -1, &statement, nullptr) != SQLITE_OK) {
        reason = QString::fromUtf8(sqlite3_errmsg(connection.get()));
        lockedOut = isLockedOut(sqlite3_extended_errcode(connection.get()));
    }
    bool found = false;
    int rc = SQLITE_DONE;
    while (statement && !found && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto *name = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
        found = name && findTableLayout(name) != nullptr;
    }
    if (statement && !found && rc != SQLITE_DONE) {
        reason = QString::fromUtf8(sqlite3_errmsg(connection.get()));
        lockedOut = isLockedOut(rc);
    }
    sqlite3_finalize(statement);
    if (inUse)
        *inUse = lockedOut;
    if (!found && reason.isEmpty())
        reason = QStringLiteral("it holds none of the product tables");
    if (!found && error)
        *error = reason;
    return found;
}

bool copyDatabaseOnline(const QString &source, const QString &target, QString *error, bool *inUse)
{
    QString reason;
    bool lockedOut = false;
    if (!QFileInfo(source).isFile()) {
        reason = QStringLiteral("%1 not found").arg(source);
    } else if (Connection from = openFile(source, SQLITE_OPEN_READONLY, &reason)) {
        if (Connection to = openFile(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &reason))
            copyPages(from.get(), to.get(), &reason, &lockedOut);
    }
    if (inUse)
        *inUse = lockedOut;
    if (!reason.isEmpty() && error)
        *error = reason;
    return reason.isEmpty();
}

} // namespace quilora::productdb
