#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace quilora::productdb {

// Prepares `sql` on the query's database, binds `values` to its placeholders in order and
// runs it. False when any step fails; query.lastError() then says why.
bool execBound(QSqlQuery &query, const QString &sql, const QVariantList &values = {});

} // namespace quilora::productdb
