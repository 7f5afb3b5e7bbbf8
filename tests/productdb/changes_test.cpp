#include "MemoryDatabase.h"

#include "productdb/NewRecords.h"
#include "productdb/ProductChanges.h"
#include "productdb/ProductLists.h"

#include <gtest/gtest.h>

namespace quilora::productdb {
namespace {

using testing::MemoryDatabase;

// A material catalogue 7 in data set 1 with Kennung `catalogueKennung`, holding material
// 20 (Kennung `materialKennung`) with a value row and two thicknesses, and a medium 30 in a
// media catalogue 8 that no change of the material may touch.
class Changes : public ::testing::Test {
protected:
    void addMaterial(int catalogueKennung, int materialKennung)
    {
        fixture.exec(
            QStringLiteral("INSERT INTO Sprache_Produktkatalog VALUES (NULL, 'Kat', 7, 1, %1)")
                .arg(catalogueKennung));
        fixture.exec(QStringLiteral("INSERT INTO Sprache_Produkt VALUES (NULL, 'Wolle', 20, 1, %1)")
                         .arg(materialKennung));
        fixture.exec(
            "INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (7, 20)");
        fixture.exec("INSERT INTO Produktwerte (Produkt_ID, Funktion, K1) VALUES (20, 0, 0.04)");
        fixture.exec("INSERT INTO Dicken (Dicke, Produkt_ID) VALUES (30, 20), (40, 20)");
        fixture.exec("INSERT INTO Sprache_Medienkatalog VALUES (NULL, 'Medien', 8, 1, 1001)");
        fixture.exec("INSERT INTO Sprache_Medien VALUES (NULL, 'Wasser', 30, 1, '', 1001)");
        fixture.exec(
            "INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (8, 30)");
        fixture.exec("INSERT INTO Medienwerte (Produkt_ID, Auswahl, lambda) VALUES (30, 0, 0.6)");
    }

    Row material() { return lists.entries(Kind::Materials, 1).at(0); }
    Row materialCatalogue() { return lists.catalogues(Kind::Materials, 1).at(0); }

    MemoryDatabase fixture;
    ProductLists lists{fixture.db()};
    ProductChanges changes{fixture.db()};
};

TEST_F(Changes, ANewMaterialCatalogueComesWithItsFirstEntryValueRowAndThickness)
{
    fixture.exec("INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (40, 5)");
    fixture.exec("INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (2, 812)");
    const ChangeResult made =
        changes.createUserCatalogue(Kind::Materials, userRecord(Kind::Materials, 3, "1. Eintrag"));
    ASSERT_TRUE(made.done()) << made.error.toStdString();
    EXPECT_EQ(made.katalogId, 41);
    EXPECT_EQ(made.produktId, 813);

    const QList<Row> catalogues = lists.catalogues(Kind::Materials, 3);
    ASSERT_EQ(catalogues.size(), 1);
    EXPECT_EQ(catalogues[0].text("Materialkatalog"), QString());
    EXPECT_EQ(catalogues[0].integer("Katalog_ID"), 41);
    EXPECT_EQ(catalogues[0].integer("Kennung"), 1001);
    const QList<Row> entries = lists.catalogueEntries(Kind::Materials, 41, 3);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].text(0), QStringLiteral("1. Eintrag"));
    EXPECT_EQ(entries[0].integer(1), 813);
    EXPECT_EQ(entries[0].integer(2), 3);
    EXPECT_EQ(entries[0].integer(3), 1001);
    // An empty value row: only its Produkt_ID is set.
    const std::optional<Row> values = lists.valueRow(Kind::Materials, 813);
    ASSERT_TRUE(values);
    EXPECT_TRUE(values->value("Funktion").isNull());
    EXPECT_TRUE(values->value("maxtempinnen").isNull());
    const QList<Row> thicknesses = lists.thicknesses(813);
    ASSERT_EQ(thicknesses.size(), 1);
    EXPECT_EQ(thicknesses[0].number("Dicke"), 20.0);
}

