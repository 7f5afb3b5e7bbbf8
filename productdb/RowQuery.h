#pragma once

#include "Row.h"
#include "TableLayout.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <string_view>

namespace quilora::productdb {

// The hidden key and the listed columns of a table, as the start of a SELECT.
QString selectColumns(const TableLayout &table);

// An ORDER BY clause on a listed column, text columns under the name collation, then by
// the hidden key so equal values keep the table's order. Throws std::out_of_range for a
// column the table does not list.
QString orderBy(const TableLayout &table, std::string_view column);

// Runs `selectColumns(table) + rest` with bound values and collects the rows. False and
// *error when the query fails; `rows` then holds nothing.
bool selectRows(QSqlDatabase &db, const TableLayout &table, const QString &rest,
                const QVariantList &values, QList<Row> &rows, QString *error);

} // namespace quilora::productdb
