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
    : transaction_(transaction), table_(table),
      statement_(transaction.database(), insertStatement(table))
{
    if (statement_.failed())
        transaction_.fail(statement_.error());
}

void RowInserter::insert(const QVariantList &values)
{
    for (int position = 0; position < values.size(); ++position) {
        if (!bind(position, values[position]))
            return;
    }
    insertBound();
}

bool RowInserter::bind(int position, const QVariant &value)
{
    if (!transaction_.ok())
        return false;
    const std::optional<QVariant> stored = storedField(transaction_, table_, position, value);
    if (!stored)
        return false;
    if (!statement_.bind(position + 1, *stored)) {
        transaction_.fail(statement_.error());
        return false;
    }
    return true;
}

void RowInserter::insertBound()
{
    if (!transaction_.ok())
        return;
    statement_.step();
    statement_.reset();
    if (statement_.failed())
        transaction_.fail(statement_.error());
}

} // namespace quilora::productdb