TEST_F(Changes, NewRecordsOfTheOtherKindsStartWithTheirValuesAtZero)
{
    const ChangeResult medium =
        changes.createUserCatalogue(Kind::Media, userRecord(Kind::Media, 1, "neu", 1));
    const std::optional<Row> mediumValues = lists.valueRow(Kind::Media, medium.produktId);
    ASSERT_TRUE(mediumValues);
    EXPECT_EQ(mediumValues->integer("Auswahl"), 1);
    for (const char *column : {"Rohdichte", "Waermekapazitaet", "lambda", "Temperatur", "Druck"}) {
        EXPECT_FALSE(mediumValues->value(column).isNull()) << column;
        EXPECT_EQ(mediumValues->number(column), 0.0) << column;
    }
    const QByteArray template_ = QByteArray(100, 'p');
    const ChangeResult bridge = changes.createUserCatalogue(
        Kind::ThermalBridges, userRecord(Kind::ThermalBridges, 1, "WB", 1, template_));
    const std::optional<Row> bridgeValues = lists.valueRow(Kind::ThermalBridges, bridge.produktId);
    ASSERT_TRUE(bridgeValues);
    EXPECT_EQ(bridgeValues->bytes("bmp"), template_);
    EXPECT_EQ(bridgeValues->number("kWBAWB"), 0.0);
    // The name row carries a copy of the value row's Auswahl.
    EXPECT_EQ(lists.entries(Kind::ThermalBridges, 1).at(0).integer("Auswahl"), 1);
    EXPECT_TRUE(lists.thicknesses(bridge.produktId).isEmpty());
}

TEST_F(Changes, EntriesGoOnlyIntoTheUsersOwnCatalogues)
{
    for (int kennung : {500, 0, -1}) {
        MemoryDatabase other;
        other.exec(QStringLiteral("INSERT INTO Sprache_Mantelkatalog VALUES (NULL, 'K', 3, 1, %1)")
                       .arg(kennung));
        const QStringList before = other.contents();
        const Row catalogue = ProductLists(other.db()).catalogues(Kind::Claddings, 1).at(0);
        const ChangeResult result =
            ProductChanges(other.db())
                .createUserEntry(Kind::Claddings, catalogue, userRecord(Kind::Claddings, 1, "x"));
        EXPECT_EQ(result.status, ChangeStatus::Protected) << kennung;
        EXPECT_EQ(other.contents(), before) << kennung;
    }
    fixture.exec("INSERT INTO Sprache_Mantelkatalog VALUES (NULL, 'K', 3, 1, 1001)");
    // A catalogue row the user saw with another Kennung: the stored one counts.
    const ChangeResult added =
        changes.createUserEntry(Kind::Claddings, lists.catalogues(Kind::Claddings, 1).at(0),
                                userRecord(Kind::Claddings, 1, "x"));
    ASSERT_TRUE(added.done());
    EXPECT_EQ(added.katalogId, 3);
    EXPECT_EQ(lists.catalogueEntries(Kind::Claddings, 3, 1).at(0).integer("Kennung"), 1001);
}

TEST_F(Changes, DeletingAUserMaterialRemovesItsRowsFromEveryTableAndNothingElse)
{
    addMaterial(1001, 1001);
    fixture.exec("INSERT INTO Sprache_Produktkatalog VALUES (NULL, 'Zweiter', 9, 1, 1001)");
    fixture.exec("INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (9, 20)");
    fixture.exec("INSERT INTO Dicken (Dicke, Produkt_ID) VALUES (50, 20), (60, 20)");
    fixture.exec("INSERT INTO Sprache_Produkt VALUES (NULL, 'Wool', 20, 2, 1001)");

    const ChangeResult result = changes.deleteEntry(Kind::Materials, material());
    ASSERT_TRUE(result.done()) << result.error.toStdString();
    for (const char *table :
         {"Sprache_Produkt", "Zuordung_Produkt_Katalog", "Produktwerte", "Dicken"})
        EXPECT_TRUE(fixture
                        .column(QStringLiteral("SELECT Satz FROM %1 WHERE Produkt_ID = 20")
                                    .arg(QLatin1String(table)))
                        .isEmpty())
            << table;
    // The medium and both catalogues stay.
    EXPECT_EQ(fixture.column("SELECT Produkt_ID FROM Zuordung_Produkt_Katalog"), QStringList{"30"});
    EXPECT_EQ(fixture.column("SELECT Produkt_ID FROM Medienwerte"), QStringList{"30"});
    EXPECT_EQ(lists.catalogues(Kind::Materials, 1).size(), 2);
}

