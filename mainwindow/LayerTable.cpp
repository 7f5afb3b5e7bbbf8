// The layer table of the main window: appending, inserting and removing layers, the
// row selection shared by the four lists and the windows opened for one layer.

#include "InputRanges.h"
#include "TForm1.h"
#include "TForm12.h"

#include "engine/LayerEditing.h"
#include "engine/WorkingSet.h"
#include "messages/MessageTable.h"
#include "messages/TVersionSprache.h"
#include "platform/ProgramNameTexts.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace quilora {

namespace {

constexpr int schichtfehlerMessage = 106;
constexpr int keineDaemmungMessage = 314;
constexpr int keineDickeMessage = 315;

QString message(int number)
{
    return QString::fromStdString(textstr[number]);
}

// Connects a list's click or double-click to a handler taking the clicked row.
template <class Signal>
void onRow(TForm1 *form, QListWidget *list, Signal signal, void (TForm1::*handler)(int))
{
    QObject::connect(list, signal, form, [form, list, handler](QListWidgetItem *item) {
        (form->*handler)(list->row(item));
    });
}

} // namespace

void TForm1::connectLayerTable()
{
    connect(Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
    connect(Button18, &QPushButton::clicked, this, &TForm1::Button18Click);
    connect(Button12, &QPushButton::clicked, this, &TForm1::Button12Click);
    onRow(this, ListBox1, &QListWidget::itemClicked, &TForm1::ListBox1Click);
    onRow(this, ListBox2, &QListWidget::itemClicked, &TForm1::ListBox2Click);
    onRow(this, ListBox3, &QListWidget::itemClicked, &TForm1::ListBox3Click);
    onRow(this, ListBox4, &QListWidget::itemClicked, &TForm1::ListBox4Click);
    onRow(this, ListBox1, &QListWidget::itemDoubleClicked, &TForm1::ListBox1DblClick);
    onRow(this, ListBox3, &QListWidget::itemDoubleClicked, &TForm1::ListBox3DblClick);
    onRow(this, ListBox4, &QListWidget::itemDoubleClicked, &TForm1::ListBox4DblClick);

    // The column cuts long material names; each row names its material in full as a tip.
    const auto nameTips = [this] {
        for (int row = 0; row < ListBox1->count(); ++row) {
            QListWidgetItem *item = ListBox1->item(row);
            if (item->toolTip() != item->text())
                item->setToolTip(item->text());
        }
    };
    connect(ListBox1->model(), &QAbstractItemModel::rowsInserted, this, nameTips);
    connect(ListBox1->model(), &QAbstractItemModel::dataChanged, this, nameTips);
}

void TForm1::selectLayerRow(int row)
{
    for (QListWidget *list : {ListBox1, ListBox2, ListBox3, ListBox4}) {
        const QSignalBlocker quiet(list);
        if (row >= 0 && row < list->count()) {
            list->setCurrentRow(row);
        } else {
            list->setCurrentRow(-1);
            list->clearSelection();
        }
    }
}

void TForm1::Button11Click()
{
    addLayerBefore(std::clamp(ws.Datensatz.Schichtanzahl, 0, maxSchichten));
}

void TForm1::Button18Click()
{
    const int row = ListBox1->currentRow();
    if (row >= 0)
        addLayerBefore(row);
}

void TForm1::addLayerBefore(int row)
{
    ws.Schichtanzahl = ws.Datensatz.Schichtanzahl;
    const QString placeholder = programNameText(keineDaemmungMessage);
    if (!insertLayer(ws, row + 1, VersionSprache.Schichten, placeholder.toStdU16String())) {
        // The results on show are not those of the build-up asked for: greyed, as after
        // any refused input, until the next run.
        ws.ErgebnisseAktuell = false;
        showResultsState();
        Schichterror(belegt(ws.Datensatz) ? layerLimitRefusal(VersionSprache.Schichten)
                                          : textstr[schichtfehlerMessage]);
        return;
    }
    ListBox1->insertItem(row, placeholder);
    ListBox2->insertItem(row, message(keineDickeMessage));
    ws.SPlatz = row;
    ws.projektGeaendert();
    layerAdded();
}

void TForm1::layerAdded()
{
    // The results on show belong to the layers before: they are neither stored with the
    // component nor shown after the switch. The new layer is calculated once its material
    // is taken over.
    clearRunResults();
    Button6Click();
    clearRunResults();
    selectLayerRow(ws.SPlatz);
    openMaterialWindows(LayerChoice::NewLayer);
}

void TForm1::openMaterialWindows(LayerChoice choice)
{
    // The correction windows are filled first: the database window shows their F and
    // surcharge beside the material.
    if (prefillFactorWindow)
        prefillFactorWindow(choice, false);
    if (prefillSurchargeWindow)
        prefillSurchargeWindow(choice, false);
    if (openMaterialSelection)
        openMaterialSelection(choice);
}

void TForm1::Button12Click()
{
    const int row = ListBox1->currentRow();
    if (row < 0)
        return;
    ws.Schichtanzahl = ws.Datensatz.Schichtanzahl;
    if (!removeLayer(ws, row + 1))
        return;
    for (QListWidget *list : {ListBox1, ListBox2, ListBox3, ListBox4})
        delete list->takeItem(row);
    ws.projektGeaendert();
    // Stored, reloaded and calculated again, so no result of the removed layer stays.
    Button4Click();
    ws.SPlatz = std::max(0, ListBox1->currentRow());
}

void TForm1::withdrawNewLayer(int row)
{
    ws.Schichtanzahl = ws.Datensatz.Schichtanzahl;
    if (!removeLayer(ws, row + 1))
        return;
    for (QListWidget *list : {ListBox1, ListBox2, ListBox3, ListBox4}) {
        if (row < list->count())
            delete list->takeItem(row);
    }
    if (ws.SPlatz > row)
        --ws.SPlatz;
}

void TForm1::ListBox1Click(int row)
{
    selectLayerRow(row);
    ws.SPlatz = row;
}

void TForm1::ListBox3Click(int row)
{
    ListBox1Click(row);
}

void TForm1::ListBox4Click(int row)
{
    ListBox1Click(row);
}

void TForm1::ListBox2Click(int row)
{
    selectLayerRow(row);
    if (Form12 && row >= 0)
        Form12->showForRow(row);
}

bool TForm1::chooseLayerRow(int row)
{
    selectLayerRow(row);
    const int slot = row + 1;
    if (row < 0 || slot > std::min(ws.Datensatz.Schichtanzahl, maxSchichten))
        return false;
    ws.SPlatz = row;
    neutralCorrections(ws.Datensatz.Schicht[slot]);
    neutralCorrections(ws.Schicht[slot]);
    return true;
}

void TForm1::ListBox1DblClick(int row)
{
    if (chooseLayerRow(row))
        openMaterialWindows(LayerChoice::ExistingLayer);
}

void TForm1::ListBox3DblClick(int row)
{
    if (chooseLayerRow(row) && prefillSurchargeWindow)
        prefillSurchargeWindow(LayerChoice::ExistingLayer, true);
}

void TForm1::ListBox4DblClick(int row)
{
    if (chooseLayerRow(row) && prefillFactorWindow)
        prefillFactorWindow(LayerChoice::ExistingLayer, true);
}

} // namespace quilora
