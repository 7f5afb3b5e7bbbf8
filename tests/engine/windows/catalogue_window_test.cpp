// The thermal-bridge catalogue over a fixture database: the entries of the kind the calling
// dialog takes, the values written back under the ownership rules, and the transfer into
// the component record, the calling dialog's list and the main window's extent.

#include "Form7Fixture.h"

#include "engine/LayerEditing.h"
#include "engine/PlantThermalBridges.h"
#include "engine/RegularBridges.h"
#include "engine/ThermalBridgeCatalogue.h"
#include "engine/WorkingSet.h"
#include "engine/windows/TForm15.h"
#include "engine/windows/TForm9.h"
#include "productdb/windows/PanelRadioGroup.h"
#include "productdb/windows/ThermalBridgePanel.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>

#include <array>

namespace quilora {
namespace {

using productdb::Kind;
using productdb::NavigatorButton;

struct Chosen {
    int row;
    QString name, value, count;
};

class CatalogueWindow : public productdb::testing::Form7Fixture {
protected:
    std::unique_ptr<WorkingSet> ws = std::make_unique<WorkingSet>();
    std::unique_ptr<TForm15> catalogue;
    std::vector<Chosen> regular, plant;
    QString pipeLength, area, ductLength;

    // A thermal bridge of a kind with its value: Zuschlaglambda W/(m·K) for a regular one,
    // kWBAWB W/K for a plant one.
    void addBridge(const QString &name, int katalogId, int produktId, int kennung, int kind,
                   double value)
    {
        addEntry(Kind::ThermalBridges, name, katalogId, produktId, kennung);
        database.exec(QStringLiteral("UPDATE Sprache_WB SET Auswahl = %1 WHERE Produkt_ID = %2")
                          .arg(kind)
                          .arg(produktId));
        database.exec(
            QStringLiteral("UPDATE WBwerte SET Auswahl = %1, %2 = %3 WHERE Produkt_ID = %4")
                .arg(kind)
                .arg(kind == WBAnlage ? QStringLiteral("kWBAWB") : QStringLiteral("Zuschlaglambda"))
                .arg(value)
                .arg(produktId));
    }

    // The catalogue "Gemischt": two regular and two plant bridges, factory and user ones.
    void mixedCatalogue()
    {
        addCatalogue(Kind::ThermalBridges, QStringLiteral("Gemischt"), 7, 1001);
        addBridge(QStringLiteral("Abstandhalter"), 7, 70, 1000, WBRegelmaessig, 0.003);
        addBridge(QStringLiteral("Flansch DN 100"), 7, 71, 1000, WBAnlage, 0.5);
        addBridge(QStringLiteral("Stützring"), 7, 72, 1001, WBRegelmaessig, 0.01);
        addBridge(QStringLiteral("Armatur DN 50"), 7, 73, 1001, WBAnlage, 0.8);
    }

    void openCatalogue()
    {
        open();
        catalogue = std::make_unique<TForm15>(*ws, form->sharedLists(Kind::ThermalBridges));
        // The surcharge dialog's layer is the row chosen in the layer table here.
        catalogue->regularLayer = [this] { return std::optional<int>(ws->SPlatz); };
        catalogue->regularRowChosen = [this](int row, const QString &name, const QString &value,
                                             const QString &count) {
            regular.push_back({row, name, value, count});
        };
        catalogue->plantRowChosen = [this](int row, const QString &name, const QString &value,
                                           const QString &count) {
            plant.push_back({row, name, value, count});
        };
        catalogue->mainWindow.setPipeLength = [this](const QString &text) { pipeLength = text; };
        catalogue->mainWindow.setArea = [this](const QString &text) { area = text; };
        catalogue->mainWindow.setDuctLength = [this](const QString &text) { ductLength = text; };
    }

    void openFor(int kind)
    {
        catalogue->openFor(kind);
        QApplication::processEvents();
    }

    QStringList listed() const
    {
        QStringList names;
        const QAbstractItemModel *model = catalogue->DBGrid16->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names.append(model->index(row, 0).data().toString());
        return names;
    }

