#include "SelectionTransfers.h"

#include "SourceFields.h"
#include "TForm7.h"

#include "engine/WorkingSet.h"
#include "platform/InputState.h"
#include "productdb/Transfer.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace quilora::productdb {

namespace {

constexpr int nameColumn = 0;

// Transfers write a main-window field only while it is an input: window coloured. A
// database choice in a source dialog disables the fields it is about to fill, so the
// enabled state does not decide; the record and the field then agree when the main window
// stores its inputs again.
void writeInput(QLineEdit *field, const QString &text)
{
    if (field && isInputActive(*field))
        field->setText(text);
}

void writeRow(QListWidget *list, int row, const QString &text)
{
    if (list && row >= 0 && row < list->count())
        list->item(row)->setText(text);
}

// The position item that shows a layer's class.
int itemOfClass(std::uint8_t lage)
{
    switch (lage) {
    case LageInnen:
        return PositionInnen;
    case LageTraeger:
        return PositionWandung;
    case LageAussen:
        return PositionAussen;
    default:
        return PositionNone;
    }
}

} // namespace

SelectionTransfers::SelectionTransfers(TForm7 &form7, TransferLink link, QObject *parent)
    : QObject(parent), form7(form7), link(std::move(link))
{
    connect(form7.transferButton(Kind::Materials), &QPushButton::clicked, this,
            &SelectionTransfers::Button13Click);
    connect(form7.transferButton(Kind::Media), &QPushButton::clicked, this,
            &SelectionTransfers::Button11Click);
    connect(form7.transferButton(Kind::Claddings), &QPushButton::clicked, this,
            &SelectionTransfers::Button10Click);
    connect(form7.transferButton(Kind::Climates), &QPushButton::clicked, this,
            &SelectionTransfers::Button12Click);
    form7.installEventFilter(this);
}

void SelectionTransfers::openForMaterial(bool isNewLayer)
{
    if (selecting)
        leave(false);
    WorkingSet &ws = *link.fields.ws;
    if (ws.SPlatz < 0 || ws.SPlatz >= ws.Datensatz.Schichtanzahl)
        return;
    // The row is kept: a click on another layer row meanwhile moves SPlatz, not the layer
    // the material is for.
    layerRow = ws.SPlatz;
    newLayer = isNewLayer;
    open(Kind::Materials);
    if (newLayer)
        form7.presetPosition(PositionNone, true);
    else
        form7.presetPosition(itemOfClass(ws.Datensatz.Schicht[layerRow + 1].LageSchicht), false);
    showWindow();
}

void SelectionTransfers::openForSource(int category, const QString &current)
{
    const Kind kind = static_cast<Kind>(category);
    newLayer = false;
    open(kind);
    const QList<Row> &entries = form7.entryModel(kind)->rows();
    for (int row = 0; row < entries.size(); ++row) {
        if (!current.isEmpty() && entries[row].text(nameColumn) == current) {
            form7.entrySelection(kind)->setCurrentIndex(form7.entryModel(kind)->index(row, 0),
                                                        QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
            break;
        }
    }
    showWindow();
}

void SelectionTransfers::openForBrowsing()
{
    if (selecting)
        leave(false);
    form7.RadioGroup1Click();
    form7.DBGrid2CellClick();
    showWindow();
}

void SelectionTransfers::open(Kind kind)
{
    // A selection still open is given up first, so its new layer does not stay behind.
    if (selecting)
        leave(false);
    selecting = kind;
    form7.enterSelectionMode(kind);
}

void SelectionTransfers::showWindow()
{
    form7.show();
    form7.raise();
    form7.activateWindow();
}

bool SelectionTransfers::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &form7 && event->type() == QEvent::Hide && selecting)
        leave(false);
    return QObject::eventFilter(watched, event);
}

