#include "BulkCopy.h"

#include "productdb/SqlNames.h"
#include "productdb/SqliteStatement.h"
#include "productdb/Transaction.h"

#include <QSqlQuery>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace quilora::dbupdate {

namespace {

using namespace productdb;

const QString sourceSchema = QStringLiteral("transfer_source");
constexpr const char *textFunction = "transfer_carried_text";
constexpr const char *planFunction = "transfer_planned";
constexpr const char *plainFunction = "transfer_plain";

void refuse(sqlite3_context *context)
{
    sqlite3_result_error(context, "a field only the row-by-row transfer carries", -1);
}

// A text as the row-by-row way carries it: read as UTF-16 and bound as UTF-16, which turns
// bytes that are no UTF-8 into what SQLite reads them as. An empty field stays empty;
// anything else in a text column is refused.
void carryText(sqlite3_context *context, int, sqlite3_value **arguments)
{
    sqlite3_value *value = arguments[0];
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        sqlite3_result_null(context);
        break;
    case SQLITE_TEXT: {
        const void *text = sqlite3_value_text16(value);
        sqlite3_result_text16(context, text, sqlite3_value_bytes16(value), SQLITE_TRANSIENT);
        break;
    }
    default:
        refuse(context);
        break;
    }
}

// For an old row's key, its place among the rows written and its new id in one number
// (place * 2^32 + id, which sorts as the places do); nothing for a row not written.
void planned(sqlite3_context *context, int, sqlite3_value **arguments)
{
    const auto &rows =
        *static_cast<const std::vector<TableCopy::Planned> *>(sqlite3_user_data(context));
    const qint64 satz = sqlite3_value_int64(arguments[0]);
    const auto row = std::lower_bound(
        rows.begin(), rows.end(), satz,
        [](const TableCopy::Planned &planned, qint64 key) { return planned.oldSatz < key; });
    if (row == rows.end() || row->oldSatz != satz ||
        sqlite3_value_type(arguments[0]) != SQLITE_INTEGER)
        sqlite3_result_null(context);
    else
        sqlite3_result_int64(context, (row->place << 32) | row->newId);
}

// Whether the field's cast (see carriedPlainly()) gives what insertCarried() gives it: an
// empty field, a whole number within an int column's range past its lowest value, a finite
// number, a boolean stored as 0 or 1, a text, a non-empty blob.
bool storedPlainly(ColumnType type, sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return true;
    case SQLITE_INTEGER: {
        const qint64 integer = sqlite3_value_int64(value);
        switch (type) {
        case ColumnType::Integer:
            return integer > std::numeric_limits<int>::min() &&
                   integer <= std::numeric_limits<int>::max();
        case ColumnType::Number:
            return true;
        case ColumnType::Boolean:
            return integer == 0 || integer == 1;
        case ColumnType::Text:
        case ColumnType::Binary:
            return false;
        }
        return false;
    }
    case SQLITE_FLOAT:
        return type == ColumnType::Number && std::isfinite(sqlite3_value_double(value));
    case SQLITE_TEXT:
        return type == ColumnType::Text;
    default:
        return type == ColumnType::Binary && sqlite3_value_bytes(value) > 0;
    }
}

// Its first argument when every further argument, a field of the types the function holds,
// is stored plainly; else it fails the statement.
void plainRow(sqlite3_context *context, int count, sqlite3_value **arguments)
{
    const auto &types = *static_cast<const std::vector<ColumnType> *>(sqlite3_user_data(context));
    for (int field = 1; field < count; ++field) {
        if (!storedPlainly(types[static_cast<std::size_t>(field - 1)], arguments[field])) {
            refuse(context);
            return;
        }
    }
    sqlite3_result_value(context, arguments[0]);
}

void setFunction(sqlite3 *connection, const char *name, int arguments,
                 void (*function)(sqlite3_context *, int, sqlite3_value **), void *data = nullptr)
{
    sqlite3_create_function_v2(connection, name, arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                               data, function, nullptr, nullptr, nullptr);
}

// The plan of one copy and the types of the fields it checks, known to SQL for as long as
// the copy takes.
class CopyFunctions {
public:
    CopyFunctions(QSqlDatabase &db, const std::vector<TableCopy::Planned> &rows,
                  const std::vector<ColumnType> &checked)
        : connection_(sqliteConnection(db))
    {
        setFunction(connection_, planFunction, 1, planned,
                    const_cast<std::vector<TableCopy::Planned> *>(&rows));
        setFunction(connection_, plainFunction, -1, plainRow,
                    const_cast<std::vector<ColumnType> *>(&checked));
    }
    ~CopyFunctions()
    {
        setFunction(connection_, planFunction, 1, nullptr);
        setFunction(connection_, plainFunction, -1, nullptr);
    }
    CopyFunctions(const CopyFunctions &) = delete;
    CopyFunctions &operator=(const CopyFunctions &) = delete;

private:
    sqlite3 *connection_;
};

