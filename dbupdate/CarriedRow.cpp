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

// What a field stored as its column declares it becomes in the new database, decided from
// its storage alone: the same as carried() and the inserter's conversion together give it.
// Nothing for any other field (texts in number columns, numbers in text columns, an
// infinite number, the lowest int), which only the way through carried() carries.
struct DirectCarry {
    enum class As { Null, Integer, Real, StoredText, StoredBytes };
    As as;
    qint64 integer = 0;
    double real = 0.0;
};

std::optional<DirectCarry> directCarry(ColumnType type, StorageClass storage, qint64 integer,
                                       double real, qsizetype size)
{
    constexpr qint64 lowest = std::numeric_limits<int>::min();
    constexpr qint64 highest = std::numeric_limits<int>::max();
    using As = DirectCarry::As;
    switch (storage) {
    case StorageClass::Null:
        return DirectCarry{As::Null};
    case StorageClass::Integer:
        // The lowest int itself does not fit an int column as carried.
        if (type == ColumnType::Integer && integer > lowest)
            return DirectCarry{As::Integer, std::min(integer, highest)};
        if (type == ColumnType::Number)
            return DirectCarry{As::Real, 0, static_cast<double>(integer)};
        if (type == ColumnType::Boolean)
            return DirectCarry{As::Integer, integer != 0 ? 1 : 0};
        return std::nullopt;
    case StorageClass::Real:
        if (type == ColumnType::Number && std::isfinite(real))
            return DirectCarry{As::Real, 0, real};
        if (type == ColumnType::Boolean)
            return DirectCarry{As::Integer, real != 0.0 ? 1 : 0};
        return std::nullopt;
    case StorageClass::Text:
        if (type == ColumnType::Text)
            return DirectCarry{As::StoredText};
        return std::nullopt;
    case StorageClass::Blob:
        // An empty blob reads as no bytes, which binds as an empty field.
        if (type == ColumnType::Binary && size > 0)
            return DirectCarry{As::StoredBytes};
        return std::nullopt;
    }
    return std::nullopt;
}

// Binds what the field directly becomes; nothing when it takes the way through carried().
std::optional<bool> bindDirectly(SqliteStatement &statement, int parameter, ColumnType type,
                                 const StoredRows &rows, const StoredRows::Field &field)
{
    const std::optional<DirectCarry> carry =
        directCarry(type, field.storage, field.integer, field.real, field.size);
    if (!carry)
        return std::nullopt;
    switch (carry->as) {
    case DirectCarry::As::Null:
        return statement.bindNull(parameter);
    case DirectCarry::As::Integer:
        return statement.bindInteger(parameter, carry->integer);
    case DirectCarry::As::Real:
        return statement.bindReal(parameter, carry->real);
    case DirectCarry::As::StoredText:
        return statement.bindText(parameter, rows.text(field));
    case DirectCarry::As::StoredBytes:
        return statement.bindBytes(parameter, rows.bytes(field));
    }
    return std::nullopt;
}

} // namespace

void insertCarried(RowInserter &to, const StoredRows &rows, qsizetype row,
                   std::span<const ColumnValue> replaced)
{
    const TableLayout &table = rows.table();
    const int count = static_cast<int>(table.columns.size());
    for (int position = 0; position < count; ++position) {
        const auto column =
            std::find_if(replaced.begin(), replaced.end(), [&](const ColumnValue &value) {
                return value.first == table.columns[position].name;
            });
        const std::optional<bool> bound =
            column != replaced.end()
                ? to.bind(position, column->second)
                : bindDirectly(to.statement(), position + 1, table.columns[position].type, rows,
                               rows.field(row, position));
        const bool fits = bound ? *bound : to.bind(position, carried(rows.row(row), position));
        if (!fits)
            break;
    }
    to.insertBound();
}

} // namespace quilora::dbupdate
