#include "SelectionTransfers.h"

#include "SourceFields.h"
#include "TForm7.h"

#include "engine/NumberText.h"
#include "engine/RecordText.h"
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
struct FieldText {
    QLineEdit *field;
    QString text;
};

void writeInputs(std::initializer_list<FieldText> texts)
{
    for (const FieldText &each : texts) {
        if (each.field && isInputActive(*each.field))
            each.field->setText(each.text);
    }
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
    const Daemmstoff &layer = ws.Datensatz.Schicht[layerRow + 1];
    // The layer's own corrections beside the material: factor F and surcharge Δλ.
    showCorrection("Edit33", layer.fgesWB.fges, 3);
    showCorrection("Edit57", layer.RegelWBSumme, 5);
    if (newLayer) {
        // The material list follows the chosen catalogue.
        form7.DBGrid2CellClick();
        form7.presetPosition(PositionNone, true);
    } else {
        moveToEntry(Kind::Materials, QString::fromStdU16String(readText(layer.nam)));
        form7.presetPosition(itemOfClass(layer.LageSchicht), false);
    }
    showWindow();
}

void SelectionTransfers::openForSource(int category, const QString &current)
{
    const Kind kind = static_cast<Kind>(category);
    open(kind);
    moveToEntry(kind, current);
    showWindow();
}

void SelectionTransfers::showCorrection(const char *fieldName, double value, int decimals)
{
    if (auto *field = form7.findChild<QLineEdit *>(QString::fromLatin1(fieldName)))
        field->setText(
            QString::fromStdString(withDecimalComma(fixed(value, 1, decimals))).trimmed());
}

void SelectionTransfers::moveToEntry(Kind kind, const QString &name)
{
    const QList<Row> &entries = form7.entryModel(kind)->rows();
    for (int row = 0; row < entries.size(); ++row) {
        if (!name.isEmpty() && entries[row].text(nameColumn) == name) {
            form7.entrySelection(kind)->setCurrentIndex(form7.entryModel(kind)->index(row, 0),
                                                        QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
            return;
        }
    }
}

void SelectionTransfers::openForBrowsing()
{
    if (selecting)
        leave(false);
    form7.RadioGroup1Click();
    form7.DBGrid2CellClick();
    showWindow();
}

std::optional<int> SelectionTransfers::materialRow() const
{
    if (selecting != Kind::Materials)
        return std::nullopt;
    return layerRow;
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
    // A minimized window stays visible to Qt and keeps its selection.
    if (watched == &form7 && event->type() == QEvent::Hide && !form7.isVisible() && selecting)
        leave(false);
    return QObject::eventFilter(watched, event);
}

void SelectionTransfers::leave(bool taken, int notice)
{
    const bool material = selecting == Kind::Materials;
    selecting.reset();
    // A transfer changed the project; a selection left without one did not.
    if (taken && link.fields.ws)
        link.fields.ws->projektGeaendert();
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

std::optional<SelectionTransfers::Chosen> SelectionTransfers::chosen(Kind kind) const
{
    const Row *entry = form7.currentEntry(kind);
    const Row *values = form7.valueModel(kind)->rowAt(0);
    if (selecting != kind || !entry || !values)
        return std::nullopt;
    return Chosen{entry, values};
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
    const std::optional<Chosen> row = chosen(Kind::Media);
    if (!row)
        return;
    WorkingSet &ws = *link.fields.ws;
    transferMedium(ws, *row->values);
    const SourceDialogLink &f = link.fields;
    writeInputs({{f.Edit60, row->entry->text(nameColumn)},
                 {f.Edit27, numberText(ws.Datensatz.Dichte)},
                 {f.Edit26, numberText(ws.Datensatz.WaermeKap)},
                 {f.Edit30, numberText(ws.Datensatz.MediumWaermeleit)},
                 {f.Edit14, numberText(ws.Datensatz.TInnen)}});
    leave(true);
    // The medium's properties are the database's now: shown, not typed over.
    for (QLineEdit *field : {f.Edit26, f.Edit27, f.Edit30}) {
        if (field && isInputActive(*field))
            field->setEnabled(false);
    }
}

void SelectionTransfers::Button10Click()
{
    const std::optional<Chosen> row = chosen(Kind::Claddings);
    if (!row)
        return;
    WorkingSet &ws = *link.fields.ws;
    transferCladding(ws, row->entry->text(nameColumn), *row->values);
    writeInputs({{link.fields.Edit59, row->entry->text(nameColumn)},
                 {link.fields.Edit64, numberText(ws.Mantel.Strahlungskoeff)}});
    leave(true);
}

void SelectionTransfers::Button12Click()
{
    const std::optional<Chosen> row = chosen(Kind::Climates);
    if (!row)
        return;
    WorkingSet &ws = *link.fields.ws;
    transferClimate(ws, *row->values);
    const SourceDialogLink &f = link.fields;
    writeInputs({{f.Edit61, row->entry->text(nameColumn)},
                 {f.Edit15, numberText(ws.Datensatz.TAussen)},
                 {f.Edit23, numberText(ws.Datensatz.vWind)},
                 {f.Edit20, numberText(ws.Datensatz.RelFeuchteAussen)}});
    leave(true);
}

} // namespace quilora::productdb