    void chooseHere(const QString &name)
    {
        const int row = listed().indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        catalogue->DBGrid16->selectionModel()->setCurrentIndex(
            catalogue->DBGrid16->model()->index(row, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QApplication::processEvents();
    }

    // A placeholder row of the plant dialog waiting for its choice, as entry 1.
    void plantRowWaiting(const char16_t *component)
    {
        writeText(ws->Datensatz.Komponente, component);
        katalogZeileAblegen(ws->Datensatz.AnlageWB[1], u"keine Wärmebrücke");
        ws->WB2Platz = 1;
    }
};

TEST_F(CatalogueWindow, MixedCatalogueListsOnlyTheKindOfTheCallingDialog)
{
    mixedCatalogue();
    openCatalogue();
    openFor(WBRegelmaessig);
    EXPECT_EQ(listed(),
              (QStringList{QStringLiteral("Abstandhalter"), QStringLiteral("Stützring")}));
    EXPECT_EQ(catalogue->Edit35->text(), QStringLiteral("Abstandhalter"));
    EXPECT_EQ(catalogue->Edit39->text(), QStringLiteral("0,0030"));
    EXPECT_EQ(catalogue->panel->RadioGroup3->itemIndex(), 0);
    EXPECT_FALSE(catalogue->panel->RadioGroup3->isEnabled());

    openFor(WBAnlage);
    EXPECT_EQ(listed(),
              (QStringList{QStringLiteral("Armatur DN 50"), QStringLiteral("Flansch DN 100")}));
    EXPECT_EQ(catalogue->Edit35->text(), QStringLiteral("Armatur DN 50"));
    EXPECT_EQ(catalogue->Edit36->text(), QStringLiteral("0,8000"));
    EXPECT_EQ(ws->WBAuswahlnummer, WBAnlage);
    // Both windows are on the same entry.
    ASSERT_NE(form->currentEntry(Kind::ThermalBridges), nullptr);
    EXPECT_EQ(form->currentEntry(Kind::ThermalBridges)->text(0), QStringLiteral("Armatur DN 50"));

    chooseHere(QStringLiteral("Flansch DN 100"));
    EXPECT_EQ(form->currentEntry(Kind::ThermalBridges)->text(0), QStringLiteral("Flansch DN 100"));
    EXPECT_EQ(catalogue->Edit36->text(), QStringLiteral("0,5000"));
}

// A move in the database window moves the catalogue window's list with it.
TEST_F(CatalogueWindow, MovesTogetherWithTheDatabaseWindow)
{
    mixedCatalogue();
    addCatalogue(Kind::ThermalBridges, QStringLiteral("Zweiter"), 8, 1001);
    addBridge(QStringLiteral("Konsole"), 8, 80, 1001, WBAnlage, 1.5);
    openCatalogue();
    openFor(WBAnlage);
    choose("DBGrid15", QStringLiteral("Zweiter"));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Konsole")});
    EXPECT_EQ(catalogue->Edit36->text(), QStringLiteral("1,5000"));
    EXPECT_EQ(catalogue->DBGrid15->currentIndex().data().toString(), QStringLiteral("Zweiter"));
}

TEST_F(CatalogueWindow, EmptyCatalogueListsNothingAndTransfersNothing)
{
    addCatalogue(Kind::ThermalBridges, QStringLiteral("Leer"), 5, 1001);
    openCatalogue();
    plantRowWaiting(u"Pipe");
    const TanlageWB before = ws->Datensatz.AnlageWB[1];
    openFor(WBAnlage);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(catalogue->Edit35->text().isEmpty());
    EXPECT_TRUE(catalogue->Edit36->text().isEmpty());
    catalogue->Edit4->setText(QStringLiteral("30"));
    catalogue->Button17Click();
    EXPECT_EQ(std::memcmp(&before, &ws->Datensatz.AnlageWB[1], sizeof before), 0);
    EXPECT_TRUE(plant.empty());
    EXPECT_TRUE(pipeLength.isEmpty());
}

// Membership is not limited in number: a catalogue of 2 100 plant bridges lists them all.
TEST_F(CatalogueWindow, LargeCatalogueListsEveryMember)
{
    addCatalogue(Kind::ThermalBridges, QStringLiteral("Groß"), 9, 1001);
    database.exec(QStringLiteral("BEGIN"));
    for (int id = 1000; id < 3100; ++id)
        addBridge(QStringLiteral("WB %1").arg(id), 9, id, 1001, WBAnlage, 0.1);
    database.exec(QStringLiteral("COMMIT"));
    openCatalogue();
    openFor(WBAnlage);
    EXPECT_EQ(catalogue->DBGrid16->model()->rowCount(), 2100);
    openFor(WBRegelmaessig);
    EXPECT_EQ(catalogue->DBGrid16->model()->rowCount(), 0);
}

TEST_F(CatalogueWindow, FactoryValuesAreRefusedAndTheUsersStored)
{
    mixedCatalogue();
    openCatalogue();
    openFor(WBRegelmaessig);
    const auto stored = [this](int produktId) {
        return database
            .column(QStringLiteral("SELECT Zuschlaglambda FROM WBwerte WHERE "
                                   "Produkt_ID = %1")
                        .arg(produktId))
            .value(0)
            .toDouble();
    };

    chooseHere(QStringLiteral("Abstandhalter")); // Kennung 1000
    catalogue->Edit39->setText(QStringLiteral("0,5"));
    catalogue->DBNavigator2Click(NavigatorButton::Post);
    EXPECT_EQ(messagesShown(), std::vector<int>{13});
    EXPECT_DOUBLE_EQ(stored(70), 0.003);

    chooseHere(QStringLiteral("Stützring")); // Kennung 1001
    catalogue->Edit39->setText(QStringLiteral("0,02"));
    catalogue->DBNavigator2Click(NavigatorButton::Post);
    EXPECT_EQ(messagesShown(), std::vector<int>{13});
    EXPECT_DOUBLE_EQ(stored(72), 0.02);
    // The database window shows the stored value, and the kind stays regular.
    EXPECT_EQ(form->currentEntry(Kind::ThermalBridges)->text(0), QStringLiteral("Stützring"));
    EXPECT_EQ(catalogue->Edit39->text(), QStringLiteral("0,0200"));
    EXPECT_EQ(count(QStringLiteral("SELECT Auswahl FROM WBwerte WHERE Produkt_ID = 72")), 0);
}

// The count is a whole count, rounded half to even.
TEST_F(CatalogueWindow, CountsAreRoundedHalfToEven)
{
    mixedCatalogue();
    openCatalogue();
    writeText(ws->Datensatz.Komponente, u"Pipe");
    ws->Datensatz.Schichtanzahl = 1;
    ws->SPlatz = 0;
    ws->WBPlatz = 1;
    const std::array<std::pair<const char *, const char *>, 4> cases{
        {{"2,4", " 2"}, {"2,5", " 2"}, {"2,6", " 3"}, {"3,5", " 4"}}};
    for (const auto &[typed, whole] : cases) {
        openFor(WBRegelmaessig);
        catalogue->Edit1->setText(QString::fromLatin1(typed));
        catalogue->Button17Click();
        ASSERT_FALSE(regular.empty());
        EXPECT_EQ(regular.back().count, QString::fromLatin1(whole)) << typed;
        EXPECT_EQ(catalogue->Edit1->text(), QString::fromLatin1(whole)) << typed;

        plantRowWaiting(u"Pipe");
        openFor(WBAnlage);
        catalogue->Edit2->setText(QString::fromLatin1(typed));
        catalogue->Button17Click();
        EXPECT_EQ(ws->Datensatz.AnlageWB[1].anlageWBAnzahl, QString::fromLatin1(whole).toInt())
            << typed;
    }
}

// A count below 0, or a value below 0 kept in the database, would lower the loss: refused
// with a notice, and nothing is written.
TEST_F(CatalogueWindow, CountsAndValuesBelowZeroAreRefused)
{
    mixedCatalogue();
    database.exec(QStringLiteral("UPDATE WBwerte SET kWBAWB = -0.8 WHERE Produkt_ID = 73"));
    openCatalogue();
    std::vector<std::string> notices;
    catalogue->mainWindow.Schichterror = [&notices](const std::string &text) {
        notices.push_back(text);
    };
    ws->Datensatz.Schichtanzahl = 1;
    ws->SPlatz = 0;
    ws->WBPlatz = 0;
    plantRowWaiting(u"Pipe");
    const TDatensatz before = ws->Datensatz;

    openFor(WBRegelmaessig);
    catalogue->Edit1->setText(QStringLiteral("-2"));
    catalogue->Button17Click();
    openFor(WBAnlage);
    chooseHere(QStringLiteral("Flansch DN 100"));
    catalogue->Edit2->setText(QStringLiteral("-1"));
    catalogue->Button17Click();
    chooseHere(QStringLiteral("Armatur DN 50")); // -0,8 W/K
    catalogue->Edit2->setText(QStringLiteral("1"));
    catalogue->Button17Click();

    EXPECT_EQ(std::memcmp(&before, &ws->Datensatz, sizeof before), 0);
    EXPECT_TRUE(regular.empty());
    EXPECT_TRUE(plant.empty());
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_NE(notices[0].find("Anzahl"), std::string::npos) << notices[0];
    EXPECT_NE(notices[2].find("Wert"), std::string::npos) << notices[2];
}

TEST_F(CatalogueWindow, RegularTransferWritesTheLayersEntryAndTheDialogRow)
{
    mixedCatalogue();
    openCatalogue();
    ws->Datensatz.Schichtanzahl = 3;
    ws->SPlatz = 2;
    ws->WBPlatz = 3;
    openFor(WBRegelmaessig);
    chooseHere(QStringLiteral("Stützring"));
    catalogue->Edit1->setText(QStringLiteral("2"));
    catalogue->Button17Click();
    EXPECT_DOUBLE_EQ(ws->Datensatz.Schicht[3].RegelWB[4].StegWBWert, 0.01);
    ASSERT_EQ(regular.size(), 1u);
    EXPECT_EQ(regular[0].row, 3);
    EXPECT_EQ(regular[0].name, QStringLiteral("Stützring"));
    EXPECT_EQ(regular[0].value, QStringLiteral("0.0100"));
    EXPECT_EQ(regular[0].count, QStringLiteral(" 2"));
    EXPECT_FALSE(catalogue->isVisible());
}

// The surcharge dialog keeps to the layer it was filled for while another row of the layer
// table is chosen: the regular bridge goes into that layer's row, and the other layer keeps
// its own rows.
TEST_F(CatalogueWindow, RegularBridgeGoesToTheLayerOfTheSurchargeDialog)
{
    mixedCatalogue();
    openCatalogue();
    ws->Datensatz.Schichtanzahl = 2;
    for (int slot = 1; slot <= 2; ++slot)
        ws->Datensatz.Schicht[slot] = newLayer(u"Mineralwolle");
    storeSurchargeRows(ws->Datensatz.Schicht[2], {{u"Bestand", 2, 0.005}});
    ws->Datensatz.Schicht[2].RegelWBSumme = 0.01;
    ws->Schichtanzahl = 2;
    ws->Schicht = ws->Datensatz.Schicht;
    const Daemmstoff otherBefore = ws->Datensatz.Schicht[2];

    TForm9 surcharge(*ws);
    surcharge.openCatalogue = [this] { catalogue->openFor(WBRegelmaessig); };
    catalogue->regularLayer = [&surcharge] { return surcharge.catalogueLayer(); };
    catalogue->regularRowChosen = [&surcharge](int row, const QString &name, const QString &value,
                                               const QString &count) {
        surcharge.setCatalogueRow(row, name, value, count);
    };
    ws->SPlatz = 0;
    surcharge.fillForLayer(false);
    surcharge.showWindow();
    surcharge.Button9Click();
    QApplication::processEvents();
    ws->SPlatz = 1; // the second layer chosen in the layer table meanwhile

    chooseHere(QStringLiteral("Stützring"));
    catalogue->Edit1->setText(QStringLiteral("2"));
    catalogue->Button17Click();
    for (const Daemmstoff *layer : {&ws->Datensatz.Schicht[1], &ws->Schicht[1]}) {
        EXPECT_EQ(readText(layer->RegelWB[1].StegWB), u"Stützring");
        EXPECT_EQ(layer->RegelWB[1].Anzahl, 2);
        EXPECT_DOUBLE_EQ(layer->RegelWB[1].StegWBWert, 0.01);
        EXPECT_DOUBLE_EQ(layer->RegelWBSumme, 0.02);
    }
    EXPECT_EQ(std::memcmp(&otherBefore, &ws->Datensatz.Schicht[2], sizeof otherBefore), 0);
    EXPECT_EQ(std::memcmp(&otherBefore, &ws->Schicht[2], sizeof otherBefore), 0);
}

// A choice made after another component became current goes into none of its rows; the
// window closes, as its row belongs to a component no longer shown.
TEST_F(CatalogueWindow, AfterAComponentSwitchNothingIsTransferred)
{
    mixedCatalogue();
    openCatalogue();
    ws->Datensatz.Schichtanzahl = 1;
    ws->SPlatz = 0;
    ws->WBPlatz = 0;
    plantRowWaiting(u"Pipe");
    const TDatensatz before = ws->Datensatz;
    for (const int kind : {WBRegelmaessig, WBAnlage}) {
        openFor(kind);
        catalogue->Edit4->setText(QStringLiteral("30"));
        ws->Componente = 1;
        catalogue->Button17Click();
        EXPECT_FALSE(catalogue->isVisible()) << kind;
        EXPECT_EQ(std::memcmp(&before, &ws->Datensatz, sizeof before), 0) << kind;
        ws->Componente = 0;
    }
    EXPECT_TRUE(regular.empty());
    EXPECT_TRUE(plant.empty());
    EXPECT_TRUE(pipeLength.isEmpty());

    // Another project opened meanwhile, with a catalogue row in the same place.
    openFor(WBAnlage);
    ws->resetForNewProject();
    plantRowWaiting(u"Pipe");
    const TanlageWB waiting = ws->Datensatz.AnlageWB[1];
    catalogue->Button17Click();
    EXPECT_FALSE(catalogue->isVisible());
    EXPECT_EQ(std::memcmp(&waiting, &ws->Datensatz.AnlageWB[1], sizeof waiting), 0);
    EXPECT_TRUE(plant.empty());
}

// A place outside the lists writes nothing, below the first slot least of all, nor into a
// layer the component does not have or over a plant row that is no catalogue row.
TEST_F(CatalogueWindow, TransferWithoutAPlaceWritesNothing)
{
    mixedCatalogue();
    openCatalogue();
    ws->Datensatz.Schichtanzahl = 1;
    writeText(ws->Datensatz.Komponente, u"Pipe");
    wertAblegen(ws->Datensatz.AnlageWB[1], u"Rohraufhängung im Freien", 0.25, WBImFreien);
    const auto unchanged = [this, before = ws->Datensatz](const char *what) {
        EXPECT_EQ(std::memcmp(&before, &ws->Datensatz, sizeof before), 0) << what;
    };
    ws->WBPlatz = -1;
    openFor(WBRegelmaessig);
    catalogue->Button17Click();
    unchanged("regular row -1");
    ws->WBPlatz = 0;
    ws->SPlatz = -1;
    catalogue->Button17Click();
    unchanged("layer -1");
    ws->SPlatz = 1;
    catalogue->Button17Click();
    unchanged("layer 2 of a component of one layer");
    ws->WB2Platz = 0;
    openFor(WBAnlage);
    catalogue->Button17Click();
    unchanged("plant entry 0");
    ws->WB2Platz = maxAnlageZeilen + 1;
    catalogue->Button17Click();
    unchanged("plant entry 10");
    ws->WB2Platz = 2;
    catalogue->Button17Click();
    unchanged("plant entry behind the rows");
    ws->WB2Platz = 1;
    catalogue->Edit4->setText(QStringLiteral("30"));
    catalogue->Button17Click();
    unchanged("a hanger row");
    EXPECT_TRUE(pipeLength.isEmpty());
    EXPECT_TRUE(regular.empty());
    EXPECT_TRUE(plant.empty());
}

// The extent goes to the main window by the component: an area for a wall, a length for a
// pipe; the count stays the count.
TEST_F(CatalogueWindow, PlantTransferSetsTheComponentsExtent)
{
    mixedCatalogue();
    openCatalogue();

    plantRowWaiting(u"Wall");
    openFor(WBAnlage);
    catalogue->Edit2->setText(QStringLiteral("3"));
    catalogue->Edit4->setText(QStringLiteral("12"));
    catalogue->Button17Click();
    EXPECT_EQ(area, QStringLiteral("12"));
    EXPECT_TRUE(pipeLength.isEmpty());
    const TanlageWB &entry = ws->Datensatz.AnlageWB[1];
    EXPECT_EQ(readText(entry.anlageWBname), u"Armatur DN 50");
    EXPECT_EQ(entry.anlageWBTyp, WBWert);
    EXPECT_EQ(entry.anlageWBAnzahl, 3);
    EXPECT_DOUBLE_EQ(entry.anlageWBWert, 0.8);
    EXPECT_EQ(entry.anlagepauschalwahl, WBKeinePauschale);
    ASSERT_EQ(plant.size(), 1u);
    EXPECT_EQ(plant[0].row, 0);
    EXPECT_EQ(plant[0].value, QStringLiteral("0,8000"));
    EXPECT_EQ(plant[0].count, QStringLiteral(" 3"));

    area.clear();
    plantRowWaiting(u"Pipe");
    openFor(WBAnlage);
    catalogue->Edit2->setText(QStringLiteral("2"));
    catalogue->Edit4->setText(QStringLiteral("25,5"));
    catalogue->Button17Click();
    EXPECT_EQ(pipeLength, QStringLiteral("25,5"));
    EXPECT_TRUE(area.isEmpty());
    EXPECT_EQ(ws->Datensatz.AnlageWB[1].anlageWBAnzahl, 2);

    // A duct's bridges are spread over the duct's own length.
    pipeLength.clear();
    plantRowWaiting(u"Duct");
    openFor(WBAnlage);
    catalogue->Edit4->setText(QStringLiteral("40"));
    catalogue->Button17Click();
    EXPECT_EQ(ductLength, QStringLiteral("40"));
    EXPECT_TRUE(pipeLength.isEmpty());
    EXPECT_TRUE(area.isEmpty());
}

// An entry whose shown kind is not the one the window serves is not transferred.
TEST_F(CatalogueWindow, TransferOfAnotherKindChangesNothing)
{
    mixedCatalogue();
    openCatalogue();
    plantRowWaiting(u"Wall");
    openFor(WBAnlage);
    catalogue->panel->RadioGroup3->setItemIndex(WBRegelmaessig);
    const TDatensatz before = ws->Datensatz;
    catalogue->Edit4->setText(QStringLiteral("12"));
    catalogue->Button17Click();
    EXPECT_EQ(std::memcmp(&before, &ws->Datensatz, sizeof before), 0);
    EXPECT_TRUE(plant.empty());
    EXPECT_TRUE(regular.empty());
    EXPECT_TRUE(area.isEmpty());
}

// A click on a column title sorts the list; the entry shown stays, in both windows.
TEST_F(CatalogueWindow, SortingKeepsTheEntryShown)
{
    mixedCatalogue();
    openCatalogue();
    openFor(WBRegelmaessig);
    chooseHere(QStringLiteral("Stützring"));
    const int produktIdColumn = 1;
    catalogue->DBGrid16TitelClick(produktIdColumn);
    EXPECT_EQ(catalogue->currentEntry()->text(0), QStringLiteral("Stützring"));
    EXPECT_EQ(form->currentEntry(Kind::ThermalBridges)->text(0), QStringLiteral("Stützring"));
    EXPECT_EQ(listed(),
              (QStringList{QStringLiteral("Abstandhalter"), QStringLiteral("Stützring")}));
    catalogue->DBGrid15TitelClick(0);
    EXPECT_EQ(catalogue->DBGrid15->currentIndex().data().toString(), QStringLiteral("Gemischt"));
    EXPECT_EQ(listed().size(), 2);
}

// The navigators keep the database window's rules; a new entry is of the kind served.
TEST_F(CatalogueWindow, NavigatorsAddEntriesOfTheKindServedToUserCatalogues)
{
    mixedCatalogue();
    addCatalogue(Kind::ThermalBridges, QStringLiteral("Werk"), 4, 500);
    addBridge(QStringLiteral("Werksflansch"), 4, 40, 500, WBAnlage, 0.7);
    openCatalogue();
    openFor(WBAnlage);
    catalogue->DBNavigator2Click(NavigatorButton::Insert);
    QApplication::processEvents();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Sprache_WB WHERE Auswahl = 1")), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM WBwerte WHERE Auswahl = 1")), 4);
    EXPECT_EQ(listed().size(), 3);
    EXPECT_TRUE(messagesShown().empty());