void SelectionTransfers::leave(bool taken, int notice)
{
    const bool material = selecting == Kind::Materials;
    selecting.reset();
    form7.leaveSelectionMode();
    form7.hide();
    if (material && newLayer && !taken && link.withdrawNewLayer)
        link.withdrawNewLayer(layerRow);
    newLayer = false;
    if (link.Button4Click)
        link.Button4Click();
    else if (link.fields.Oberflaechenfuehrung)
        link.fields.Oberflaechenfuehrung();
    // After the refresh, whose input check empties the notice box.
    if (notice != 0 && link.Schichterror)
        link.Schichterror(messageText(notice).toStdString());
}

void SelectionTransfers::Button13Click()
{
    const Row *entry = form7.currentEntry(Kind::Materials);
    if (selecting != Kind::Materials || !entry)
        return;
    WorkingSet &ws = *link.fields.ws;
    ws.SPlatz = layerRow;
    MaterialChoice choice;
    choice.name = entry->text(nameColumn);
    choice.produktId = entry->integer("Produkt_ID");
    choice.valueRows = form7.valueModel(Kind::Materials)->rows();
    choice.thicknessRows = form7.thicknessModel()->rows();
    if (const Row *thickness = form7.currentThickness())
        choice.chosenThicknessMm = thickness->number("Dicke");
    choice.positionItem = form7.positionItem();
    choice.newLayer = newLayer;
    choice.Dickenanzeige = !link.Dickenanzeige || link.Dickenanzeige();

    const MaterialTransfer outcome = transferMaterial(ws, ws.SPlatz + 1, choice);
    if (outcome.taken) {
        writeRow(link.ListBox1, ws.SPlatz, choice.name);
        if (outcome.thicknessMm)
            writeRow(link.ListBox2, ws.SPlatz, numberText(*outcome.thicknessMm));
    }
    leave(outcome.taken, outcome.taken ? outcome.geometryNotice : outcome.refusal);
}

void SelectionTransfers::Button11Click()
{
    const Row *entry = form7.currentEntry(Kind::Media);
    const Row *values = form7.valueModel(Kind::Media)->rowAt(0);
    if (selecting != Kind::Media || !entry || !values)
        return;
    WorkingSet &ws = *link.fields.ws;
    transferMedium(ws, *values);
    const SourceDialogLink &f = link.fields;
    writeInput(f.Edit60, entry->text(nameColumn));
    writeInput(f.Edit27, numberText(ws.Datensatz.Dichte));
    writeInput(f.Edit26, numberText(ws.Datensatz.WaermeKap));
    writeInput(f.Edit30, numberText(ws.Datensatz.MediumWaermeleit));
    writeInput(f.Edit14, numberText(ws.Datensatz.TInnen));
    leave(true);
    // The medium's properties are the database's now: shown, not typed over.
    for (QLineEdit *field : {f.Edit26, f.Edit27, f.Edit30}) {
        if (field && isInputActive(*field))
            field->setEnabled(false);
    }
}

void SelectionTransfers::Button10Click()
{
    const Row *entry = form7.currentEntry(Kind::Claddings);
    const Row *values = form7.valueModel(Kind::Claddings)->rowAt(0);
    if (selecting != Kind::Claddings || !entry || !values)
        return;
    WorkingSet &ws = *link.fields.ws;
    transferCladding(ws, entry->text(nameColumn), *values);
    writeInput(link.fields.Edit59, entry->text(nameColumn));
    writeInput(link.fields.Edit64, numberText(ws.Mantel.Strahlungskoeff));
    leave(true);
}

void SelectionTransfers::Button12Click()
{
    const Row *entry = form7.currentEntry(Kind::Climates);
    const Row *values = form7.valueModel(Kind::Climates)->rowAt(0);
    if (selecting != Kind::Climates || !entry || !values)
        return;
    WorkingSet &ws = *link.fields.ws;
    transferClimate(ws, *values);
    const SourceDialogLink &f = link.fields;
    writeInput(f.Edit61, entry->text(nameColumn));
    writeInput(f.Edit15, numberText(ws.Datensatz.TAussen));
    writeInput(f.Edit23, numberText(ws.Datensatz.vWind));
    writeInput(f.Edit20, numberText(ws.Datensatz.RelFeuchteAussen));
    leave(true);
}

} // namespace quilora::productdb
