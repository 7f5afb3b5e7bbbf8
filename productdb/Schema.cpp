#include "Schema.h"

#include "SqlNames.h"
#include "TableLayout.h"
#include "Transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace quilora::productdb {

namespace {

QString sqlType(ColumnType type)
{
    switch (type) {
    case ColumnType::Integer:
    case ColumnType::Boolean:
        return QStringLiteral("INTEGER");
    case ColumnType::Number:
        return QStringLiteral("REAL");
    case ColumnType::Text:
        return QStringLiteral("TEXT");
    case ColumnType::Binary:
        return QStringLiteral("BLOB");
    }
    return {};
}

QString createTableStatement(const TableLayout &table)
{
    QStringList columns{quotedName(surrogateKey) + QStringLiteral(" INTEGER PRIMARY KEY")};
    for (const Column &column : table.columns)
        columns.append(quotedName(column.name) + QLatin1Char(' ') + sqlType(column.type));
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(quotedName(table.name), columns.join(QStringLiteral(", ")));
}

QStringList createIndexStatements(const TableLayout &table)
{
    QStringList statements;
    for (std::string_view key : {produktIdColumn, katalogIdColumn}) {
        if (!table.has(key))
            continue;
        const QString index = nameText(table.name) + QLatin1Char('_') + nameText(key);
        statements.append(
            QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                .arg(quotedName(index.toStdString()), quotedName(table.name), quotedName(key)));
    }
    return statements;
}

} // namespace

bool createSchema(QSqlDatabase &db, QString *error)
{
    Transaction transaction(db);
    QStringList statements;
    for (const TableLayout &table : tableLayouts()) {
        statements.append(createTableStatement(table));
        statements.append(createIndexStatements(table));
    }
    for (const QString &statement : statements) {
        if (!transaction.exec(statement))
            break;
    }
    return transaction.commit(error);
}

QStringList missingSchemaParts(const QSqlDatabase &db)
{
    QStringList missing;
    const QStringList present = db.tables();
    for (const TableLayout &table : tableLayouts()) {
        const QString name = nameText(table.name);
        if (!present.contains(name)) {
            missing.append(name);
            continue;
        }
        const QSqlRecord record = db.record(name);
        if (!record.contains(nameText(surrogateKey)))
            missing.append(name + QLatin1Char('.') + nameText(surrogateKey));
        for (const Column &column : table.columns) {
            if (!record.contains(nameText(column.name)))
                missing.append(name + QLatin1Char('.') + nameText(column.name));
        }
    }
    return missing;
}

} // namespace quilora::productdb
