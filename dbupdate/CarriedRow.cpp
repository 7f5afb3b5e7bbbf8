#include "CarriedRow.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace quilora::dbupdate {

namespace {

using namespace productdb;

// A number an old database holds as text, with a decimal comma or point; nothing when the
// text is no number.
std::optional<double> numberInText(const QString &text)
{
    QString number = text.trimmed();
    if (!number.contains(QLatin1Char('.')))
        number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

bool isText(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QString;
}

// The field as its column carries it, read the way the driver gives it.
QVariant carried(const Row &row, int position)
{
    const QVariant &stored = row.value(position);
    if (stored.isNull())
        return {};
    const ColumnType type = row.table().columns[position].type;
    if (isText(stored) && (type == ColumnType::Integer || type == ColumnType::Number)) {
        const std::optional<double> number = numberInText(stored.toString());
        if (!number)
            return stored;
        // A whole-number column takes the nearest whole number, as a stored fraction reads.
        return type == ColumnType::Number ? QVariant(*number) : QVariant(std::nearbyint(*number));
    }
    switch (type) {
    case ColumnType::Integer:
        return row.integer(position);
    case ColumnType::Number:
        return row.number(position);
    case ColumnType::Boolean:
        return row.boolean(position);
    case ColumnType::Text:
        return row.text(position);
    case ColumnType::Binary:
        return row.bytes(position);
    }
    return {};
}

// Binds the field the way carried() and the inserter's conversion together bind it, for the
// fields an old database usually holds: a field stored as its column declares it. Nothing
// for any other field, which then takes the way through carried().
std::optional<bool> bindDirectly(SqliteStatement &statement, int parameter, ColumnType type,
                                 const StoredRows &rows, const StoredRows::Field &field)
{
    constexpr qint64 lowest = std::numeric_limits<int>::min();
    constexpr qint64 highest = std::numeric_limits<int>::max();
    switch (field.storage) {
    case StorageClass::Null:
        return statement.bindNull(parameter);
    case StorageClass::Integer:
        // The lowest int itself does not fit an int column as carried.
        if (type == ColumnType::Integer && field.integer > lowest)
            return statement.bindInteger(parameter, std::min(field.integer, highest));
        if (type == ColumnType::Number)
            return statement.bindReal(parameter, static_cast<double>(field.integer));
        if (type == ColumnType::Boolean)
            return statement.bindInteger(parameter, field.integer != 0 ? 1 : 0);
        return std::nullopt;
    case StorageClass::Real:
        if (type == ColumnType::Number && std::isfinite(field.real))
            return statement.bindReal(parameter, field.real);
        if (type == ColumnType::Boolean)
            return statement.bindInteger(parameter, field.real != 0.0 ? 1 : 0);
        return std::nullopt;
    case StorageClass::Text:
        if (type == ColumnType::Text)
            return statement.bindText(parameter, rows.text(field));
        return std::nullopt;
    case StorageClass::Blob:
        // An empty blob reads as no bytes, which binds as an empty field.
        if (type == ColumnType::Binary && field.size > 0)
            return statement.bindBytes(parameter, rows.bytes(field));
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

void insertCarried(RowInserter &to, const StoredRows &rows, qsizetype row,
                   std::initializer_list<std::pair<std::string_view, int>> replaced)
{
    const TableLayout &table = rows.table();
    const int count = static_cast<int>(table.columns.size());
    for (int position = 0; position < count; ++position) {
        const std::string_view column = table.columns[position].name;
        const auto replacement =
            std::find_if(replaced.begin(), replaced.end(),
                         [&](const auto &pair) { return pair.first == column; });
        const std::optional<bool> bound =
            replacement != replaced.end()
                ? to.bind(position, replacement->second)
                : bindDirectly(to.statement(), position + 1, table.columns[position].type, rows,
                               rows.field(row, position));
        const bool fits = bound ? *bound : to.bind(position, carried(rows.row(row), position));
        if (!fits)
            break;
    }
    to.insertBound();
}

} // namespace quilora::dbupdate
