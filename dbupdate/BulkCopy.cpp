#include "BulkCopy.h"

#include "CarriedRow.h"
#include "StoredRows.h"

#include "productdb/RowInserter.h"
#include "productdb/SqlNames.h"
#include "productdb/SqliteStatement.h"
#include "productdb/Transaction.h"

#include <QSqlQuery>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace quilora::dbupdate {

namespace {

using namespace productdb;

const QString sourceSchema = QStringLiteral("transfer_source");
// The page cache of the new database while it takes the records, which SQLite also gives
// each statement to sort in: large enough that neither spills into files before the commit.
constexpr int transferCacheKiB = 64 * 1024;
constexpr const char *planFunction = "transfer_planned";
constexpr const char *plainFunction = "transfer_plain";

constexpr const char *refusal = "a field only the row-by-row transfer carries";

void refuse(sqlite3_context *context)
{
    sqlite3_result_error(context, refusal, -1);
}

// Whether a text comes through SQLite's reading it as UTF-16 and writing it back as UTF-8,
// as the row-by-row way carries a text, byte for byte: well-formed UTF-8 without the
// characters SQLite reads as U+FFFD on the way (U+FFFE and U+FFFF).
bool keepsItsBytes(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || at + length > text.size())
            return false;
        char32_t code = lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ||
            code == 0xFFFE || code == 0xFFFF)
            return false;
        at += length;
    }
    return true;
}

// A stored number as the row-by-row way groups the rows under it (see OldUserRecords): a
// whole number, clamped into the range of an int; nothing for a fraction or an empty field.
std::optional<qint64> storedKey(sqlite3_value *value)
{
    constexpr qint64 lowest = std::numeric_limits<int>::min();
    constexpr qint64 highest = std::numeric_limits<int>::max();
    if (sqlite3_value_type(value) == SQLITE_INTEGER)
        return std::clamp(sqlite3_value_int64(value), lowest, highest);
    if (sqlite3_value_type(value) != SQLITE_FLOAT)
        return std::nullopt;
    const double number = sqlite3_value_double(value);
    if (number != std::nearbyint(number))
        return std::nullopt;
    return static_cast<qint64>(std::clamp(number, double(lowest), double(highest)));
}

// For an old row's key, the place of the key among the keys copied and its new id in one
// number (place * 2^32 + id, which sorts as the places do); nothing for a row not copied. A
// key kept as text or blob, which the row-by-row way reads through the driver, is left to it.
void planned(sqlite3_context *context, int, sqlite3_value **arguments)
{
    const int type = sqlite3_value_type(arguments[0]);
    if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
        refuse(context);
        return;
    }
    const auto &keys =
        *static_cast<const std::vector<TableCopy::Planned> *>(sqlite3_user_data(context));
    const std::optional<qint64> key = storedKey(arguments[0]);
    const auto planned = key ? std::lower_bound(keys.begin(), keys.end(), *key,
                                                [](const TableCopy::Planned &planned, qint64 key) {
                                                    return planned.oldKey < key;
                                                })
                             : keys.end();
    if (planned == keys.end() || planned->oldKey != *key)
        sqlite3_result_null(context);
    else
        sqlite3_result_int64(context, (planned->place << 32) | planned->newId);
}

// Whether the field's cast (see carriedPlainly()) gives what insertCarried() gives it: an
// empty field, a whole number within an int column's range past its lowest value, a finite
// number, a boolean stored as 0 or 1, a text that keeps its bytes, a non-empty blob.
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
        return type == ColumnType::Text &&
               keepsItsBytes(
                   std::string_view(reinterpret_cast<const char *>(sqlite3_value_text(value)),
                                    static_cast<std::size_t>(sqlite3_value_bytes(value))));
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
    case ColumnType::Text:
    case ColumnType::Binary:
        return field;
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
    if (!attached_)
        return;
    QSqlQuery cache(newDb);
    if (cache.exec(QStringLiteral("PRAGMA main.cache_size")) && cache.next())
        cacheSize_ = cache.value(0);
    cache.exec(QStringLiteral("PRAGMA main.cache_size = -%1").arg(transferCacheKiB));
}

QString BulkSource::schema()
{
    return sourceSchema;
}

BulkSource::~BulkSource()
{
    if (!attached_)
        return;
    if (cacheSize_.isValid())
        QSqlQuery(newDb_).exec(
            QStringLiteral("PRAGMA main.cache_size = %1").arg(cacheSize_.toLongLong()));
    QSqlQuery(newDb_).exec(QStringLiteral("DETACH DATABASE ") + sourceSchema);
}

TableCopy::TableCopy(const TableLayout &table, CopiedRows rows, std::string_view idColumn,
                     std::span<const ColumnValue> constants)
    : table_(table), rows_(std::move(rows)), idColumn_(idColumn),
      constants_(constants.begin(), constants.end())
{
}

void TableCopy::add(qint64 oldKey, int newId)
{
    planned_.push_back({oldKey, static_cast<qint64>(planned_.size()), newId});
}