TEST_F(Changes, ADeleteThatFailsHalfWayLeavesEveryTableAsItWas)
{
    addMaterial(1001, 1001);
    // The thicknesses are deleted after the assignments and the value row.
    fixture.exec("CREATE TRIGGER locked BEFORE DELETE ON Dicken BEGIN SELECT RAISE(ABORT, 'Dicken "
                 "locked'); END");
    const QStringList before = fixture.contents();

    const ChangeResult result = changes.deleteEntry(Kind::Materials, material());
    EXPECT_EQ(result.status, ChangeStatus::Failed);
    EXPECT_TRUE(result.error.contains(QStringLiteral("Dicken locked")));
    EXPECT_EQ(fixture.contents(), before);
}

TEST_F(Changes, AnInsertThatFailsHalfWayLeavesNothingAndUsesNoId)
{
    fixture.exec(
        "CREATE TRIGGER full BEFORE INSERT ON Dicken BEGIN SELECT RAISE(ABORT, 'full'); END");
    const QStringList before = fixture.contents();
    const ChangeResult failed =
        changes.createUserCatalogue(Kind::Materials, userRecord(Kind::Materials, 1, "x"));
    EXPECT_EQ(failed.status, ChangeStatus::Failed);
    EXPECT_EQ(fixture.contents(), before);

    fixture.exec("DROP TRIGGER full");
    const ChangeResult made =
        changes.createUserCatalogue(Kind::Materials, userRecord(Kind::Materials, 1, "x"));
    ASSERT_TRUE(made.done());
    EXPECT_EQ(made.katalogId, 1);
    EXPECT_EQ(made.produktId, 1);
}

TEST_F(Changes, ACatalogueIsDeletedOnlyWhenItIsTheUsersAndHasNoMember)
{
    addMaterial(1001, 1001);
    EXPECT_EQ(changes.deleteCatalogue(Kind::Materials, materialCatalogue()).status,
              ChangeStatus::HasMembers);
    EXPECT_EQ(lists.catalogues(Kind::Materials, 1).size(), 1);
    ASSERT_TRUE(changes.deleteEntry(Kind::Materials, material()).done());
    ASSERT_TRUE(changes.deleteCatalogue(Kind::Materials, materialCatalogue()).done());
    EXPECT_TRUE(lists.catalogues(Kind::Materials, 1).isEmpty());

    fixture.exec("INSERT INTO Sprache_Mantelkatalog VALUES (NULL, 'Werk', 4, 1, 1000)");
    EXPECT_EQ(
        changes.deleteCatalogue(Kind::Claddings, lists.catalogues(Kind::Claddings, 1).at(0)).status,
        ChangeStatus::Protected);
}

