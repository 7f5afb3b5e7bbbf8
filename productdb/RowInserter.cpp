#include "RowInserter.h"

#include "RowWrites.h"
#include "SqlNames.h"
#include "Transaction.h"

#include <QStringList>

#include <optional>

namespace quilora::productdb {

namespace {

QString insertStatement(const TableLayout &table)
{
    QStringList columns;
    for (const Column &column : table.columns)
        columns.append(quotedName(column.name));
    const QStringList placeholders(columns.size(), QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quotedName(table.name), columns.join(QStringLiteral(", ")),
             placeholders.join(QStringLiteral(", ")));
}

} // namespace

RowInserter::RowInserter(Transaction &transaction, const TableLayout &table)
    : transaction_(transaction), table_(table), query_(transaction.prepare(insertStatement(table)))
{
}

void RowInserter::insert(const QVariantList &values)
{
    if (!transaction_.ok())
        return;
    for (int position = 0; position < values.size(); ++position) {
        const std::optional<QVariant> stored =
            storedField(transaction_, table_, position, values[position]);
        if (!stored)
            return;
        query_.bindValue(position, *stored);
    }
    transaction_.run(query_);
}

} // namespace quilora::productdb
