#include "SqliteStatement.h"

#include <QByteArray>
#include <QSqlDriver>

#include <sqlite3.h>

namespace quilora::productdb {

namespace {

// Empty as the driver counts it: no value, or a null text or byte array.
bool isNullValue(const QVariant &value)
{
    if (value.isNull())
        return true;
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString().isNull();
    case QMetaType::QByteArray:
        return value.toByteArray().isNull();
    default:
        return false;
    }
}

} // namespace

sqlite3 *sqliteConnection(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

SqliteStatement::SqliteStatement(QSqlDatabase &db, const QString &sql)
{
    sqlite3 *connection = sqliteConnection(db);
    if (!connection) {
        error_ = QStringLiteral("not an SQLite connection");
        return;
    }
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(connection, text.constData(), static_cast<int>(text.size()), &statement_,
                           nullptr) != SQLITE_OK)
        error_ = QString::fromUtf8(sqlite3_errmsg(connection));
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(statement_);
}

bool SqliteStatement::bind(int position, const QVariant &value)
{
    if (!statement_)
        return false;
    int status = SQLITE_OK;
    if (isNullValue(value)) {
        status = sqlite3_bind_null(statement_, position);
    } else {
        switch (value.metaType().id()) {
        case QMetaType::Bool:
        case QMetaType::Int:
            status = sqlite3_bind_int(statement_, position, value.toInt());
            break;
        case QMetaType::UInt:
        case QMetaType::LongLong:
            status = sqlite3_bind_int64(statement_, position, value.toLongLong());
            break;
        case QMetaType::Double:
            status = sqlite3_bind_double(statement_, position, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            status = sqlite3_bind_blob(statement_, position, bytes.constData(),
                                       static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QString text = value.toString();
            status = sqlite3_bind_text16(statement_, position, text.utf16(),
                                         static_cast<int>(text.size() * sizeof(char16_t)),
                                         SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (status != SQLITE_OK)
        takeError();
    return status == SQLITE_OK;
}

bool SqliteStatement::bindNull(int position)
{
    return checked(sqlite3_bind_null(statement_, position));
}

bool SqliteStatement::bindInteger(int position, qint64 value)
{
    return checked(sqlite3_bind_int64(statement_, position, value));
}

bool SqliteStatement::bindReal(int position, double value)
{
    return checked(sqlite3_bind_double(statement_, position, value));
}

bool SqliteStatement::bindText(int position, std::u16string_view text)
{
    // A null pointer would bind an empty field instead of an empty text.
    return checked(sqlite3_bind_text16(statement_, position, text.data() ? text.data() : u"",
                                       static_cast<int>(text.size() * sizeof(char16_t)),
                                       SQLITE_TRANSIENT));
}

bool SqliteStatement::bindBytes(int position, QByteArrayView bytes)
{
    return checked(sqlite3_bind_blob(statement_, position, bytes.data(),
                                     static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
}

bool SqliteStatement::step()
{
    if (!statement_ || failed())
        return false;
    const int status = sqlite3_step(statement_);
    if (status != SQLITE_ROW && status != SQLITE_DONE)
        takeError();
    return status == SQLITE_ROW;
}

QVariant SqliteStatement::column(int position) const
{
    switch (sqlite3_column_type(statement_, position)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(statement_, position)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement_, position));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QVariant(
            QByteArray(static_cast<const char *>(sqlite3_column_blob(statement_, position)),
                       sqlite3_column_bytes(statement_, position)));
    default:
        return QVariant(QString(
            static_cast<const QChar *>(sqlite3_column_text16(statement_, position)),
            sqlite3_column_bytes16(statement_, position) / static_cast<int>(sizeof(QChar))));
    }
}

StorageClass SqliteStatement::storageClass(int position) const
{
    switch (sqlite3_column_type(statement_, position)) {
    case SQLITE_INTEGER:
        return StorageClass::Integer;
    case SQLITE_FLOAT:
        return StorageClass::Real;
    case SQLITE_NULL:
        return StorageClass::Null;
    case SQLITE_BLOB:
        return StorageClass::Blob;
    default:
        return StorageClass::Text;
    }
}

qint64 SqliteStatement::integerColumn(int position) const
{
    return sqlite3_column_int64(statement_, position);
}

double SqliteStatement::realColumn(int position) const
{
    return sqlite3_column_double(statement_, position);
}

std::u16string_view SqliteStatement::textColumn(int position) const
{
    const auto *text = static_cast<const char16_t *>(sqlite3_column_text16(statement_, position));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes16(statement_, position));
    return text ? std::u16string_view(text, size / sizeof(char16_t)) : std::u16string_view();
}

QByteArrayView SqliteStatement::bytesColumn(int position) const
{
    const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement_, position));
    return QByteArrayView(bytes, sqlite3_column_bytes(statement_, position));
}

void SqliteStatement::reset()
{
    sqlite3_reset(statement_);
}

bool SqliteStatement::checked(int status)
{
    if (status != SQLITE_OK)
        takeError();
    return status == SQLITE_OK;
}

void SqliteStatement::takeError()
{
    error_ = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(statement_)));
}

} // namespace quilora::productdb