    catalogue->DBNavigator2Click(NavigatorButton::Last);
    catalogue->DBNavigator2Click(NavigatorButton::First);
    EXPECT_EQ(catalogue->currentEntry()->text(0), listed().first());
    EXPECT_EQ(form->currentEntry(Kind::ThermalBridges)->integer("Auswahl"), WBAnlage);

    // A factory catalogue takes no entries of the user's: message 15.
    choose("DBGrid15", QStringLiteral("Werk"));
    catalogue->DBNavigator2Click(NavigatorButton::Insert);
    EXPECT_EQ(messagesShown(), std::vector<int>{15});
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Werksflansch")});
}

// A catalogue made from the catalogue window starts with an entry of the kind it serves,
// and its name is typed here.
TEST_F(CatalogueWindow, NewCatalogueStartsWithAnEntryOfTheKindServed)
{
    mixedCatalogue();
    openCatalogue();
    openFor(WBAnlage);
    catalogue->DBNavigator1Click(NavigatorButton::Insert);
    QApplication::processEvents();
    EXPECT_TRUE(messagesShown().empty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Sprache_WBkatalog")), 2);
    ASSERT_EQ(listed().size(), 1);
    EXPECT_EQ(catalogue->currentEntry()->integer("Auswahl"), WBAnlage);
    EXPECT_EQ(count(QStringLiteral("SELECT Auswahl FROM WBwerte WHERE Produkt_ID = %1")
                        .arg(catalogue->currentEntry()->integer("Produkt_ID"))),
              WBAnlage);

    auto *editor = catalogue->DBGrid15->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Eigene Flansche"));
    catalogue->DBNavigator1Click(NavigatorButton::Post);
    QApplication::processEvents();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Sprache_WBkatalog WHERE "
                                   "WBkatalogname = 'Eigene Flansche' AND Kennung = 1001")),
              1);
    // The database window's own editor was dropped: closing it stores nothing over the name.
    form->Button2Click();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Sprache_WBkatalog WHERE "
                                   "WBkatalogname = 'Eigene Flansche'")),
              1);
}

// The database window shows a regular bridge while the catalogue serves plant ones: an
// entry added from the catalogue is still a plant one.
TEST_F(CatalogueWindow, EntryAddedBesideAnotherKindIsOfTheKindServed)
{
    addCatalogue(Kind::ThermalBridges, QStringLiteral("Nur regelmäßig"), 6, 1001);
    addBridge(QStringLiteral("Abstandhalter"), 6, 60, 1001, WBRegelmaessig, 0.003);
    openCatalogue();
    openFor(WBAnlage);
    ASSERT_TRUE(listed().isEmpty());
    ASSERT_EQ(form->currentEntry(Kind::ThermalBridges)->text(0), QStringLiteral("Abstandhalter"));
    catalogue->DBNavigator2Click(NavigatorButton::Insert);
    QApplication::processEvents();
    ASSERT_EQ(listed().size(), 1);
    EXPECT_EQ(catalogue->currentEntry()->integer("Auswahl"), WBAnlage);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM WBwerte WHERE Auswahl = 1")), 1);
}

} // namespace
} // namespace quilora