void TableCopy::write(Transaction &transaction)
{
    std::vector<Planned> planned = std::exchange(planned_, {});
    if (planned.empty() || !transaction.ok())
        return;
    std::sort(planned.begin(), planned.end(),
              [](const Planned &a, const Planned &b) { return a.oldKey < b.oldKey; });
    QStringList columns;
    QStringList fields;
    qsizetype idField = -1;
    QStringList checkedFields{QStringLiteral("planned")};
    std::vector<ColumnType> checkedTypes;
    for (const Column &column : table_.columns) {
        columns.append(quotedName(column.name));
        const auto constant = std::find_if(constants_.begin(), constants_.end(),
                                           [&](const auto &c) { return c.first == column.name; });
        if (column.name == idColumn_) {
            idField = fields.size();
            fields.append(QString());
        } else if (constant != constants_.end()) {
            fields.append(QString::number(constant->second));
        } else {
            fields.append(carriedPlainly(column));
            checkedFields.append(quotedName(column.name));
            checkedTypes.push_back(column.type);
        }
    }
    // A row with a field not stored plainly fails the statement through its new id.
    fields[idField] =
        QStringLiteral("%1(%2) & 4294967295")
            .arg(QLatin1String(plainFunction), checkedFields.join(QStringLiteral(", ")));
    const QString condition =
        rows_.condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + rows_.condition;
    const QString order = rows_.order.isEmpty() ? QString() : QStringLiteral(", ") + rows_.order;
    const CopyFunctions functions(transaction.database(), planned, checkedTypes);
    // One pass over the old table in its own order; the rows then go in as planned, each
    // under the next Satz.
    const QString source = QStringLiteral("FROM (SELECT %1(%2) AS planned, * FROM %3.%4%5)"
                                          " WHERE planned IS NOT NULL ORDER BY planned%6")
                               .arg(QLatin1String(planFunction), quotedName(rows_.keyColumn),
                                    sourceSchema, quotedName(table_.name), condition, order);
    SqliteStatement insert(transaction.database(),
                           QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 ")
                                   .arg(quotedName(table_.name), columns.join(QStringLiteral(", ")),
                                        fields.join(QStringLiteral(", "))) +
                               source);
    insert.step();
    if (!insert.failed())
        return;
    if (insert.error() != QLatin1String(refusal)) {
        transaction.fail(insert.error());
        return;
    }
    // The refused statement has written nothing; the rows of this table go one by one.
    copyOneByOne(transaction, source);
}

void TableCopy::copyOneByOne(Transaction &transaction, const QString &source) const
{
    // The new id comes in place of the old one, as a whole number that is carried as it is.
    QStringList fields{quotedName(surrogateKey)};
    for (const Column &column : table_.columns)
        fields.append(column.name == idColumn_ ? QStringLiteral("planned & 4294967295")
                                               : quotedName(column.name));
    SqliteStatement query(transaction.database(),
                          QStringLiteral("SELECT %1 ").arg(fields.join(QStringLiteral(", "))) +
                              source);
    StoredRows rows(table_);
    if (!rows.read(query)) {
        transaction.fail(query.error());
        return;
    }
    RowInserter inserter(transaction, table_);
    for (qsizetype row = 0; row < rows.size() && transaction.ok(); ++row)
        insertCarried(inserter, rows, row, constants_);
}

void insertNumberRows(Transaction &transaction, const TableLayout &table,
                      std::span<const int> numbers)
{
    constexpr std::size_t rowsPerStatement = 500;
    const std::size_t width = table.columns.size();
    QStringList columns;
    for (const Column &column : table.columns)
        columns.append(quotedName(column.name));
    const QString row =
        QStringLiteral("(") +
        QStringList(qsizetype(width), QStringLiteral("?")).join(QStringLiteral(", ")) +
        QLatin1Char(')');
    const auto statement = [&](std::size_t rows) {
        return QStringLiteral("INSERT INTO main.%1 (%2) VALUES %3")
            .arg(quotedName(table.name), columns.join(QStringLiteral(", ")),
                 QStringList(qsizetype(rows), row).join(QStringLiteral(", ")));
    };
    std::optional<SqliteStatement> full;
    for (std::size_t first = 0; first < numbers.size() && transaction.ok();
         first += rowsPerStatement * width) {
        const std::span<const int> part = numbers.subspan(first).first(
            std::min(numbers.size() - first, rowsPerStatement * width));
        std::optional<SqliteStatement> last;
        SqliteStatement &insert =
            part.size() == rowsPerStatement * width
                ? (full ? *full : full.emplace(transaction.database(), statement(rowsPerStatement)))
                : last.emplace(transaction.database(), statement(part.size() / width));
        for (std::size_t i = 0; i < part.size(); ++i)
            insert.bindInteger(static_cast<int>(i + 1), part[i]);
        insert.step();
        insert.reset();
        if (insert.failed())
            transaction.fail(insert.error());
    }
}

} // namespace quilora::dbupdate
