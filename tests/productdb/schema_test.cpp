#include "MemoryDatabase.h"

#include "productdb/Schema.h"
#include "productdb/TableLayout.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace quilora::productdb {
namespace {

using testing::MemoryDatabase;

struct CreatedColumn {
    QString name;
    QString type;
    bool primaryKey = false;
};

QList<CreatedColumn> createdColumns(QSqlDatabase &db, const QString &table)
{
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)));
    QList<CreatedColumn> columns;
    while (query.next())
        columns.append(
            {query.value(1).toString(), query.value(2).toString(), query.value(5).toInt() == 1});
    return columns;
}

QStringList indexedColumns(QSqlDatabase &db, const QString &table)
{
    QStringList columns;
    QSqlQuery indexes(db);
    EXPECT_TRUE(indexes.exec(QStringLiteral("PRAGMA index_list(\"%1\")").arg(table)));
    while (indexes.next()) {
        QSqlQuery info(db);
        EXPECT_TRUE(info.exec(
            QStringLiteral("PRAGMA index_info(\"%1\")").arg(indexes.value(1).toString())));
        while (info.next())
            columns.append(info.value(2).toString());
    }
    return columns;
}

TEST(Schema, CreatesEveryTableWithTheHiddenKeyFirstAndTheListedColumnsInOrder)
{
    MemoryDatabase fixture;
    EXPECT_EQ(fixture.db().tables().size(), 17);
    for (const TableLayout &table : tableLayouts()) {
        const QString name = QString::fromUtf8(table.name.data(), table.name.size());
        const QList<CreatedColumn> columns = createdColumns(fixture.db(), name);
        ASSERT_EQ(columns.size(), static_cast<qsizetype>(table.columns.size()) + 1)
            << name.toStdString();
        EXPECT_EQ(columns[0].name, QStringLiteral("Satz"));
        EXPECT_EQ(columns[0].type, QStringLiteral("INTEGER"));
        EXPECT_TRUE(columns[0].primaryKey);
        for (std::size_t i = 0; i < table.columns.size(); ++i)
            EXPECT_EQ(columns[i + 1].name.toStdString(), table.columns[i].name);
    }
}

// Positions and types the windows and the update program address, checked on the tables as
// created.
TEST(Schema, ColumnsStandAtTheirPositionsWithTheirTypes)
{
    struct Case {
        const char *table;
        int position;
        const char *column;
        const char *type;
    };
    const Case cases[] = {
        {"Sprache_Produkt", 0, "Material", "TEXT"},
        {"Sprache_Produktkatalog", 1, "Katalog_ID", "INTEGER"},
        {"Sprache_Medien", 3, "Infotext", "TEXT"},
        {"Sprache_Medien", 4, "Kennung", "INTEGER"},
        {"Sprache_WB", 5, "Auswahl", "INTEGER"},
        {"Dicken", 0, "Dicke", "REAL"},
        {"Zuordung_Produkt_Katalog", 0, "Katalog_ID", "INTEGER"},
        {"Zuordung_Produkt_Katalog", 1, "Produkt_ID", "INTEGER"},
        {"Produktwerte", 1, "Funktion", "INTEGER"},
        {"Produktwerte", 10, "K9", "REAL"},
        {"Produktwerte", 14, "maxtempinnen", "REAL"},
        {"Produktwerte", 16, "Hersteller", "INTEGER"},
        {"Produktwerte", 25, "Wltf1", "REAL"},
        {"Produktwerte", 36, "Memo6", "TEXT"},
        {"Produktwerte", 43, "Direkteingabe", "INTEGER"},
        {"Medienwerte", 6, "Druck", "REAL"},
        {"Mantelwerte", 2, "Strahlungskoeffizient CH", "REAL"},
        {"Mantelwerte", 3, "Strahlungskoeffizient CV", "REAL"},
        {"Aussenklimawerte", 3, "relFeuchte", "REAL"},
        {"WBwerte", 4, "bmp", "BLOB"},
    };
    MemoryDatabase fixture;
    for (const Case &c : cases) {
        const QList<CreatedColumn> columns =
            createdColumns(fixture.db(), QString::fromLatin1(c.table));
        ASSERT_GT(columns.size(), c.position + 1) << c.table;
        EXPECT_EQ(columns[c.position + 1].name, QString::fromLatin1(c.column)) << c.table;
        EXPECT_EQ(columns[c.position + 1].type, QString::fromLatin1(c.type)) << c.column;
        EXPECT_EQ(tableLayout(c.table).position(c.column), c.position) << c.column;
    }
    EXPECT_EQ(createdColumns(fixture.db(), QStringLiteral("Produktwerte")).size(), 45);
}

