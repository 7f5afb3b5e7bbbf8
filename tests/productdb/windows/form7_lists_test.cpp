#include "Form7Fixture.h"

#include "messages/TVersionSprache.h"
#include "productdb/windows/CategoryNames.h"

#include "productdb/windows/ConductivityPreview.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QToolButton>

namespace quilora::productdb::testing {
namespace {

// One catalogue with one entry in every category, and a second data set with a name of its
// own.
class Form7Lists : public Form7Fixture {
protected:
    QString field(const char *name) const
    {
        return form->findChild<QLineEdit *>(QString::fromLatin1(name))->text().trimmed();
    }

    void SetUp() override
    {
        addCatalogue(Kind::Materials, "Werkskatalog", 3, 500);
        addCatalogue(Kind::Materials, "Factory catalogue", 3, 500, 2);
        addCatalogue(Kind::Materials, "Eigene Dämmstoffe", 40, 1001);
        addEntry(Kind::Materials, "Zellglas", 3, 10, 1000);
        addEntry(Kind::Materials, "Cellular glass", 3, 10, 1000, 2);
        addEntry(Kind::Materials, "Ölschaum", 3, 11, 1000);
        addEntry(Kind::Materials, "Armaflex", 3, 12, 1000);
        addEntry(Kind::Materials, "ähnlich", 3, 13, 1000);
        addEntry(Kind::Materials, "Foam glass", 3, 14, 1000, 2);
        addEntry(Kind::Materials, "Eigene Wolle", 40, 812, 1001);
        database.exec("UPDATE Produktwerte SET maxtempinnen = 250, Wltf1 = 0.035 "
                      "WHERE Produkt_ID = 812");
        database.exec("INSERT INTO Dicken (Dicke, Produkt_ID) VALUES (40, 812), (30, 812)");
        addCatalogue(Kind::Media, "Medien", 8, 1001);
        addEntry(Kind::Media, "Wasser", 8, 30, 1001);
        addCatalogue(Kind::Claddings, "Mäntel", 20, 500);
        addEntry(Kind::Claddings, "Aluminium", 20, 50, 500);
        addCatalogue(Kind::Climates, "Klima", 21, 1001);
        addEntry(Kind::Climates, "Berlin", 21, 60, 1001);
        addCatalogue(Kind::ThermalBridges, "Halterungen", 22, 500);
        addEntry(Kind::ThermalBridges, "Halterung", 22, 70, 500);
        addEntry(Kind::ThermalBridges, "Flansch", 22, 71, 500);
        addEntry(Kind::ThermalBridges, "Ösen", 22, 72, 500);
        addEntry(Kind::ThermalBridges, "Abhänger", 22, 73, 500);
        database.exec("UPDATE Sprache_WB SET Auswahl = 1 WHERE Produkt_ID IN (71, 73)");
        open();
    }
};

TEST_F(Form7Lists, EachCategoryShowsItsOwnListsAndPanelAndNoOther)
{
    struct Case {
        Kind kind;
        QStringList catalogues;
        QStringList entries;
    };
    const Case cases[] = {
        {Kind::Media, {"Medien"}, {"Wasser"}},
        {Kind::Claddings, {"Mäntel"}, {"Aluminium"}},
        {Kind::Climates, {"Klima"}, {"Berlin"}},
        {Kind::ThermalBridges, {"Halterungen"}, {"Abhänger", "Flansch", "Halterung", "Ösen"}},
        {Kind::Materials, {"Eigene Dämmstoffe", "Werkskatalog"}, {"Eigene Wolle"}},
    };
    for (const Case &c : cases) {
        const CategoryNames &shown = categoryNames(c.kind);
        SCOPED_TRACE(shown.item);
        form->findChild<QToolButton *>(QString::fromLatin1(shown.button))->click();
        EXPECT_EQ(form->category(), c.kind);
        for (Kind kind : allKinds) {
            const CategoryNames &names = categoryNames(kind);
            const bool current = kind == c.kind;
            for (const char *name :
                 {names.listPanel, names.detailPanel, names.catalogueGrid, names.entryGrid,
                  names.catalogueNavigator, names.entryNavigator})
                EXPECT_EQ(form->findChild<QWidget *>(QString::fromLatin1(name))->isVisible(),
                          current)
                    << name;
            EXPECT_FALSE(grid(names.valueGrid)->isVisible()) << names.valueGrid;
        }
        EXPECT_EQ(grid(thicknessGrid)->isVisible(), c.kind == Kind::Materials);
        EXPECT_EQ(names(*form->catalogueModel(c.kind)), c.catalogues);
        EXPECT_EQ(names(*form->entryModel(c.kind)), c.entries);

        // Only the name shows, and Auswahl beside it for thermal bridges.
        QTableView *entries = grid(shown.entryGrid);
        QStringList shownColumns;
        for (int column = 0; column < entries->model()->columnCount(); ++column) {
            if (!entries->isColumnHidden(column))
                shownColumns.append(QString::fromLatin1(
                    kindTables(c.kind).entryLayout().columns[column].name.data()));
        }
        const QString name = QString::fromLatin1(kindTables(c.kind).entryNameColumn().data());
        const QStringList expected = c.kind == Kind::ThermalBridges
                                         ? QStringList{name, QStringLiteral("Auswahl")}
                                         : QStringList{name};
        EXPECT_EQ(shownColumns, expected);
    }
}

TEST_F(Form7Lists, ACatalogueNarrowsTheEntriesToItsMembersInTheDataSetAndAnEntryShowsItsValues)
{
    QList<int> chosen;
    QObject::connect(form.get(), &TForm7::entryChosen,
                     [&chosen](Kind, int produktId) { chosen.append(produktId); });
    choose("DBGrid2", "Werkskatalog");
    // Sorted under the name collation: umlauts stand with their base letter, case aside.
    EXPECT_EQ(names(*form->entryModel(Kind::Materials)),
              (QStringList{"ähnlich", "Armaflex", "Ölschaum", "Zellglas"}));

    choose("DBGrid2", "Eigene Dämmstoffe");
    EXPECT_EQ(names(*form->entryModel(Kind::Materials)), QStringList{"Eigene Wolle"});
    const ProductListModel *values = form->valueModel(Kind::Materials);
    ASSERT_EQ(values->rowCount(), 1);
    EXPECT_EQ(values->rowAt(0)->integer("Produkt_ID"), 812);
    EXPECT_EQ(values->rowAt(0)->number("maxtempinnen"), 250);
    EXPECT_EQ(values->rowAt(0)->number("Wltf1"), 0.035);
    EXPECT_EQ(names(*form->thicknessModel()), (QStringList{"30", "40"}));
    EXPECT_EQ(field("Edit2"), "250,0");
    EXPECT_EQ(field("Edit8"), "0,035");
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_EQ(chosen.last(), 812);

    // The preview draws the material's support point; a click on it asks for the chart
    // window with the material's value rows.
    auto *preview = form->findChild<ConductivityPreview *>();
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->Series2->count(), 1);
    EXPECT_DOUBLE_EQ(preview->Series2->at(0).y(), 35);
    QList<int> charted;
    QObject::connect(form.get(), &TForm7::chartRequested, [&charted](const QList<Row> &rows) {
        for (const Row &row : rows)
            charted.append(row.integer("Produkt_ID"));
    });
    emit preview->clicked();
    EXPECT_EQ(charted, QList<int>{812});