// The field as the row-by-row way carries it, for a field stored plainly.
QString carriedPlainly(const Column &column)
{
    const QString field = quotedName(column.name);
    switch (column.type) {
    case ColumnType::Integer:
    case ColumnType::Boolean:
        return QStringLiteral("CAST(%1 AS INTEGER)").arg(field);
    case ColumnType::Number:
        return QStringLiteral("CAST(%1 AS REAL)").arg(field);
    case ColumnType::Binary:
        return field;
    case ColumnType::Text:
        return QStringLiteral("%1(%2)").arg(QLatin1String(textFunction), field);
    }
    return field;
}

} // namespace

BulkSource::BulkSource(QSqlDatabase &oldDb, QSqlDatabase &newDb) : newDb_(newDb)
{
    sqlite3 *oldConnection = sqliteConnection(oldDb);
    sqlite3 *newConnection = sqliteConnection(newDb);
    // Rows the old connection has not committed would be missing from the file.
    if (!oldConnection || !newConnection || !sqlite3_get_autocommit(oldConnection) ||
        !sqlite3_get_autocommit(newConnection))
        return;
    const char *file = sqlite3_db_filename(oldConnection, "main");
    if (!file || !*file)
        return;
    QSqlQuery attach(newDb);
    attach.prepare(QStringLiteral("ATTACH DATABASE ? AS ") + sourceSchema);
    attach.addBindValue(QString::fromUtf8(file));
    attached_ = attach.exec();
    if (attached_)
        setFunction(newConnection, textFunction, 1, carryText);
}

BulkSource::~BulkSource()
{
    if (!attached_)
        return;
    setFunction(sqliteConnection(newDb_), textFunction, 1, nullptr);
    QSqlQuery(newDb_).exec(QStringLiteral("DETACH DATABASE ") + sourceSchema);
}

TableCopy::TableCopy(const TableLayout &table, std::string_view idColumn,
                     std::span<const ColumnValue> constants)
    : table_(table), idColumn_(idColumn), constants_(constants.begin(), constants.end())
{
}

void TableCopy::add(qint64 oldSatz, int newId)
{
    planned_.push_back({oldSatz, static_cast<qint64>(planned_.size()), newId});
}

void TableCopy::write(Transaction &transaction)
{
    std::vector<Planned> planned = std::exchange(planned_, {});
    if (planned.empty() || !transaction.ok())
        return;
    const QString table = quotedName(table_.name);
    // Inserted one by one, the rows would take the keys after the largest one there.
    const QVariant largest =
        transaction.value(QStringLiteral("SELECT coalesce(max(%1), 0) FROM main.%2")
                              .arg(quotedName(surrogateKey), table));
    if (!transaction.ok())
        return;
    if (largest.toLongLong() > std::numeric_limits<qint64>::max() - qint64(planned.size())) {
        transaction.fail(QStringLiteral("no free keys in ") + nameText(table_.name));
        return;
    }
    std::sort(planned.begin(), planned.end(),
              [](const Planned &a, const Planned &b) { return a.oldSatz < b.oldSatz; });
    QStringList columns{quotedName(surrogateKey)};
    QStringList fields;
    QStringList checkedFields{QStringLiteral("planned")};
    std::vector<ColumnType> checkedTypes;
    for (const Column &column : table_.columns) {
        columns.append(quotedName(column.name));
        const auto constant = std::find_if(constants_.begin(), constants_.end(),
                                           [&](const auto &c) { return c.first == column.name; });
        if (column.name == idColumn_) {
            fields.append(QStringLiteral("planned & 4294967295"));
        } else if (constant != constants_.end()) {
            fields.append(QString::number(constant->second));
        } else {
            fields.append(carriedPlainly(column));
            checkedFields.append(quotedName(column.name));
            checkedTypes.push_back(column.type);
        }
    }
    const CopyFunctions functions(transaction.database(), planned, checkedTypes);
    // A row with a field not stored plainly fails the statement through its key.
    fields.prepend(
        QStringLiteral("? + (%1(%2) >> 32) + 1")
            .arg(QLatin1String(plainFunction), checkedFields.join(QStringLiteral(", "))));
    // One pass over the old table in its own order; the rows then go in sorted as planned.
    transaction.exec(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM"
                                    " (SELECT %4(%5) AS planned, * FROM %6.%1)"
                                    " WHERE planned IS NOT NULL ORDER BY planned")
                         .arg(table, columns.join(QStringLiteral(", ")),
                              fields.join(QStringLiteral(", ")), QLatin1String(planFunction),
                              quotedName(surrogateKey), sourceSchema),
                     {largest.toLongLong()});
}

} // namespace quilora::dbupdate
