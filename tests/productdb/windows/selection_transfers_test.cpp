// Selection mode of the database window: each way out leaves it in one step, and the
// transfers write the current entry into the working set and the main window's inputs.

#include "Form7Fixture.h"

#include "engine/LayerEditing.h"
#include "engine/RecordText.h"
#include "engine/WorkingSet.h"
#include "platform/InputState.h"
#include "productdb/Transfer.h"
#include "productdb/windows/SelectionTransfers.h"
#include "productdb/windows/SourceFields.h"

#include <QApplication>
#include <QGroupBox>
#include <QHideEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quilora::productdb {
namespace {

// The window with a material catalogue (a pipe insulation with thicknesses, a material
// whose fit zeroed it), media, claddings and climates, linked to stand-ins for the main
// window's fields that record what the window asks of it.
class SelectionWindow : public testing::Form7Fixture {
protected:
    std::unique_ptr<WorkingSet> ws = std::make_unique<WorkingSet>();
    std::map<std::string, std::unique_ptr<QLineEdit>> fields;
    QListWidget names;
    QListWidget thicknesses;
    std::vector<std::string> calls;
    std::unique_ptr<SelectionTransfers> transfers;

    void SetUp() override
    {
        addCatalogue(Kind::Materials, "Dämmstoffe", 1, 5);
        addEntry(Kind::Materials, "Steinwolle", 1, 101, 5);
        addEntry(Kind::Materials, "Ohne Funktion", 1, 102, 5);
        database.exec("UPDATE Produktwerte SET Funktion = 1, K1 = 0.034, K2 = 0.0001, "
                      "Rohrgeometrie = 1, Wandgeometrie = 1 WHERE Produkt_ID = 101");
        database.exec("UPDATE Produktwerte SET Funktion = 1 WHERE Produkt_ID = 102");
        database.exec("INSERT INTO Dicken (Dicke, Produkt_ID) VALUES (40, 101), (60, 101)");
        addCatalogue(Kind::Media, "Gase", 2, 5);
        addEntry(Kind::Media, "Sattdampf", 2, 201, 5);
        addCatalogue(Kind::Media, "Leer", 6, 5);
        database.exec("UPDATE Medienwerte SET Auswahl = 1, Rohdichte = 5.15, Waermekapazitaet = "
                      "2.72, lambda = 0.034, Temperatur = 180 WHERE Produkt_ID = 201");
        addCatalogue(Kind::Claddings, "Bleche", 3, 5);
        addEntry(Kind::Claddings, "Aluminium", 3, 301, 5);
        addEntry(Kind::Claddings, "Stahlblech", 3, 302, 5);
        database.exec("UPDATE Mantelwerte SET Emissionsgrad = 0.26, \"Strahlungskoeffizient CH\" "
                      "= 5.0, \"Strahlungskoeffizient CV\" = 4.0 WHERE Produkt_ID = 302");
        addCatalogue(Kind::Climates, "Innen", 4, 5);
        addEntry(Kind::Climates, "Halle", 4, 401, 5);
        database.exec("UPDATE Aussenklimawerte SET Temperatur = 18, Wind = 0.5, relFeuchte = 65 "
                      "WHERE Produkt_ID = 401");
        addCatalogue(Kind::ThermalBridges, "Leer", 5, 5);
        open();

        writeText(ws->Datensatz.Komponente, u"Pipe");
        TransferLink link;
        link.fields.ws = ws.get();
        QLineEdit **edits[] = {&link.fields.Edit14, &link.fields.Edit15, &link.fields.Edit20,
                               &link.fields.Edit23, &link.fields.Edit26, &link.fields.Edit27,
                               &link.fields.Edit30, &link.fields.Edit59, &link.fields.Edit60,
                               &link.fields.Edit61, &link.fields.Edit64};
        const char *editNames[] = {"Edit14", "Edit15", "Edit20", "Edit23", "Edit26", "Edit27",
                                   "Edit30", "Edit59", "Edit60", "Edit61", "Edit64"};
        for (std::size_t i = 0; i < std::size(edits); ++i) {
            auto &field = fields[editNames[i]];
            field = std::make_unique<QLineEdit>(QStringLiteral("alt"));
            setInputActive(*field, true);
            *edits[i] = field.get();
        }
        link.ListBox1 = &names;
        link.ListBox2 = &thicknesses;
        link.Dickenanzeige = [] { return true; };
        link.Schichterror = [this](const std::string &text) { calls.push_back("notice " + text); };
        link.Button4Click = [this] { calls.push_back("refresh"); };
        link.withdrawNewLayer = [this](int row) {
            calls.push_back("withdraw");
            removeLayer(*ws, row + 1);
        };
        transfers = std::make_unique<SelectionTransfers>(*form, link);
    }

    QLineEdit &field(const char *name) { return *fields.at(name); }

