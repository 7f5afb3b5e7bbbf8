#pragma once

#include "productdb/ProductDatabase.h"

#include <QString>
#include <QStringList>

namespace quilora::dbupdate::testing {

// A product database file with every table, filled by the test with plain SQL.
class FixtureDatabase {
public:
    explicit FixtureDatabase(const QString &fileName);

    void exec(const QString &sql);
    // The rows of a query, each as its fields joined by "|".
    QStringList rows(const QString &sql);
    QSqlDatabase &db() { return database_.db(); }
    void close() { database_.close(); }

private:
    productdb::ProductDatabase database_;
};

// The rows of a query on a database file, opened only for the query.
QStringList rowsOf(const QString &fileName, const QString &sql);

// Every row of every table (hidden key included), to compare two databases or one database
// before and after.
QStringList contentsOf(const QString &fileName);

// The old database of the transfer tests: one user catalogue of every kind with its
// entries, beside factory rows that must stay behind.
void fillOldDatabase(FixtureDatabase &old);

// The new database as delivered: a factory catalogue 10 with record 100, the largest ids.
void fillNewDatabase(FixtureDatabase &fresh);

} // namespace quilora::dbupdate::testing
