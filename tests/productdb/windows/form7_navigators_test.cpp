#include "Form7Fixture.h"

#include "messages/CountryButtons.h"
#include "messages/TVersionSprache.h"
#include "productdb/BmpField.h"
#include "productdb/windows/CategoryNames.h"
#include "productdb/windows/NameDelegate.h"
#include "productdb/windows/WindowMessages.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QToolButton>

namespace quilora::productdb::testing {
namespace {

using Navigators = Form7Fixture;

enum class List { Catalogues, Entries, Thicknesses };

struct ListNames {
    const char *navigator;
    const char *grid;
};

ListNames namesOf(Kind kind, List list)
{
    const CategoryNames &names = categoryNames(kind);
    switch (list) {
    case List::Catalogues:
        return {names.catalogueNavigator, names.catalogueGrid};
    case List::Entries:
        return {names.entryNavigator, names.entryGrid};
    default:
        return {thicknessNavigator, thicknessGrid};
    }
}

// Who may do what: a catalogue 7 and its entry 20 (with a thickness for materials) both
// carry the Kennung of the case; deletes are confirmed with OK. The result is the boxes
// shown (refusals as warnings), whether the database changed and whether a name editor opened.
TEST(Form7Ownership, EachOperationIsAllowedOrRefusedWithItsMessage)
{
    using enum NavigatorButton;
    struct Case {
        List list;
        NavigatorButton button;
        Kind kind;
        int kennung;
        bool protection;
        std::vector<int> messages;
        bool changed;
        bool editing;
    };
    const Case cases[] = {
        // Catalogues: a new one is the user's; delete and edit need the user's own.
        {List::Catalogues, Insert, Kind::Materials, 500, false, {}, true, true},
        {List::Catalogues, Insert, Kind::Materials, 1001, true, {15}, false, false},
        {List::Catalogues, Insert, Kind::Media, 1001, true, {}, true, true},
        {List::Catalogues, Insert, Kind::ThermalBridges, 500, true, {}, true, true},
        {List::Catalogues, Delete, Kind::Claddings, 1001, false, {14, 16}, false, false},
        {List::Catalogues, Delete, Kind::Claddings, 1000, false, {13}, false, false},
        {List::Catalogues, Delete, Kind::Claddings, 0, false, {13}, false, false},
        {List::Catalogues, Delete, Kind::Claddings, -3, false, {13}, false, false},
        {List::Catalogues, Delete, Kind::Materials, 1001, true, {14, 16}, false, false},
        {List::Catalogues, Edit, Kind::Climates, 1001, false, {}, false, true},
        {List::Catalogues, Edit, Kind::Climates, 1000, false, {13}, false, false},
        {List::Catalogues, Edit, Kind::Climates, 0, false, {13}, false, false},
        {List::Catalogues, Edit, Kind::Materials, 1001, true, {}, false, true},
        // Entries: a new one only in the user's catalogue; the write protection closes
        // the material lists to new records and new names, not to deletes.
        {List::Entries, Insert, Kind::Media, 1001, false, {}, true, true},
        {List::Entries, Insert, Kind::Media, 1000, false, {15}, false, false},
        {List::Entries, Insert, Kind::Media, 0, false, {15}, false, false},
        {List::Entries, Insert, Kind::Materials, 1001, false, {}, true, true},
        {List::Entries, Insert, Kind::Materials, 1001, true, {15}, false, false},
        {List::Entries, Insert, Kind::Climates, 1001, true, {}, true, true},
        {List::Entries, Delete, Kind::ThermalBridges, 1001, false, {14}, true, false},
        {List::Entries, Delete, Kind::ThermalBridges, 1000, false, {13}, false, false},
        {List::Entries, Delete, Kind::ThermalBridges, 0, false, {13}, false, false},
        {List::Entries, Delete, Kind::Materials, 1001, true, {14}, true, false},
        {List::Entries, Edit, Kind::Claddings, 1001, false, {}, false, true},
        {List::Entries, Edit, Kind::Claddings, 1000, false, {13}, false, false},
        {List::Entries, Edit, Kind::Claddings, 0, false, {13}, false, false},
        {List::Entries, Edit, Kind::Claddings, 1001, true, {}, false, true},
        {List::Entries, Edit, Kind::Materials, 1001, true, {15}, false, false},
        {List::Entries, Edit, Kind::Materials, 1001, false, {}, false, true},
        // Thicknesses follow their material; the write protection does not reach them.
        {List::Thicknesses, Insert, Kind::Materials, 1001, true, {}, false, true},
        {List::Thicknesses, Insert, Kind::Materials, 1000, false, {13}, false, false},
        {List::Thicknesses, Delete, Kind::Materials, 1001, false, {14}, true, false},
        {List::Thicknesses, Delete, Kind::Materials, 200, false, {13}, false, false},
        {List::Thicknesses, Delete, Kind::Materials, 0, false, {13}, false, false},
        {List::Thicknesses, Edit, Kind::Materials, 1001, false, {}, false, true},
        {List::Thicknesses, Edit, Kind::Materials, 1000, false, {13}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << namesOf(c.kind, c.list).navigator << " button "
                                          << static_cast<int>(c.button) << " Kennung " << c.kennung
                                          << (c.protection ? " protected" : ""));
        struct Run : Form7Fixture {
            void TestBody() override {}
        } run;
        run.addCatalogue(c.kind, "Katalog", 7, c.kennung);
        run.addEntry(c.kind, "Eintrag", 7, 20, c.kennung);
        run.database.exec("INSERT INTO Dicken (Dicke, Produkt_ID) VALUES (50, 20)");
        Datenbankschutz = c.protection;
        run.open();
        run.form->categoryButtonClick(c.kind);
        const QStringList before = run.database.contents();
        run.dialogs.queueAnswer(Answer::Ok);
        run.press(namesOf(c.kind, c.list).navigator, c.button);

        EXPECT_EQ(run.messagesShown(), c.messages);
        // Only the delete question asks; a refusal is a warning with OK alone.
        for (const ScriptedDialogs::Shown &box : run.dialogs.shown())
            EXPECT_EQ(box.kind, box.text == messageText(ConfirmDelete) ? DialogKind::OkCancel
                                                                       : DialogKind::Warning);
        EXPECT_EQ(run.database.contents() != before, c.changed);
        QTableView *grid = run.grid(namesOf(c.kind, c.list).grid);
        EXPECT_EQ(grid->indexWidget(grid->currentIndex().siblingAtColumn(0)) != nullptr, c.editing);
    }
}

TEST_F(Navigators, ANewMaterialCatalogueTakesTheNextIdsWithItsFirstEntryValueRowAndThickness)
{
    addCatalogue(Kind::Materials, "Werk", 40, 500);
    addEntry(Kind::Materials, "Wolle", 40, 812, 1000);
    open();
    press("DBNavigator2", NavigatorButton::Insert);

    EXPECT_EQ(database.column(
                  "SELECT Katalog_ID || '|' || Sprache_ID || '|' || Kennung || '|' || "
                  "ifnull(Materialkatalog, '') FROM Sprache_Produktkatalog WHERE Katalog_ID = 41"),
              QStringList{"41|1|1001|"});
    EXPECT_EQ(database.column("SELECT Produkt_ID || '|' || Sprache_ID || '|' || Kennung || '|' || "
                              "Material FROM Sprache_Produkt WHERE Produkt_ID = 813"),
              QStringList{"813|1|1001|1. Eintrag"});
    EXPECT_EQ(database.column("SELECT Katalog_ID FROM Zuordung_Produkt_Katalog "
                              "WHERE Produkt_ID = 813"),
              QStringList{"41"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Produktwerte WHERE Produkt_ID = 813"), 1);
    EXPECT_EQ(database.column("SELECT Dicke FROM Dicken WHERE Produkt_ID = 813"),
              QStringList{"20"});

    // The lists show the new catalogue with its first entry, and its name is typed in.
    EXPECT_EQ(form->currentCatalogue(Kind::Materials)->integer("Katalog_ID"), 41);
    EXPECT_EQ(names(*form->entryModel(Kind::Materials)), QStringList{"1. Eintrag"});
    EXPECT_EQ(names(*form->thicknessModel()), QStringList{"20"});
    auto *editor = grid("DBGrid2")->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText("Meine Dämmstoffe");
    press("DBNavigator2", NavigatorButton::Post);
    EXPECT_EQ(database.column("SELECT Materialkatalog FROM Sprache_Produktkatalog "
                              "WHERE Katalog_ID = 41"),
              QStringList{"Meine Dämmstoffe"});
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Navigators, DeletingAUserMaterialRemovesItsAssignmentsValuesThicknessesAndName)
{
    addCatalogue(Kind::Materials, "Eins", 40, 1001);
    addCatalogue(Kind::Materials, "Zwei", 41, 1001);
    addEntry(Kind::Materials, "Wolle", 40, 900, 1001);
    database.exec("INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (41, 900)");
    database.exec("INSERT INTO Dicken (Dicke, Produkt_ID) VALUES (20, 900), (30, 900), "
                  "(40, 900), (50, 900)");
    addEntry(Kind::Materials, "Bleibt", 40, 901, 1001);
    database.exec("INSERT INTO Dicken (Dicke, Produkt_ID) VALUES (60, 901)");
    open();
    choose("DBGrid1", "Wolle");
    const int rowsBefore = database.contents().size();

    dialogs.queueAnswer(Answer::Ok);
    press("DBNavigator1", NavigatorButton::Delete);

    EXPECT_EQ(messagesShown(), std::vector<int>{14});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Zuordung_Produkt_Katalog WHERE Produkt_ID = 900"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Produktwerte WHERE Produkt_ID = 900"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Dicken WHERE Produkt_ID = 900"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Sprache_Produkt WHERE Produkt_ID = 900"), 0);
    EXPECT_EQ(database.contents().size(), rowsBefore - (2 + 1 + 4 + 1));
    // The list moves on to the material left, whose values and thickness show.
    EXPECT_EQ(names(*form->entryModel(Kind::Materials)), QStringList{"Bleibt"});
    EXPECT_EQ(form->valueModel(Kind::Materials)->rowAt(0)->integer("Produkt_ID"), 901);
    EXPECT_EQ(names(*form->thicknessModel()), QStringList{"60"});
}

TEST_F(Navigators, ADeleteAnsweredWithCancelChangesNothing)
{
    addCatalogue(Kind::Media, "Medien", 8, 1001);
    addEntry(Kind::Media, "Wasser", 8, 30, 1001);
    open();
    form->categoryButtonClick(Kind::Media);
    const QStringList before = database.contents();
    for (const char *navigator : {"DBNavigator4", "DBNavigator5"}) {
        dialogs.queueAnswer(Answer::Cancel);
        press(navigator, NavigatorButton::Delete);
    }
    EXPECT_EQ(messagesShown(), (std::vector<int>{14, 14}));
    EXPECT_EQ(database.contents(), before);
    EXPECT_EQ(names(*form->entryModel(Kind::Media)), QStringList{"Wasser"});
}

TEST_F(Navigators, AnEmptyListRefusesEveryChangeOfARow)
{
    addCatalogue(Kind::Climates, "Leer", 21, 1001);
    open();
    form->categoryButtonClick(Kind::Climates);
    const QStringList before = database.contents();
    press("DBNavigator9", NavigatorButton::Delete);
    press("DBNavigator9", NavigatorButton::Edit);
    // A data set without catalogues: nothing to insert into.
    VersionSprache.Spracheeinstellung = 3;
    press("DBNavigator8", NavigatorButton::Refresh);
    press("DBNavigator9", NavigatorButton::Insert);
    press("DBNavigator8", NavigatorButton::Delete);
    press("DBNavigator8", NavigatorButton::Edit);
    EXPECT_EQ(messagesShown(), (std::vector<int>{13, 13, 15, 13, 13}));
    EXPECT_EQ(database.contents(), before);
}

// The thicknesses come last in a material's cascade, after the name, assignment and value
// rows of an insert and after the assignments and value rows of a delete.
TEST_F(Navigators, ACascadeThatFailsHalfWayChangesNothingAndSaysWhy)
{
    addCatalogue(Kind::Materials, "Eigene", 40, 1001);
    addEntry(Kind::Materials, "Wolle", 40, 900, 1001);
    database.exec("INSERT INTO Dicken (Dicke, Produkt_ID) VALUES (20, 900), (30, 900)");
    for (const char *event : {"DELETE", "INSERT"})
        database.exec(QStringLiteral("CREATE TRIGGER locked_%1 BEFORE %1 ON Dicken "
                                     "BEGIN SELECT RAISE(ABORT, 'Dicken locked'); END")
                          .arg(QLatin1String(event)));
    open();
    const QStringList before = database.contents();
    dialogs.queueAnswer(Answer::Ok);
    press("DBNavigator1", NavigatorButton::Delete);
    press("DBNavigator1", NavigatorButton::Insert);
    press("DBNavigator2", NavigatorButton::Insert);

    EXPECT_EQ(database.contents(), before);
    ASSERT_EQ(dialogs.shown().size(), 4u);
    EXPECT_EQ(messagesShown()[0], ConfirmDelete);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(dialogs.shown()[i].kind, DialogKind::Error);
        EXPECT_TRUE(dialogs.shown()[i].text.contains("Dicken locked"));
    }
    EXPECT_EQ(names(*form->catalogueModel(Kind::Materials)), QStringList{"Eigene"});
    EXPECT_EQ(names(*form->entryModel(Kind::Materials)), QStringList{"Wolle"});
}

TEST_F(Navigators, NewRecordsStartWithTheValuesTheirPanelShows)
{
    addCatalogue(Kind::ThermalBridges, "Eigene", 22, 1001);
    addEntry(Kind::ThermalBridges, "Vorlage", 22, 70, 1001);
    const QByteArray picture = bmpFieldOf("BMpicture");
    QSqlQuery query(database.db());
    query.prepare("UPDATE WBwerte SET bmp = ? WHERE Produkt_ID = 70");
    query.addBindValue(picture);
    ASSERT_TRUE(query.exec());
    open();

    // A new thermal bridge takes the picture of the one shown last.
    form->categoryButtonClick(Kind::ThermalBridges);
    press("DBNavigator11", NavigatorButton::Insert);
    EXPECT_EQ(database.column("SELECT hex(bmp) FROM WBwerte WHERE Produkt_ID = 71"),
              QStringList{QString::fromLatin1(picture.toHex().toUpper())});
    EXPECT_EQ(form->currentEntry(Kind::ThermalBridges)->integer("Produkt_ID"), 71);

    // The first medium of a new catalogue is gaseous, with every value 0.
    form->categoryButtonClick(Kind::Media);
    press("DBNavigator4", NavigatorButton::Insert);
    EXPECT_EQ(database.column("SELECT Auswahl || '|' || Rohdichte || '|' || Waermekapazitaet || "
                              "'|' || lambda || '|' || Temperatur || '|' || Druck "
                              "FROM Medienwerte"),
              QStringList{"1|0.0|0.0|0.0|0.0|0.0"});
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Navigators, TypedNamesAndThicknessesAreStoredWithinTheirLimits)
{
    addCatalogue(Kind::Materials, "Eigene", 40, 1001);
    addEntry(Kind::Materials, "Wolle", 40, 900, 1001);
    open();

    press("DBNavigator1", NavigatorButton::Edit);
    auto *editor = grid("DBGrid1")->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->maxLength(), maxEntryNameLength);
    editor->setText(QString(300, QChar(u'ä')));
    press("DBNavigator1", NavigatorButton::Post);
    EXPECT_EQ(database.column("SELECT Material FROM Sprache_Produkt"),
              QStringList{QString(254, QChar(u'ä'))});

