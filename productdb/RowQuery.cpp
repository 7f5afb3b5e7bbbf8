#include "RowQuery.h"

#include "NameOrder.h"
#include "SqlNames.h"
#include "SqliteStatement.h"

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
    SqliteStatement query(db, selectColumns(table) + rest);
    for (int i = 0; i < values.size(); ++i)
        query.bind(i + 1, values[i]);
    const int count = static_cast<int>(table.columns.size());
    while (query.step()) {
        QVariantList fields;
        fields.reserve(count);
        for (int i = 1; i <= count; ++i)
            fields.append(query.column(i));
        rows.append(Row(table, query.column(0).toLongLong(), std::move(fields)));
    }
    if (query.failed()) {
        rows.clear();
        if (error)
            *error = query.error();
        return false;
    }
    return true;
}

} // namespace quilora::productdb
