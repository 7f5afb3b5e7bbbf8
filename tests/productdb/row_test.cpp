#include "MemoryDatabase.h"

#include "productdb/ProductLists.h"

#include <gtest/gtest.h>

namespace quilora::productdb {
namespace {

using testing::MemoryDatabase;

// The value row of record `produktId` after one insert into a fresh database.
std::optional<Row> storedValueRow(const char *insert, Kind kind, int produktId)
{
    MemoryDatabase fixture;
    fixture.exec(QString::fromUtf8(insert));
    return ProductLists(fixture.db()).valueRow(kind, produktId);
}

TEST(Row, EmptyFieldsReadAsZeroFalseAndEmptyText)
{
    const std::optional<Row> row =
        storedValueRow("INSERT INTO Produktwerte (Produkt_ID) VALUES (3)", Kind::Materials, 3);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->integer("Produkt_ID"), 3);
    EXPECT_EQ(row->integer("Funktion"), 0);
    EXPECT_EQ(row->number("maxtempinnen"), 0.0);
    EXPECT_EQ(row->number(14), 0.0); // maxtempinnen by its position
    EXPECT_FALSE(row->boolean("Hersteller"));
    EXPECT_FALSE(row->boolean(17));
    EXPECT_EQ(row->text("Memo1"), QString());
    EXPECT_EQ(row->text(36), QString());
    EXPECT_EQ(row->integer(43), 0);
}

TEST(Row, FieldsReadByNameAndByPositionAlike)
{
    const std::optional<Row> row = storedValueRow(
        "INSERT INTO Mantelwerte VALUES (NULL, 4, 0.9, 5.1, 4.2)", Kind::Claddings, 4);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->number("Strahlungskoeffizient CH"), 5.1);
    EXPECT_EQ(row->number(2), 5.1);
    EXPECT_EQ(row->number(3), row->number("Strahlungskoeffizient CV"));
    EXPECT_THROW(row->number(4), std::out_of_range);
    EXPECT_THROW(row->number("Strahlungskoeffizient"), std::out_of_range);
}

// A fraction read as an integer is rounded, a half to the even neighbour: a thickness of
// 12.5 reads as 12 and one of 13.5 as 14.
TEST(Row, FractionsReadAsIntegersRoundHalfToEven)
{
    MemoryDatabase fixture;
    fixture.exec("INSERT INTO Dicken (Dicke, Produkt_ID) VALUES (12.5, 1), (13.5, 1), (19.6, 1), "
                 "(-2.5, 1), (1e12, 1)");
    QList<int> read;
    for (const Row &row : ProductLists(fixture.db()).thicknesses(1))
        read.append(row.integer("Dicke"));
    EXPECT_EQ(read, (QList<int>{-2, 12, 14, 20, 2147483647}));
}

TEST(Row, BooleansAreNonZeroNumbers)
{
    const std::optional<Row> row =
        storedValueRow("INSERT INTO Produktwerte (Produkt_ID, Hersteller, Rohrgeometrie, "
                       "Wandgeometrie) VALUES (1, 1, 0, -1)",
                       Kind::Materials, 1);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->boolean("Hersteller"));
    EXPECT_FALSE(row->boolean("Rohrgeometrie"));
    EXPECT_TRUE(row->boolean("Wandgeometrie"));
}

} // namespace
} // namespace quilora::productdb
