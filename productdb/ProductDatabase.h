#pragma once

#include <QSqlDatabase>
#include <QString>

namespace quilora::productdb {

// The connection to one product database file, under a connection name of its own, so a
// program may hold several at once (the update program opens an old and a new one). The
// file keeps SQLite's rollback journal: no -wal or -shm files lie beside it, so it can be
// copied and renamed whenever no change is running.
class ProductDatabase {
public:
    enum class OpenMode {
        Existing, // the file must exist and be a database
        Create,   // a missing file is created empty; ":memory:" opens a database in memory
    };

    ProductDatabase();
    ~ProductDatabase();
    ProductDatabase(const ProductDatabase &) = delete;
    ProductDatabase &operator=(const ProductDatabase &) = delete;

    // Opens the file (closing any file opened before). False and *error when the file is
    // missing (Existing), is no database or cannot be set up.
    bool open(const QString &fileName, OpenMode mode, QString *error);
    void close();

    bool isOpen() const { return db_.isOpen(); }
    QSqlDatabase &db() { return db_; }
    const QString &connectionName() const { return connectionName_; }

private:
    QString connectionName_;
    QSqlDatabase db_;
};

} // namespace quilora::productdb
