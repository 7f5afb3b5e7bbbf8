#include "MemoryDatabase.h"

#include "productdb/Schema.h"
#include "productdb/TableLayout.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace quilora::productdb::testing {

MemoryDatabase::MemoryDatabase()
{
    QString error;
    EXPECT_TRUE(
        database_.open(QStringLiteral(":memory:"), ProductDatabase::OpenMode::Create, &error))
        << error.toStdString();
    EXPECT_TRUE(createSchema(database_.db(), &error)) << error.toStdString();
}

void MemoryDatabase::exec(const QString &sql)
{
    QSqlQuery query(db());
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": "
                                 << query.lastError().text().toStdString();
}

QStringList MemoryDatabase::column(const QString &sql)
{
    QStringList values;
    QSqlQuery query(db());
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": "
                                 << query.lastError().text().toStdString();
    while (query.next())
        values.append(query.value(0).toString());
    return values;
}

QStringList MemoryDatabase::contents()
{
    QStringList rows;
    for (const TableLayout &table : tableLayouts()) {
        const QString name = QString::fromUtf8(table.name.data(), table.name.size());
        QSqlQuery query(db());
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY Satz").arg(name)));
        while (query.next()) {
            QStringList fields{name};
            for (int i = 0; i < query.record().count(); ++i)
                fields.append(query.value(i).toString());
            rows.append(fields.join(QLatin1Char('|')));
        }
    }
    return rows;
}

} // namespace quilora::productdb::testing