TEST(Schema, IndexesTheIdColumns)
{
    MemoryDatabase fixture;
    EXPECT_EQ(indexedColumns(fixture.db(), QStringLiteral("Zuordung_Produkt_Katalog")),
              (QStringList{QStringLiteral("Katalog_ID"), QStringLiteral("Produkt_ID")}));
    EXPECT_EQ(indexedColumns(fixture.db(), QStringLiteral("Produktwerte")),
              QStringList{QStringLiteral("Produkt_ID")});
    EXPECT_EQ(indexedColumns(fixture.db(), QStringLiteral("Sprache_WBkatalog")),
              QStringList{QStringLiteral("Katalog_ID")});
}

TEST(Schema, RowsEqualInEveryListedColumnStayApart)
{
    MemoryDatabase fixture;
    fixture.exec(QStringLiteral("INSERT INTO Dicken (Dicke, Produkt_ID) VALUES (20, 5)"));
    fixture.exec(QStringLiteral("INSERT INTO Dicken (Dicke, Produkt_ID) VALUES (20, 5)"));
    fixture.exec(QStringLiteral("DELETE FROM Dicken WHERE Satz = 1"));
    QSqlQuery count(fixture.db());
    ASSERT_TRUE(count.exec(QStringLiteral("SELECT COUNT(*) FROM Dicken")) && count.next());
    EXPECT_EQ(count.value(0).toInt(), 1);
}

TEST(Schema, FailsAsAWholeOnADatabaseThatAlreadyHasATable)
{
    MemoryDatabase fixture;
    fixture.exec(QStringLiteral("DROP TABLE WBwerte"));
    fixture.exec(QStringLiteral("DROP TABLE Dicken"));
    fixture.exec(QStringLiteral("DROP TABLE Sprache_Produkt"));
    QString error;
    EXPECT_FALSE(createSchema(fixture.db(), &error));
    EXPECT_FALSE(error.isEmpty());
    // Nothing of the failed attempt is left: the three dropped tables are still missing.
    EXPECT_EQ(missingSchemaParts(fixture.db()),
              (QStringList{QStringLiteral("Sprache_Produkt"), QStringLiteral("Dicken"),
                           QStringLiteral("WBwerte")}));
}

TEST(Schema, CheckReportsMissingTablesAndColumns)
{
    MemoryDatabase fixture;
    EXPECT_TRUE(missingSchemaParts(fixture.db()).isEmpty());
    fixture.exec(
        QStringLiteral("ALTER TABLE Mantelwerte DROP COLUMN \"Strahlungskoeffizient CV\""));
    fixture.exec(QStringLiteral("ALTER TABLE Produktwerte DROP COLUMN Direkteingabe"));
    fixture.exec(QStringLiteral("DROP TABLE Sprache_Aussenklima"));
    EXPECT_EQ(missingSchemaParts(fixture.db()),
              (QStringList{QStringLiteral("Mantelwerte.Strahlungskoeffizient CV"),
                           QStringLiteral("Produktwerte.Direkteingabe"),
                           QStringLiteral("Sprache_Aussenklima")}));
}

} // namespace
} // namespace quilora::productdb