    // "Neue Schicht" as the main window makes it: a placeholder behind the layers there.
    void newLayer()
    {
        ws->Schichtanzahl = ws->Datensatz.Schichtanzahl;
        ASSERT_TRUE(insertLayer(*ws, ws->Datensatz.Schichtanzahl + 1, 10, u"keine Dämmung"));
        ws->SPlatz = ws->Datensatz.Schichtanzahl - 1;
        names.addItem(QStringLiteral("keine Dämmung"));
        thicknesses.addItem(QStringLiteral("keine Dicke"));
        transfers->openForMaterial(true);
    }

    void choosePosition(int item)
    {
        form->findChild<QGroupBox *>(QStringLiteral("RadioGroup4"))
            ->findChildren<QRadioButton *>()
            .at(item)
            ->setChecked(true);
    }

    // Nothing of selection mode is left and the window is hidden.
    void expectLeft()
    {
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(form->inSelectionMode());
        for (Kind kind : {Kind::Materials, Kind::Media, Kind::Claddings, Kind::Climates})
            EXPECT_FALSE(form->transferButton(kind)->isVisibleTo(form.get()));
        EXPECT_FALSE(
            form->findChild<QWidget *>(QStringLiteral("Panel12"))->isVisibleTo(form.get()));
        EXPECT_FALSE(
            form->findChild<QWidget *>(QStringLiteral("RadioGroup4"))->isVisibleTo(form.get()));
    }
};

TEST_F(SelectionWindow, EveryWayOutLeavesSelectionModeOnceAndWithdrawsANewLayerWithoutMaterial)
{
    struct Case {
        const char *what;
        std::function<void()> end;
        std::vector<std::string> calls;
        int layers;
    };
    const std::string refused106 = "notice " + quilora::messageText(106).toStdString();
    const std::string refused89 = "notice " + quilora::messageText(89).toStdString();
    const Case cases[] = {
        {"taken", [&] { form->transferButton(Kind::Materials)->click(); }, {"refresh"}, 2},
        {"refused position",
         [&] {
             choosePosition(PositionAussen);
             form->transferButton(Kind::Materials)->click();
         },
         {"withdraw", "refresh", refused106},
         1},
        {"refused material",
         [&] {
             choose("DBGrid1", "Ohne Funktion");
             form->transferButton(Kind::Materials)->click();
         },
         {"withdraw", "refresh", refused89},
         1},
        {"Schließen", [&] { form->Button2Click(); }, {"withdraw", "refresh"}, 1},
        {"window closed", [&] { form->close(); }, {"withdraw", "refresh"}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // An inner layer is there; the new one goes behind it.
        ws->Datensatz = {};
        writeText(ws->Datensatz.Komponente, u"Pipe");
        names.clear();
        thicknesses.clear();
        newLayer();
        choose("DBGrid1", "Steinwolle");
        choosePosition(PositionInnen);
        form->transferButton(Kind::Materials)->click();
        ASSERT_EQ(ws->Datensatz.Schicht[1].LageSchicht, LageInnen);
        newLayer();
        choose("DBGrid1", "Steinwolle");
        choosePosition(PositionWandung);
        calls.clear();
        ASSERT_TRUE(form->inSelectionMode());

        c.end();

        expectLeft();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(ws->Datensatz.Schichtanzahl, c.layers);
        EXPECT_EQ(ws->Schichtanzahl, c.layers);
        // Closing the window again, or for browsing, is no second end.
        calls.clear();
        form->close();
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(SelectionWindow, ASourceChosenWhileANewLayerWaitsWithdrawsTheLayer)
{
    newLayer();
    calls.clear();
    transfers->openForSource(static_cast<int>(Kind::Climates), QStringLiteral("Halle"));
    EXPECT_EQ(calls, (std::vector<std::string>{"withdraw", "refresh"}));
    EXPECT_EQ(ws->Datensatz.Schichtanzahl, 0);
    EXPECT_TRUE(form->transferButton(Kind::Climates)->isVisibleTo(form.get()));
    EXPECT_FALSE(form->transferButton(Kind::Materials)->isVisibleTo(form.get()));
}

TEST_F(SelectionWindow, AMinimizedWindowKeepsItsSelection)
{
    newLayer();
    calls.clear();
    form->showMinimized();
    QApplication::processEvents();
    QHideEvent spontaneous;
    QApplication::sendEvent(form.get(), &spontaneous);
    EXPECT_TRUE(form->inSelectionMode());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ws->Datensatz.Schichtanzahl, 1);
}

TEST_F(SelectionWindow, TheMaterialNameAndThicknessReachTheLayerRows)
{
    newLayer();
    choose("DBGrid1", "Steinwolle");
    choose("DBGrid3", "60");
    choosePosition(PositionAussen);
    form->transferButton(Kind::Materials)->click();

    EXPECT_EQ(names.item(0)->text(), "Steinwolle");
    EXPECT_EQ(thicknesses.item(0)->text(), "60");
    EXPECT_DOUBLE_EQ(ws->Datensatz.Schichtdicke[1], 0.060);
    EXPECT_DOUBLE_EQ(ws->Datensatz.ExistDicke[1][0].d, 0.060);
    EXPECT_EQ(ws->Datensatz.Schicht[1].LageSchicht, LageAussen);
}

TEST_F(SelectionWindow, AnExistingLayerShowsItsMaterialAndItsClassFixedAndKeepsIt)
{
    newLayer();
    choose("DBGrid1", "Steinwolle");
    choosePosition(PositionWandung);
    form->transferButton(Kind::Materials)->click();
    ASSERT_EQ(ws->Datensatz.Schicht[1].LageSchicht, LageTraeger);

    choose("DBGrid1", "Ohne Funktion");
    ws->Datensatz.Schicht[1].fgesWB.fges = 1.15;
    ws->Datensatz.Schicht[1].RegelWBSumme = 0.0025;
    ws->SPlatz = 0;
    transfers->openForMaterial(false);
    EXPECT_EQ(form->findChild<QLineEdit *>(QStringLiteral("Edit33"))->text(), "1,150");
    EXPECT_EQ(form->findChild<QLineEdit *>(QStringLiteral("Edit57"))->text(), "0,00250");
    ASSERT_NE(form->currentEntry(Kind::Materials), nullptr);
    EXPECT_EQ(form->currentEntry(Kind::Materials)->text(0), "Steinwolle"); // the layer's
    auto *positions = form->findChild<QGroupBox *>(QStringLiteral("RadioGroup4"));
    EXPECT_FALSE(positions->isEnabled());
    EXPECT_EQ(form->positionItem(), PositionWandung);
    calls.clear();
    form->close();
    EXPECT_EQ(calls, std::vector<std::string>{"refresh"}); // nothing withdrawn
    EXPECT_EQ(ws->Datensatz.Schichtanzahl, 1);
}

TEST_F(SelectionWindow, WithoutACurrentEntryATransferDoesNothing)
{
    transfers->openForSource(static_cast<int>(Kind::Media), {});
    choose("DBGrid4", "Leer");
    ASSERT_EQ(form->currentEntry(Kind::Media), nullptr);
    transfers->Button11Click();
    EXPECT_TRUE(form->inSelectionMode());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(field("Edit60").text(), "alt");
    EXPECT_EQ(ws->Medium, 0);
}

TEST_F(SelectionWindow, SourcesWriteTheirValuesIntoWindowColouredFieldsOnly)
{
    // Humidity is not an input here; the ambient temperature is one that the climate
    // dialog disabled while the database chooses.
    setInputActive(field("Edit20"), false);
    field("Edit15").setEnabled(false);
    transfers->openForSource(static_cast<int>(Kind::Climates), QStringLiteral("Halle"));
    form->transferButton(Kind::Climates)->click();
    EXPECT_EQ(field("Edit61").text(), "Halle");
    EXPECT_EQ(field("Edit15").text(), "18");
    EXPECT_EQ(field("Edit23").text(), "0,5");
    EXPECT_EQ(field("Edit20").text(), "alt");
    EXPECT_DOUBLE_EQ(ws->Datensatz.RelFeuchteAussen, 65);
    EXPECT_DOUBLE_EQ(ws->TAussen, 18);

    transfers->openForSource(static_cast<int>(Kind::Media), QStringLiteral("Sattdampf"));
    form->transferButton(Kind::Media)->click();
    EXPECT_EQ(field("Edit60").text(), "Sattdampf");
    EXPECT_EQ(field("Edit27").text(), "5,15");
    EXPECT_EQ(field("Edit14").text(), "180");
    EXPECT_EQ(ws->Medium, 2);
    for (const char *name : {"Edit26", "Edit27", "Edit30"}) {
        EXPECT_FALSE(field(name).isEnabled()) << name;
        EXPECT_TRUE(isInputActive(field(name))) << name;
    }

    // The dialog names the cladding the component has: the cursor goes there.
    transfers->openForSource(static_cast<int>(Kind::Claddings), QStringLiteral("Stahlblech"));
    ASSERT_NE(form->currentEntry(Kind::Claddings), nullptr);
    EXPECT_EQ(form->currentEntry(Kind::Claddings)->text(0), "Stahlblech");
    form->transferButton(Kind::Claddings)->click();
    EXPECT_EQ(field("Edit59").text(), "Stahlblech");
    EXPECT_EQ(field("Edit64").text(), "0,26");
    EXPECT_DOUBLE_EQ(ws->Mantel.CStrahlung, 4.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"refresh", "refresh", "refresh"}));
    expectLeft();
}

} // namespace
} // namespace quilora::productdb
