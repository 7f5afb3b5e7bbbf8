#include "ProductDatabase.h"

#include "NameOrder.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace quilora::productdb {

namespace {

QString uniqueConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("quilora product database %1").arg(++counter);
}

// Runs a statement that reads the file, so a file that is no database fails here and not
// at the first list.
bool setUp(QSqlDatabase &db, QString *error)
{
    QSqlQuery query(db);
    for (const QString &statement : {QStringLiteral("PRAGMA journal_mode = DELETE"),
                                     QStringLiteral("PRAGMA foreign_keys = OFF"),
                                     QStringLiteral("SELECT COUNT(*) FROM sqlite_master")}) {
        if (!query.exec(statement)) {
            *error = query.lastError().text();
            return false;
        }
        query.finish();
    }
    return registerNameOrder(db, error);
}

} // namespace

ProductDatabase::ProductDatabase()
    : connectionName_(uniqueConnectionName()),
      db_(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_))
{
}

ProductDatabase::~ProductDatabase()
{
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

bool ProductDatabase::open(const QString &fileName, OpenMode mode, QString *error)
{
    close();
    QString reason;
    if (mode == OpenMode::Existing && !QFileInfo(fileName).isFile()) {
        reason = QStringLiteral("file not found");
    } else {
        db_.setDatabaseName(fileName);
        db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db_.open())
            reason = db_.lastError().text();
        else if (!setUp(db_, &reason))
            db_.close();
    }
    if (reason.isEmpty())
        return true;
    if (error)
        *error = reason;
    return false;
}

void ProductDatabase::close()
{
    db_.close();
}

} // namespace quilora::productdb
