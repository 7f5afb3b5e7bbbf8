#pragma once

#include "productdb/ProductDatabase.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace quilora::productdb::testing {

// A fresh in-memory product database with every table, on a connection of its own.
class MemoryDatabase {
public:
    MemoryDatabase();

    QSqlDatabase &db() { return database_.db(); }

    // Runs one statement; fails the running test when it fails.
    void exec(const QString &sql);

    // The first column of a query's rows, as texts.
    QStringList column(const QString &sql);

    // Every row of every table (hidden key included) as text, to see that a failed change
    // left nothing behind.
    QStringList contents();

private:
    ProductDatabase database_;
};

} // namespace quilora::productdb::testing
