#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace quilora::productdb {

// Creates the seventeen tables of the product database in an empty, open database, each
// with its hidden surrogate key first and its listed columns in their order, and the
// indexes on Produkt_ID and Katalog_ID. All or nothing: on failure nothing is left behind,
// the result is false and *error (when given) says why.
bool createSchema(QSqlDatabase &db, QString *error);

// What an open database lacks of the schema: a missing table as its name, a missing column
// as "table.column". Empty when every table has every column the program addresses.
QStringList missingSchemaParts(const QSqlDatabase &db);

} // namespace quilora::productdb
