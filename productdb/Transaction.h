#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace quilora::productdb {

// One change of several rows as one transaction. It takes the write lock at once (BEGIN
// IMMEDIATE), so ids read inside it stay the largest until it ends. After the first failing
// statement every later one is skipped; commit() then rolls everything back, and so does
// the destructor of a transaction that was not committed.
class Transaction {
public:
    explicit Transaction(QSqlDatabase &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Runs a statement with bound values; false once anything in the transaction failed.
    bool exec(const QString &sql, const QVariantList &values = {});

    // The first row a query gives; empty when there is no row or the transaction has failed.
    QVariantList row(const QString &sql, const QVariantList &values = {});

    // The first column of that row; a null value when there is none.
    QVariant value(const QString &sql, const QVariantList &values = {});

    // Marks the transaction as failed with a reason of the caller's own.
    void fail(const QString &reason);

    bool ok() const { return error_.isEmpty(); }
    QSqlDatabase &database() { return db_; }
    const QString &error() const { return error_; }

    // Commits when nothing failed, else rolls back; false and *error (when given) on
    // failure.
    bool commit(QString *error = nullptr);

private:
    void rollback();

    QSqlDatabase db_;
    QString error_;
    bool open_ = false;
};

} // namespace quilora::productdb