    // A thickness is typed with a decimal comma; a text that is no positive number is not
    // stored.
    for (const char *typed : {"25,5", "abc", "0", "-4"}) {
        press("DBNavigator3", NavigatorButton::Insert);
        editor = grid("DBGrid3")->findChild<QLineEdit *>();
        ASSERT_NE(editor, nullptr) << typed;
        editor->setText(QString::fromLatin1(typed));
        press("DBNavigator3", NavigatorButton::Post);
    }
    EXPECT_EQ(database.column("SELECT Dicke FROM Dicken WHERE Produkt_ID = 900 ORDER BY Dicke"),
              QStringList{"25.5"});
    EXPECT_EQ(names(*form->thicknessModel()), QStringList{"25,5"});
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Navigators, SwitchingCategoryOrClosingStoresTheNameBeingTyped)
{
    addCatalogue(Kind::Materials, "Eigene", 40, 1001);
    addEntry(Kind::Materials, "Wolle", 40, 900, 1001);
    open();
    press("DBNavigator1", NavigatorButton::Edit);
    grid("DBGrid1")->findChild<QLineEdit *>()->setText("Steinwolle");
    form->findChild<QToolButton *>("BitBtn2")->click();
    EXPECT_EQ(database.column("SELECT Material FROM Sprache_Produkt"), QStringList{"Steinwolle"});

    form->categoryButtonClick(Kind::Materials);
    press("DBNavigator2", NavigatorButton::Edit);
    grid("DBGrid2")->findChild<QLineEdit *>()->setText("Meine");
    form->Button2Click();
    EXPECT_EQ(database.column("SELECT Materialkatalog FROM Sprache_Produktkatalog"),
              QStringList{"Meine"});
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Navigators, PostStoresThePanelOfTheUsersEntryAndRefusesAFactoryOne)
{
    addCatalogue(Kind::Climates, "Klima", 21, 1001);
    addEntry(Kind::Climates, "Berlin", 21, 60, 1001);
    addEntry(Kind::Climates, "Werk", 21, 61, 1000);
    open();
    form->categoryButtonClick(Kind::Climates);
    choose("DBGrid13", "Berlin");
    auto *temperature = form->findChild<QLineEdit *>("Edit31");
    temperature->setText("12,5");
    press("DBNavigator9", NavigatorButton::Post);
    EXPECT_EQ(database.column("SELECT Temperatur FROM Aussenklimawerte WHERE Produkt_ID = 60"),
              QStringList{"12.5"});
    EXPECT_EQ(temperature->text().trimmed(), "12,50");
    EXPECT_EQ(form->valueModel(Kind::Climates)->rowAt(0)->number("Temperatur"), 12.5);

    choose("DBGrid13", "Werk");
    const QStringList before = database.contents();
    temperature->setText("30");
    press("DBNavigator9", NavigatorButton::Post);
    EXPECT_EQ(messagesShown(), std::vector<int>{13});
    EXPECT_EQ(database.contents(), before);
}

TEST_F(Navigators, ANewMediumTakesTheKindItsPanelShows)
{
    addCatalogue(Kind::Media, "Medien", 8, 1001);
    addEntry(Kind::Media, "Dampf", 8, 30, 1001);
    database.exec("UPDATE Medienwerte SET Auswahl = 1");
    addEntry(Kind::Media, "Wasser", 8, 31, 1001);
    open();
    form->categoryButtonClick(Kind::Media);
    choose("DBGrid5", "Wasser");
    press("DBNavigator5", NavigatorButton::Insert);
    choose("DBGrid5", "Dampf");
    press("DBNavigator5", NavigatorButton::Insert);
    EXPECT_EQ(database.column("SELECT Auswahl FROM Medienwerte WHERE Produkt_ID > 31 "
                              "ORDER BY Produkt_ID"),
              (QStringList{"0", "1"}));
}

} // namespace
} // namespace quilora::productdb::testing