// What each ownership class allows, tried on the stored rows.
TEST_F(Changes, TheKennungOfTheStoredRowDecides)
{
    struct Case {
        int kennung;
        bool deletable;
        bool renamable;
    };
    const Case cases[] = {
        {1001, true, true}, {4711, true, true}, {1000, false, false},
        {1, false, false},  {0, false, true},   {-5, false, false},
    };
    for (const Case &c : cases) {
        MemoryDatabase other;
        other.exec(
            QStringLiteral("INSERT INTO Sprache_Aussenklima VALUES (NULL, 'Ort', 6, 1, '', %1)")
                .arg(c.kennung));
        other.exec("INSERT INTO Aussenklimawerte (Produkt_ID, Temperatur) VALUES (6, -10)");
        ProductLists otherLists(other.db());
        ProductChanges otherChanges(other.db());
        const Row climate = otherLists.entries(Kind::Climates, 1).at(0);
        EXPECT_EQ(otherChanges.renameEntry(Kind::Climates, climate, 2, "Neu").done(), c.renamable)
            << c.kennung;
        EXPECT_EQ(otherChanges.writeValues(Kind::Climates, climate, {{"Temperatur", -12.0}}).done(),
                  c.deletable)
            << c.kennung;
        EXPECT_EQ(otherChanges.deleteEntry(Kind::Climates, climate).done(), c.deletable)
            << c.kennung;
    }
}

TEST_F(Changes, NamesAreNeverEditableInCatalogueZero)
{
    fixture.exec("INSERT INTO Sprache_Mantelkatalog VALUES (NULL, 'Null', 0, 1, 0)");
    fixture.exec("INSERT INTO Sprache_Mantel VALUES (NULL, 'Blech', 5, 1, '', 0)");
    const Row catalogue = lists.catalogues(Kind::Claddings, 1).at(0);
    const Row cladding = lists.entries(Kind::Claddings, 1).at(0);
    EXPECT_EQ(changes.renameCatalogue(Kind::Claddings, catalogue, "x").status,
              ChangeStatus::Protected);
    EXPECT_EQ(changes.renameEntry(Kind::Claddings, cladding, 0, "x").status,
              ChangeStatus::Protected);
    EXPECT_TRUE(changes.renameEntry(Kind::Claddings, cladding, 5, "Stahlblech").done());
    EXPECT_EQ(lists.entries(Kind::Claddings, 1).at(0).text(0), QStringLiteral("Stahlblech"));
}

TEST_F(Changes, WrittenValuesAreCheckedAgainstTheirColumns)
{
    addMaterial(1001, 1001);
    const QStringList before = fixture.contents();
    // A decimal comma is no number: nothing is stored rather than a 0.
    const ChangeResult comma = changes.writeValues(
        Kind::Materials, material(), {{"maxtempinnen", 250.0}, {"Wltf1", QStringLiteral("0,035")}});
    EXPECT_EQ(comma.status, ChangeStatus::Failed);
    EXPECT_EQ(changes.writeValues(Kind::Materials, material(), {{"K1", qQNaN()}}).status,
              ChangeStatus::Failed);
    EXPECT_EQ(changes.writeValues(Kind::Materials, material(), {{"Farbe", 1}}).status,
              ChangeStatus::Failed);
    EXPECT_EQ(changes.writeValues(Kind::Materials, material(), {{"Produkt_ID", 99}}).status,
              ChangeStatus::Failed);
    EXPECT_EQ(fixture.contents(), before);

    ASSERT_TRUE(changes
                    .writeValues(Kind::Materials, material(),
                                 {{"maxtempinnen", 250.0},
                                  {"Wltf1", QStringLiteral("0.035")},
                                  {"Rohrgeometrie", true},
                                  {"Memo1", QStringLiteral("Rohrschale")}})
                    .done());
    const std::optional<Row> values = lists.valueRow(Kind::Materials, 20);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->number("maxtempinnen"), 250.0);
    EXPECT_EQ(values->number("Wltf1"), 0.035);
    EXPECT_TRUE(values->boolean("Rohrgeometrie"));
    EXPECT_EQ(values->value("Rohrgeometrie").toInt(), 1);
    EXPECT_EQ(values->text("Memo1"), QStringLiteral("Rohrschale"));
    EXPECT_EQ(values->number("K1"), 0.04);
}

