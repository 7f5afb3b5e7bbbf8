#include "MemoryDatabase.h"

#include "productdb/NewRecords.h"
#include "productdb/ProductChanges.h"
#include "productdb/ProductLists.h"
#include "productdb/Transaction.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace quilora::productdb {
namespace {

using testing::MemoryDatabase;

QStringList names(const QList<Row> &rows)
{
    QStringList texts;
    for (const Row &row : rows)
        texts.append(row.text(0));
    return texts;
}

TEST(Lists, ShowOnlyTheRowsOfTheCurrentDataSet)
{
    MemoryDatabase fixture;
    fixture.exec("INSERT INTO Sprache_Medienkatalog VALUES (NULL, 'Flüssigkeiten', 2, 1, 5), "
                 "(NULL, 'Liquids', 2, 2, 5), (NULL, 'Gase', 3, 1, 5)");
    fixture.exec("INSERT INTO Sprache_Medien VALUES (NULL, 'Wasser', 10, 1, '', 5), "
                 "(NULL, 'Water', 10, 2, '', 5), (NULL, 'Luft', 11, 1, '', 5)");
    fixture.exec(
        "INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (2, 10), (3, 11)");
    ProductLists lists(fixture.db());

    EXPECT_EQ(names(lists.catalogues(Kind::Media, 1)),
              (QStringList{QStringLiteral("Flüssigkeiten"), QStringLiteral("Gase")}));
    EXPECT_EQ(names(lists.catalogues(Kind::Media, 2)), QStringList{QStringLiteral("Liquids")});
    EXPECT_EQ(names(lists.entries(Kind::Media, 2)), QStringList{QStringLiteral("Water")});
    EXPECT_EQ(names(lists.catalogueEntries(Kind::Media, 2, 1)),
              QStringList{QStringLiteral("Wasser")});
    EXPECT_EQ(names(lists.catalogueEntries(Kind::Media, 2, 2)),
              QStringList{QStringLiteral("Water")});
    EXPECT_TRUE(lists.catalogues(Kind::Media, 7).isEmpty());
    // Without a data set (the update program) every data set is listed.
    EXPECT_EQ(lists.catalogueEntries(Kind::Media, 2, std::nullopt).size(), 2);
    EXPECT_EQ(lists.catalogues(Kind::Media, std::nullopt).size(), 3);
    // The value rows are shared by every data set.
    fixture.exec("INSERT INTO Medienwerte (Produkt_ID, lambda) VALUES (10, 0.6)");
    EXPECT_EQ(lists.valueRow(Kind::Media, 10)->number("lambda"), 0.6);

    // Rows made now carry the data set they were made in.
    ProductChanges changes(fixture.db());
    const ChangeResult made = changes.createUserEntry(
        Kind::Media, lists.catalogues(Kind::Media, 2).at(0), userRecord(Kind::Media, 2, "Brine"));
    EXPECT_EQ(made.status, ChangeStatus::Protected); // Kennung 5: a factory catalogue
    fixture.exec("UPDATE Sprache_Medienkatalog SET Kennung = 1001");
    ASSERT_TRUE(changes
                    .createUserEntry(Kind::Media, lists.catalogues(Kind::Media, 2).at(0),
                                     userRecord(Kind::Media, 2, "Brine"))
                    .done());
    EXPECT_EQ(names(lists.catalogueEntries(Kind::Media, 2, 2)),
              (QStringList{QStringLiteral("Brine"), QStringLiteral("Water")}));
    EXPECT_EQ(names(lists.catalogueEntries(Kind::Media, 2, 1)),
              QStringList{QStringLiteral("Wasser")});
}

TEST(Lists, ACatalogueListsAllItsMembersBeyond2000)
{
    MemoryDatabase fixture;
    constexpr int members = 2600;
    {
        QSqlDatabase &db = fixture.db();
        Transaction transaction(db);
        for (int id = 1; id <= members; ++id) {
            transaction.exec(
                "INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (1, ?)",
                {id});
            for (int spracheId : {1, 2})
                transaction.exec(
                    "INSERT INTO Sprache_Produkt (Material, Produkt_ID, Sprache_ID, "
                    "Kennung) VALUES (?, ?, ?, 5)",
                    {QStringLiteral("M%1").arg(id, 5, 10, QLatin1Char('0')), id, spracheId});
        }
        // One more material in another catalogue, and member 7 assigned a second time.
        transaction.exec("INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (2, "
                         "9999), (1, 7)");
        transaction.exec("INSERT INTO Sprache_Produkt (Material, Produkt_ID, Sprache_ID, Kennung) "
                         "VALUES ('Fremd', 9999, 1, 5)");
        ASSERT_TRUE(transaction.commit());
    }
    ProductLists lists(fixture.db());
    const QList<Row> entries = lists.catalogueEntries(Kind::Materials, 1, 1);
    ASSERT_EQ(entries.size(), members);
    EXPECT_EQ(entries.first().text("Material"), QStringLiteral("M00001"));
    EXPECT_EQ(entries.last().text("Material"), QStringLiteral("M02600"));
    EXPECT_EQ(entries.last().integer("Produkt_ID"), members);
    // Membership in the assignment table's order, the second assignment included.
    const QList<int> ids = lists.catalogueMembers(1);
    ASSERT_EQ(ids.size(), members + 1);
    EXPECT_EQ(ids.first(), 1);
    EXPECT_EQ(ids.last(), 7);
}

TEST(Lists, SortNamesAsAPersonExpects)
{
    MemoryDatabase fixture;
    const QStringList stored = {"Birne",   "Zebra",  "Äpfel", "Eule",   "Bern",    "bär",
                                "Strauch", "Straße", "Apfel", "Éclair", "Strasse", "apfel"};
    for (const QString &name : stored)
        fixture.exec(
            QStringLiteral("INSERT INTO Sprache_Produktkatalog VALUES (NULL, '%1', 1, 1, 5)")
                .arg(name));
    EXPECT_EQ(names(ProductLists(fixture.db()).catalogues(Kind::Materials, 1)),
              (QStringList{"Apfel", "apfel", "Äpfel", "bär", "Bern", "Birne", "Éclair", "Eule",
                           "Strasse", "Straße", "Strauch", "Zebra"}));
}

TEST(Lists, SortByAnotherColumnOnRequest)
{
    MemoryDatabase fixture;
    fixture.exec(
        "INSERT INTO Sprache_WB VALUES (NULL, 'b', 3, 1, '', 5, 1), (NULL, 'a', 1, 1, '', 5, 1), "
        "(NULL, 'c', 2, 1, '', 5, 0)");
    fixture.exec("INSERT INTO Dicken (Dicke, Produkt_ID) VALUES (100, 4), (9.5, 4), (20, 4)");
    ProductLists lists(fixture.db());
    EXPECT_EQ(names(lists.entries(Kind::ThermalBridges, 1, "Produkt_ID")),
              (QStringList{"a", "c", "b"}));
    // Equal values keep the order the rows were stored in.
    EXPECT_EQ(names(lists.entries(Kind::ThermalBridges, 1, "Auswahl")),
              (QStringList{"c", "b", "a"}));
    QStringList dicken;
    for (const Row &row : lists.thicknesses(4))
        dicken.append(QString::number(row.number("Dicke")));
    EXPECT_EQ(dicken, (QStringList{"9.5", "20", "100"}));
    EXPECT_THROW(lists.entries(Kind::ThermalBridges, 1, "Farbe"), std::out_of_range);
}

TEST(Lists, AFailedReadSaysSoAndListsNothing)
{
    MemoryDatabase fixture;
    fixture.exec("INSERT INTO Sprache_Medien VALUES (NULL, 'Wasser', 10, 1, '', 5)");
    ProductLists lists(fixture.db());
    ASSERT_EQ(lists.entries(Kind::Media, 1).size(), 1);
    EXPECT_TRUE(lists.lastError().isEmpty());
    fixture.exec("DROP TABLE Sprache_Medien");
    EXPECT_TRUE(lists.entries(Kind::Media, 1).isEmpty());
    EXPECT_FALSE(lists.lastError().isEmpty());
}

} // namespace
} // namespace quilora::productdb
