#include "RowWrites.h"

#include "SqlNames.h"
#include "Transaction.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <optional>

namespace quilora::productdb {

namespace {

std::optional<double> finiteNumber(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// The value as its column stores it; nothing when it does not fit the column.
std::optional<QVariant> storedValue(ColumnType type, const QVariant &value)
{
    if (value.isNull())
        return QVariant();
    switch (type) {
    case ColumnType::Integer: {
        const std::optional<double> number = finiteNumber(value);
        if (!number || *number != std::nearbyint(*number) ||
            std::abs(*number) > std::numeric_limits<int>::max())
            return std::nullopt;
        return QVariant(static_cast<int>(*number));
    }
    case ColumnType::Number: {
        const std::optional<double> number = finiteNumber(value);
        return number ? std::optional<QVariant>(QVariant(*number)) : std::nullopt;
    }
    case ColumnType::Boolean:
        if (value.metaType().id() == QMetaType::Bool)
            return QVariant(value.toBool() ? 1 : 0);
        if (const std::optional<double> number = finiteNumber(value))
            return QVariant(*number != 0.0 ? 1 : 0);
        return std::nullopt;
    case ColumnType::Text:
        return QVariant(value.toString());
    case ColumnType::Binary:
        return QVariant(value.toByteArray());
    }
    return std::nullopt;
}

} // namespace

std::optional<QVariant> storedField(Transaction &transaction, const TableLayout &table,
                                    int position, const QVariant &value)
{
    std::optional<QVariant> stored = storedValue(table.columns[position].type, value);
    if (!stored)
        transaction.fail(QStringLiteral("%1 does not fit %2.%3")
                             .arg(value.toString(), nameText(table.name),
                                  nameText(table.columns[position].name)));
    return stored;
}

namespace {

// Column names and converted values, or a failed transaction.
bool prepareValues(Transaction &transaction, const TableLayout &table, const FieldValues &values,
                   QStringList &columns, QVariantList &bound)
{
    for (const auto &[column, value] : values) {
        const int position = table.position(column);
        if (position < 0) {
            transaction.fail(
                QStringLiteral("%1 has no column %2").arg(nameText(table.name), nameText(column)));
            return false;
        }
        const std::optional<QVariant> stored = storedField(transaction, table, position, value);
        if (!stored)
            return false;
        columns.append(quotedName(column));
        bound.append(*stored);
    }
    return true;
}

} // namespace

void insertRow(Transaction &transaction, const TableLayout &table, const FieldValues &values)
{
    QStringList columns;
    QVariantList bound;
    if (!prepareValues(transaction, table, values, columns, bound))
        return;
    if (columns.isEmpty()) {
        transaction.exec(
            QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedName(table.name)));
        return;
    }
    const QStringList placeholders(columns.size(), QStringLiteral("?"));
    transaction.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(quotedName(table.name), columns.join(QStringLiteral(", ")),
                              placeholders.join(QStringLiteral(", "))),
                     bound);
}

int updateRows(Transaction &transaction, const TableLayout &table, const FieldValues &values,
               std::string_view keyColumn, const QVariant &key)
{
    QStringList columns;
    QVariantList bound;
    if (!prepareValues(transaction, table, values, columns, bound) || columns.isEmpty())
        return 0;
    for (QString &column : columns)
        column += QStringLiteral(" = ?");
    bound.append(key);
    if (!transaction.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                              .arg(quotedName(table.name), columns.join(QStringLiteral(", ")),
                                   quotedName(keyColumn)),
                          bound))
        return 0;
    return transaction.value(QStringLiteral("SELECT changes()")).toInt();
}

void deleteRows(Transaction &transaction, const TableLayout &table, std::string_view keyColumn,
                const QVariant &key)
{
    transaction.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                         .arg(quotedName(table.name), quotedName(keyColumn)),
                     {key});
}

} // namespace quilora::productdb