    // The other data set lists its own names of the same catalogue and records.
    VersionSprache.Spracheeinstellung = 2;
    press("DBNavigator2", NavigatorButton::Refresh);
    EXPECT_EQ(names(*form->catalogueModel(Kind::Materials)), QStringList{"Factory catalogue"});
    EXPECT_EQ(names(*form->entryModel(Kind::Materials)),
              (QStringList{"Cellular glass", "Foam glass"}));
    EXPECT_EQ(form->currentEntry(Kind::Materials)->integer("Produkt_ID"), 10);
    EXPECT_EQ(names(*form->thicknessModel()), QStringList{});
    EXPECT_EQ(field("Edit2"), "0,0");
}

TEST_F(Form7Lists, AnEntryWithoutValuesEmptiesThePanelInsteadOfKeepingTheOneBefore)
{
    database.exec("DELETE FROM Produktwerte WHERE Produkt_ID = 12");
    choose("DBGrid2", "Werkskatalog");
    form->enterSelectionMode(Kind::Materials);
    auto *transfer = form->transferButton(Kind::Materials);
    choose("DBGrid1", "ähnlich");
    EXPECT_EQ(field("Edit2"), "0,0");
    EXPECT_TRUE(transfer->isEnabled());
    choose("DBGrid1", "Armaflex");
    EXPECT_FALSE(transfer->isEnabled());
    EXPECT_EQ(form->valueModel(Kind::Materials)->rowCount(), 0);
    EXPECT_EQ(field("Edit2"), "");
    EXPECT_EQ(field("Edit8"), "");
    EXPECT_EQ(field("Edit20"), "Armaflex");
}

TEST_F(Form7Lists, AColumnTitleSortsTheListUnderTheNameCollationAndKeepsTheCurrentRow)
{
    form->categoryButtonClick(Kind::ThermalBridges);
    choose("DBGrid16", "Ösen");
    QHeaderView *titles = grid("DBGrid16")->horizontalHeader();
    const int auswahl = kindTables(Kind::ThermalBridges).entryLayout().position("Auswahl");
    emit titles->sectionClicked(auswahl);
    // Equal values keep the table's order.
    EXPECT_EQ(names(*form->entryModel(Kind::ThermalBridges)),
              (QStringList{"Halterung", "Ösen", "Flansch", "Abhänger"}));
    EXPECT_EQ(form->currentEntry(Kind::ThermalBridges)->text("WBname"), "Ösen");
    emit titles->sectionClicked(0);
    EXPECT_EQ(names(*form->entryModel(Kind::ThermalBridges)),
              (QStringList{"Abhänger", "Flansch", "Halterung", "Ösen"}));
    EXPECT_EQ(form->currentEntry(Kind::ThermalBridges)->text("WBname"), "Ösen");
}

TEST_F(Form7Lists, SelectionModeFixesOneCategoryAndCloseUndoesIt)
{
    const char *buttons[] = {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5",
                             "Label76", "Label79", "Label85", "Label86", "Label87"};
    const char *transfers[] = {"Button13", "Button11", "Button10", "Button12"};
    auto shown = [&](const char *name) {
        return form->findChild<QWidget *>(QString::fromLatin1(name))->isVisible();
    };
    for (const char *name : transfers)
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_FALSE(shown("Panel12"));
    EXPECT_FALSE(shown("RadioGroup4"));

    form->enterSelectionMode(Kind::Claddings);
    EXPECT_TRUE(form->inSelectionMode());
    EXPECT_EQ(form->category(), Kind::Claddings);
    EXPECT_TRUE(shown("Panel7"));
    for (const char *name : buttons)
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(shown("Button10"));
    EXPECT_FALSE(shown("Button13"));
    EXPECT_FALSE(shown("Panel12"));

    form->enterSelectionMode(Kind::Materials);
    EXPECT_TRUE(shown("Button13"));
    EXPECT_FALSE(shown("Button10"));
    EXPECT_TRUE(shown("Panel12"));
    EXPECT_TRUE(shown("RadioGroup4"));
    EXPECT_EQ(form->findChild<QLineEdit *>("Edit33")->text(), "1");
    EXPECT_FALSE(form->findChild<QLineEdit *>("Edit33")->isEnabled());
    EXPECT_EQ(form->findChild<QLineEdit *>("Edit57")->text(), "0");
    EXPECT_EQ(form->findChild<QLineEdit *>("Edit34")->text(), "10");

    form->findChild<QPushButton *>("Button2")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->inSelectionMode());
    form->show();
    for (const char *name : buttons)
        EXPECT_TRUE(shown(name)) << name;
    for (const char *name : transfers)
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_FALSE(shown("Panel12"));
    EXPECT_FALSE(shown("RadioGroup4"));
    // The category and the rows survive closing.
    EXPECT_EQ(form->category(), Kind::Materials);
}

TEST_F(Form7Lists, AnotherViewOfTheSharedListsMovesTheWindowAlong)
{
    QTableView catalogueView;
    QTableView entryView;
    catalogueView.setModel(form->catalogueModel(Kind::Materials));
    catalogueView.setSelectionModel(form->catalogueSelection(Kind::Materials));
    entryView.setModel(form->entryModel(Kind::Materials));
    entryView.setSelectionModel(form->entrySelection(Kind::Materials));

    catalogueView.selectionModel()->setCurrentIndex(catalogueView.model()->index(1, 0),
                                                    QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(form->currentCatalogue(Kind::Materials)->text("Materialkatalog"), "Werkskatalog");
    EXPECT_EQ(entryView.model()->rowCount(), 4);
    entryView.selectionModel()->setCurrentIndex(entryView.model()->index(2, 0),
                                                QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(form->valueModel(Kind::Materials)->rowAt(0)->integer("Produkt_ID"), 11);
}

} // namespace
} // namespace quilora::productdb::testing
