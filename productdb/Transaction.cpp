#include "Transaction.h"

#include "BoundQuery.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace quilora::productdb {

Transaction::Transaction(QSqlDatabase &db) : db_(db)
{
    QSqlQuery begin(db_);
    if (begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        open_ = true;
    else
        error_ = begin.lastError().text();
}

Transaction::~Transaction()
{
    rollback();
}

bool Transaction::exec(const QString &sql, const QVariantList &values)
{
    if (!ok())
        return false;
    QSqlQuery query(db_);
    if (!execBound(query, sql, values))
        error_ = query.lastError().text();
    return ok();
}

QVariantList Transaction::row(const QString &sql, const QVariantList &values)
{
    if (!ok())
        return {};
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!execBound(query, sql, values)) {
        error_ = query.lastError().text();
        return {};
    }
    QVariantList fields;
    if (query.next()) {
        for (int i = 0; i < query.record().count(); ++i)
            fields.append(query.value(i));
    } else if (query.lastError().isValid()) {
        error_ = query.lastError().text();
    }
    return fields;
}

QVariant Transaction::value(const QString &sql, const QVariantList &values)
{
    const QVariantList fields = row(sql, values);
    return fields.isEmpty() ? QVariant() : fields.first();
}

void Transaction::fail(const QString &reason)
{
    if (ok())
        error_ = reason.isEmpty() ? QStringLiteral("failed") : reason;
}

bool Transaction::commit(QString *error)
{
    if (ok() && open_) {
        QSqlQuery commitQuery(db_);
        if (commitQuery.exec(QStringLiteral("COMMIT")))
            open_ = false;
        else
            error_ = commitQuery.lastError().text();
    }
    rollback();
    if (!ok() && error)
        *error = error_;
    return ok();
}

void Transaction::rollback()
{
    if (!open_)
        return;
    QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
    open_ = false;
}

} // namespace quilora::productdb