TEST_F(Changes, ARecordWithoutValueRowGetsOneWhenItsValuesAreStored)
{
    fixture.exec("INSERT INTO Sprache_WB VALUES (NULL, 'Flansch', 12, 1, '', 1001, 0)");
    const Row bridge = lists.entries(Kind::ThermalBridges, 1).at(0);
    ASSERT_TRUE(
        changes.writeValues(Kind::ThermalBridges, bridge, {{"Auswahl", 1}, {"kWBAWB", 0.35}})
            .done());
    const QList<Row> values = lists.valueRows(Kind::ThermalBridges, 12);
    ASSERT_EQ(values.size(), 1);
    EXPECT_EQ(values[0].integer("Auswahl"), 1);
    EXPECT_EQ(values[0].number("kWBAWB"), 0.35);
    EXPECT_EQ(lists.entries(Kind::ThermalBridges, 1).at(0).integer("Auswahl"), 1);
}

TEST_F(Changes, ThicknessesFollowTheirMaterialsOwnership)
{
    addMaterial(1001, 200);
    const QList<Row> factoryThicknesses = lists.thicknesses(20);
    EXPECT_EQ(changes.deleteThickness(material(), factoryThicknesses.at(0)).status,
              ChangeStatus::Protected);
    EXPECT_EQ(changes.insertThickness(material(), 80).status, ChangeStatus::Protected);
    EXPECT_EQ(lists.thicknesses(20).size(), 2);

    fixture.exec("UPDATE Sprache_Produkt SET Kennung = 1001");
    ASSERT_TRUE(changes.insertThickness(material(), 25).done());
    ASSERT_TRUE(changes.changeThickness(material(), lists.thicknesses(20).at(2), 100).done());
    QStringList dicken;
    for (const Row &row : lists.thicknesses(20))
        dicken.append(QString::number(row.number("Dicke")));
    EXPECT_EQ(dicken, (QStringList{"25", "30", "100"}));

    // A thickness of another material is not deleted through this one.
    fixture.exec("INSERT INTO Dicken (Dicke, Produkt_ID) VALUES (10, 21)");
    EXPECT_EQ(changes.deleteThickness(material(), lists.thicknesses(21).at(0)).status,
              ChangeStatus::Failed);
    EXPECT_EQ(lists.thicknesses(21).size(), 1);
}

TEST_F(Changes, ARowOfAnotherKindIsRefused)
{
    addMaterial(1001, 1001);
    const QStringList before = fixture.contents();
    EXPECT_EQ(changes.deleteEntry(Kind::Media, material()).status, ChangeStatus::Failed);
    EXPECT_EQ(fixture.contents(), before);
}

// The update program adds records as they were: Kennung and data set kept, every value row
// and thickness copied.
TEST_F(Changes, AddedRecordsKeepWhatTheyAreGiven)
{
    const ChangeResult catalogue = changes.addCatalogue(Kind::Media, {"Eigene", 4, 1005});
    NewRecord medium{{"Sole", 4, 1001, "Glykol 30 %"}, {}};
    medium.valueRows = {{{"Auswahl", 0}, {"lambda", 0.5}}, {{"Auswahl", 0}, {"lambda", 0.45}}};
    const ChangeResult entry = changes.addEntry(Kind::Media, catalogue.katalogId, medium);
    ASSERT_TRUE(entry.done());
    const Row copied = lists.catalogueEntries(Kind::Media, catalogue.katalogId, 4).at(0);
    EXPECT_EQ(copied.text("Infotext"), QStringLiteral("Glykol 30 %"));
    EXPECT_EQ(lists.catalogues(Kind::Media, 4).at(0).integer("Kennung"), 1005);
    const QList<Row> values = lists.valueRows(Kind::Media, entry.produktId);
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[1].number("lambda"), 0.45);

    NewRecord mediumWithThickness = medium;
    mediumWithThickness.thicknesses = {20};
    EXPECT_EQ(changes.addEntry(Kind::Media, catalogue.katalogId, mediumWithThickness).status,
              ChangeStatus::Failed);
}

} // namespace
} // namespace quilora::productdb
