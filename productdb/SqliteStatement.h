#pragma once

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace quilora::productdb {

// The SQLite connection the Qt driver opened; nullptr for any other connection.
sqlite3 *sqliteConnection(const QSqlDatabase &db);

// How SQLite stores a field, whatever its column is declared as.
enum class StorageClass : quint8 { Null, Integer, Real, Text, Blob };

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

    // Binds a value exactly as SQLite is to store it, without the driver's conversions.
    bool bindNull(int position);
    bool bindInteger(int position, qint64 value);
    bool bindReal(int position, double value);
    bool bindText(int position, std::u16string_view text);
    bool bindBytes(int position, QByteArrayView bytes);

    // The next row: true while there is one; false at the end or on an error.
    bool step();
    QVariant column(int position) const; // from 0

    // A field of the row as SQLite stores it, read without a QVariant; a text or bytes hold
    // until the next step or reset. The bytes of an empty blob may be a null view.
    StorageClass storageClass(int position) const;
    qint64 integerColumn(int position) const;
    double realColumn(int position) const;
    std::u16string_view textColumn(int position) const;
    QByteArrayView bytesColumn(int position) const;

    // Ready to be bound and run again.
    void reset();

    bool failed() const { return !error_.isEmpty(); }
    const QString &error() const { return error_; }

private:
    bool checked(int status); // takes the error of a failed call
    void takeError();

    sqlite3_stmt *statement_ = nullptr;
    QString error_;
};

} // namespace quilora::productdb
