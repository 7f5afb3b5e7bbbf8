#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace quilora::productdb {

// One SQL statement compiled by SQLite itself on a connection the Qt driver opened, for the
// paths that run a statement many times or read many rows: values are bound and read
// without the driver's per-row bookkeeping, and arrive as the driver gives them (whole
// numbers as qlonglong, fractions as double, texts as QString, bytes as QByteArray, an empty
// field as a null QString).
class SqliteStatement {
public:
    SqliteStatement(QSqlDatabase &db, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    // Binds placeholder `position` (from 1) as the driver would bind the value.
    bool bind(int position, const QVariant &value);

    // The next row: true while there is one; false at the end or on an error.
    bool step();
    QVariant column(int position) const; // from 0

    // Ready to be bound and run again.
    void reset();

    bool failed() const { return !error_.isEmpty(); }
    const QString &error() const { return error_; }

private:
    void takeError();

    sqlite3_stmt *statement_ = nullptr;
    QString error_;
};

} // namespace quilora::productdb
