#include "RowQuery.h"

#include "BoundQuery.h"
#include "NameOrder.h"
#include "SqlNames.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <stdexcept>
#include <string>

namespace quilora::productdb {

QString selectColumns(const TableLayout &table)
{
    QStringList columns{quotedName(surrogateKey)};
    for (const Column &column : table.columns)
        columns.append(quotedName(column.name));
    return QStringLiteral("SELECT %1 FROM %2 ")
        .arg(columns.join(QStringLiteral(", ")), quotedName(table.name));
}

QString orderBy(const TableLayout &table, std::string_view column)
{
    const int position = table.position(column);
    if (position < 0)
        throw std::out_of_range("no column " + std::string(column) + " to sort " +
                                std::string(table.name));
    QString clause = QStringLiteral(" ORDER BY ") + quotedName(column);
    if (table.columns[position].type == ColumnType::Text)
        clause += QStringLiteral(" COLLATE ") + QLatin1String(nameCollation);
    return clause + QStringLiteral(", ") + quotedName(surrogateKey);
}

bool selectRows(QSqlDatabase &db, const TableLayout &table, const QString &rest,
                const QVariantList &values, QList<Row> &rows, QString *error)
{
    rows.clear();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!execBound(query, selectColumns(table) + rest, values)) {
        if (error)
            *error = query.lastError().text();
        return false;
    }
    const int count = static_cast<int>(table.columns.size());
    while (query.next()) {
        QVariantList fields;
        fields.reserve(count);
        for (int i = 1; i <= count; ++i)
            fields.append(query.value(i));
        rows.append(Row(table, query.value(0).toLongLong(), std::move(fields)));
    }
    if (query.lastError().isValid()) {
        rows.clear();
        if (error)
            *error = query.lastError().text();
        return false;
    }
    return true;
}

} // namespace quilora::productdb
