#include "MemoryDatabase.h"

#include "productdb/Schema.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace quilora::productdb::testing {

namespace {

int nextFixture = 0;

} // namespace

MemoryDatabase::MemoryDatabase()
    : name_(QStringLiteral("fixture %1").arg(++nextFixture)),
      db_(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_))
{
    db_.setDatabaseName(QStringLiteral(":memory:"));
    EXPECT_TRUE(db_.open()) << db_.lastError().text().toStdString();
    QString error;
    EXPECT_TRUE(createSchema(db_, &error)) << error.toStdString();
}

MemoryDatabase::~MemoryDatabase()
{
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

void MemoryDatabase::exec(const QString &sql)
{
    QSqlQuery query(db_);
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": "
                                 << query.lastError().text().toStdString();
}

} // namespace quilora::productdb::testing
