#pragma once

#include <QSqlDatabase>
#include <QString>

namespace quilora::productdb::testing {

// A fresh in-memory SQLite database with the product database's tables, on a connection of
// its own that is removed again with the fixture.
class MemoryDatabase {
public:
    MemoryDatabase();
    ~MemoryDatabase();
    MemoryDatabase(const MemoryDatabase &) = delete;
    MemoryDatabase &operator=(const MemoryDatabase &) = delete;

    QSqlDatabase &db() { return db_; }

    // Runs one statement; fails the running test when it fails.
    void exec(const QString &sql);

private:
    QString name_;
    QSqlDatabase db_;
};

} // namespace quilora::productdb::testing
