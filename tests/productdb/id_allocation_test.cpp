#include "MemoryDatabase.h"

#include "productdb/NewRecords.h"
#include "productdb/ProductChanges.h"
#include "productdb/ProductLists.h"

#include <gtest/gtest.h>

namespace quilora::productdb {
namespace {

using testing::MemoryDatabase;

TEST(NewIds, AnEmptyDatabaseGivesTheFirstCatalogueAndRecordId1)
{
    MemoryDatabase fixture;
    const ChangeResult made =
        ProductChanges(fixture.db())
            .createUserCatalogue(Kind::Media, userRecord(Kind::Media, 1, "x"));
    ASSERT_TRUE(made.done()) << made.error.toStdString();
    EXPECT_EQ(made.katalogId, 1);
    EXPECT_EQ(made.produktId, 1);
}

TEST(NewIds, FollowTheLargestAssignmentOfAnyKind)
{
    MemoryDatabase fixture;
    // A medium 57 in catalogue 3 and a material 90 in catalogue 4.
    fixture.exec("INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (3, 57)");
    fixture.exec("INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (4, 90)");
    ProductChanges changes(fixture.db());
    for (Kind kind : allKinds) {
        const ChangeResult made = changes.addCatalogue(kind, {"c", 1, 1001});
        const ChangeResult entry = changes.addEntry(kind, made.katalogId, {{"e", 1, 1001}, {}});
        ASSERT_TRUE(entry.done()) << entry.error.toStdString();
        EXPECT_EQ(made.katalogId, 5 + static_cast<int>(kind));
        EXPECT_EQ(entry.produktId, 91 + static_cast<int>(kind));
    }
}

// An id is taken by every table that carries it, not by the assignment table alone: rows
// left without an assignment never share their id with a new record.
TEST(NewIds, CountEveryTableThatCarriesTheId)
{
    struct Case {
        const char *row;
        int nextKatalogId;
        int nextProduktId;
    };
    const Case cases[] = {
        {"INSERT INTO Sprache_Produktkatalog (Katalog_ID, Sprache_ID, Kennung) VALUES (40, 1, "
         "1001)",
         41, 1},
        {"INSERT INTO Sprache_WBkatalog (Katalog_ID, Sprache_ID, Kennung) VALUES (12, 2, 5)", 13,
         1},
        {"INSERT INTO Sprache_Mantel (Produkt_ID, Sprache_ID, Kennung) VALUES (300, 1, 1001)", 1,
         301},
        {"INSERT INTO Produktwerte (Produkt_ID) VALUES (812)", 1, 813},
        {"INSERT INTO WBwerte (Produkt_ID) VALUES (77)", 1, 78},
        {"INSERT INTO Dicken (Dicke, Produkt_ID) VALUES (20, 130)", 1, 131},
        {"INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (-4, -9)", 1, 1},
    };
    for (const Case &c : cases) {
        MemoryDatabase fixture;
        fixture.exec(QString::fromLatin1(c.row));
        const ChangeResult made =
            ProductChanges(fixture.db())
                .createUserCatalogue(Kind::Climates, userRecord(Kind::Climates, 1, "x"));
        ASSERT_TRUE(made.done()) << c.row;
        EXPECT_EQ(made.katalogId, c.nextKatalogId) << c.row;
        EXPECT_EQ(made.produktId, c.nextProduktId) << c.row;
    }
}

TEST(NewIds, AnEmptiedCatalogueDoesNotLendItsIdToTheNextOne)
{
    MemoryDatabase fixture;
    ProductChanges changes(fixture.db());
    ProductLists lists(fixture.db());
    const ChangeResult first =
        changes.createUserCatalogue(Kind::Materials, userRecord(Kind::Materials, 1, "erste"));
    ASSERT_TRUE(first.done());
    ASSERT_TRUE(
        changes.deleteEntry(Kind::Materials, lists.entries(Kind::Materials, 1).at(0)).done());
    ASSERT_EQ(lists.catalogues(Kind::Materials, 1).size(), 1);

    const ChangeResult second =
        changes.createUserCatalogue(Kind::Materials, userRecord(Kind::Materials, 1, "zweite"));
    ASSERT_TRUE(second.done());
    EXPECT_EQ(second.katalogId, first.katalogId + 1);
    // The emptied catalogue stays empty; the new entry is the new catalogue's alone.
    EXPECT_TRUE(lists.catalogueEntries(Kind::Materials, first.katalogId, 1).isEmpty());
    ASSERT_EQ(lists.catalogueEntries(Kind::Materials, second.katalogId, 1).size(), 1);
}

// The update program copies a user catalogue whose entries all stay behind: it gets no
// assignment row, and the next catalogue copied still gets an id of its own.
TEST(NewIds, ACatalogueCopiedWithoutEntriesKeepsItsIdToItself)
{
    MemoryDatabase fixture;
    ProductChanges changes(fixture.db());
    const ChangeResult empty = changes.addCatalogue(Kind::Media, {"leer", 1, 1005});
    const ChangeResult next = changes.addCatalogue(Kind::Media, {"voll", 1, 1001});
    ASSERT_TRUE(empty.done() && next.done());
    EXPECT_EQ(empty.katalogId, 1);
    EXPECT_EQ(next.katalogId, 2);
}

} // namespace
} // namespace quilora::productdb
