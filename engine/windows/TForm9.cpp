#include "TForm9.h"

#include "CorrectionParts.h"

#include "engine/NumberText.h"
#include "engine/RegularBridges.h"
#include "engine/WorkingSet.h"
#include "messages/MessageTable.h"
#include "platform/FieldNumbers.h"
#include "platform/FormParts.h"
#include "platform/ProgramNameTexts.h"
#include "productdb/windows/PanelRadioGroup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace quilora {

using productdb::PanelRadioGroup;

namespace {

enum RuleItem { ItemVdi2055 = 0, ItemIso23993 = 1 };

// A count as the list shows it: a whole number in at least two characters.
QString countText(std::int32_t count)
{
    return QString::fromStdString(fixed(count, 2, 0));
}

// A single value as the list shows it: with a decimal point, at least four decimals and as
// many more as it needs to read back unchanged.
QString valueText(double value)
{
    return withDecimalPoint(shownNumber(value, 4, true));
}

QString textOf(const QListWidget *list, int listRow)
{
    const QListWidgetItem *item = list->item(listRow);
    return item ? item->text() : QString();
}

void setTextOf(QListWidget *list, int listRow, const QString &text)
{
    if (QListWidgetItem *item = list->item(listRow))
        item->setText(text);
}

} // namespace

TForm9::TForm9(WorkingSet &ws, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), ws(ws)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(tr("Betriebswärmeleitfähigkeit Zuschläge"));
    build();
    connect(Button3, &QPushButton::clicked, this, &TForm9::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &TForm9::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TForm9::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &TForm9::Button4Click);
    connect(Button9, &QPushButton::clicked, this, &TForm9::Button9Click);
    connect(Button10, &QPushButton::clicked, this, &TForm9::Button10Click);
    connect(ListBox1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { ListBox1Click(ListBox1->row(item)); });
    // The three lists move their selection together.
    for (QListWidget *list : {ListBox1, ListBox2, ListBox3})
        connect(list, &QListWidget::currentRowChanged, this, &TForm9::selectRow);
    RadioGroup5->onClick = [this] { RadioGroup5Click(); };
    for (PanelRadioGroup *selector : {RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4})
        selector->onClick = [this] { RadioGroup1Click(); };
}

void TForm9::build()
{
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    RadioGroup5 =
        new PanelRadioGroup(QStringLiteral("RadioGroup5"), QString(),
                            {QStringLiteral("VDI 2055"), QStringLiteral("ISO 23993")}, this);
    RadioGroup5->setItemIndex(ItemIso23993);
    arrangeInColumns(*RadioGroup5);
    layout->addWidget(RadioGroup5);
    layout->addWidget(buildVdiPanel());
    layout->addWidget(buildRows());

    auto *sum = new QHBoxLayout;
    sum->addWidget(new QLabel(tr("Summe Zuschlagswert inkl. Faktor b gesamt"), this));
    Edit2 = makeEdit(this, "Edit2", "");
    Edit2->setEnabled(false);
    sum->addWidget(Edit2);
    sum->addWidget(new QLabel(QStringLiteral("W/(mK)"), this));
    layout->addLayout(sum);

    Hinweis = makeNoticeLine(this);
    layout->addWidget(Hinweis);
    auto *buttons = new QHBoxLayout;
    Button3 = makeButton(this, "Button3", tr("Berechnen"));
    Button2 = makeButton(this, "Button2", tr("Übernehmen"));
    Button1 = makeButton(this, "Button1", tr("Abbrechen"));
    buttons->addStretch();
    for (QPushButton *button : {Button3, Button2, Button1})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    RadioGroup5Click();
}

QWidget *TForm9::buildVdiPanel()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *panel = new QGridLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(new QLabel(QStringLiteral("VDI 2055"), Panel1), 0, 0);
    panel->addWidget(new QLabel(tr("Faktor b"), Panel1), 0, 1);
    Edit1 = makeEdit(Panel1, "Edit1", "1");
    Edit1->setEnabled(false);
    panel->addWidget(Edit1, 0, 2);
    panel->addWidget(new QLabel(tr("Bitte Werte entsprechend anpassen!"), Panel1), 0, 3);
    RadioGroup1 = new PanelRadioGroup(
        QStringLiteral("RadioGroup1"), tr("Mitteltemperatur"),
        {QStringLiteral("100 °C"), QStringLiteral("200 °C"), QStringLiteral("300 °C")}, Panel1);
    RadioGroup2 =
        new PanelRadioGroup(QStringLiteral("RadioGroup2"), tr("Geometrie"),
                            {tr("ebene Flächen"), tr("Rohrdurchmesser >300 mm"),
                             tr("Rohrdurchmesser =300 mm"), tr("Rohrdurchmesser =100 mm")},
                            Panel1);
    RadioGroup3 = new PanelRadioGroup(
        QStringLiteral("RadioGroup3"), tr("Ummantelung"),
        {tr("Stahlblech austenitisch"), tr("Stahlblech ferritisch"), tr("Aluminiumblech")}, Panel1);
    RadioGroup4 = new PanelRadioGroup(
        QStringLiteral("RadioGroup4"), tr("Dämmdicke"),
        {QStringLiteral("= 100 mm"), QStringLiteral("= 200 mm"), QStringLiteral("> 200 mm")},
        Panel1);
    int column = 0;
    for (PanelRadioGroup *selector : {RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4})
        panel->addWidget(selector, 1, column++);
    return Panel1;
}

QWidget *TForm9::buildRows()
{
    auto *rows = new QWidget(this);
    auto *grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    const QString headings[] = {
        tr("Trag- und Stützkonstruktionen VDI 2055 Anhang A5 / DIN EN ISO 23993"),
        tr("Anzahl\n/m oder /m²"), tr("Einzel - Zuschlagswert\nDl W/(mK)")};
    QListWidget **lists[] = {&ListBox1, &ListBox2, &ListBox3};
    const char *names[] = {"ListBox1", "ListBox2", "ListBox3"};
    for (int column = 0; column < 3; ++column) {
        auto *heading = new QLabel(headings[column], rows);
        grid->addWidget(heading, 0, column);
        *lists[column] = new QListWidget(rows);
        (*lists[column])->setObjectName(QString::fromLatin1(names[column]));
        grid->addWidget(*lists[column], 1, column);
    }
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    Edit3 = makeEdit(rows, "Edit3", "");
    Edit4 = makeEdit(rows, "Edit4", "");
    Edit5 = makeEdit(rows, "Edit5", "");
    // The direct entry of a row, under the column it fills.
    Edit3->setPlaceholderText(tr("Bezeichnung"));
    Edit4->setPlaceholderText(tr("Anzahl"));
    Edit5->setPlaceholderText(tr("Dl in W/(mK)"));
    grid->addWidget(Edit3, 2, 0);
    grid->addWidget(Edit4, 2, 1);
    grid->addWidget(Edit5, 2, 2);
    auto *buttons = new QHBoxLayout;
    Button4 = makeButton(rows, "Button4", tr("Direkt"));
    Button9 = makeButton(rows, "Button9", tr("Datenbank"));
    Button10 = makeButton(rows, "Button10", tr("Entfernen"));
    for (QPushButton *button : {Button4, Button9, Button10})
        buttons->addWidget(button);
    buttons->addStretch();
    grid->addLayout(buttons, 3, 0, 1, 3);
    return rows;
}

void TForm9::fillForRow(int tableRow, bool newLayer)
{
    const WindowLayer chosen = windowLayer(ws, tableRow);
    if (!recordLayer(ws, chosen))
        return;
    target = chosen;
    // The lists are filled anew: no row of them waits for the catalogue any more.
    ws.WBPlatz = -1;
    if (newLayer) {
        changeLayer(ws, target, [](Daemmstoff &layer) {
            layer.faktorb = 1;
            layer.RegelWBSumme = 0;
            storeSurchargeRows(layer, {});
        });
    }
    const Daemmstoff &layer = *currentLayer();
    // b and Δλ are shown only; computing derives them again.
    Edit1->setText(shownNumber(layer.faktorb, newLayer ? 4 : 3));
    Edit2->setText(shownNumber(layer.RegelWBSumme, 5));
    for (QListWidget *list : {ListBox1, ListBox2, ListBox3}) {
        const QSignalBlocker quiet(list);
        list->clear();
    }
    if (!newLayer) {
        for (const TRegelWB &entry : layer.RegelWB) {
            if (entry.StegWBWert > 0)
                appendRow(shownNameText(NameField::RegularBridge,
                                        QString::fromStdU16String(readText(entry.StegWB))),
                          countText(entry.Anzahl), valueText(entry.StegWBWert));
        }
    }
    const VdiItems shown = newLayer ? VdiItems{}
                                    : VdiItems{layer.MitteltempWB, layer.GeometrieWB,
                                               layer.MantelWB, layer.DaemmdickeWB};
    RadioGroup1->setItemIndex(shown.Mitteltemp);
    RadioGroup2->setItemIndex(shown.Geometrie);
    RadioGroup3->setItemIndex(shown.Mantel);
    RadioGroup4->setItemIndex(shown.Daemmdicke);
    // A b other than 1 comes from VDI 2055: its rule is shown, so computing again gives the
    // layer's own b.
    RadioGroup5->setItemIndex(layer.faktorb != 1 ? ItemVdi2055 : ItemIso23993);
    RadioGroup5Click();
    showNotice(*Hinweis, nullptr, {});
}

const Daemmstoff *TForm9::currentLayer()
{
    const Daemmstoff *layer = recordLayer(ws, target);
    if (!layer)
        hide();
    return layer;
}

std::optional<int> TForm9::catalogueLayer()
{
    if (!currentLayer())
        return std::nullopt;
    return target.row;
}

void TForm9::showWindow()
{
    // Without a catalogue "Datenbank" offers nothing.
    Button9->setEnabled(static_cast<bool>(openCatalogue));
    show();
    raise();
    activateWindow();
}

int TForm9::rowCount() const
{
    return ListBox1->count();
}

void TForm9::selectRow(int listRow)
{
    for (QListWidget *list : {ListBox1, ListBox2, ListBox3}) {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(listRow < list->count() ? listRow : -1);
    }
}

void TForm9::appendRow(const QString &name, const QString &count, const QString &value)
{
    for (auto [list, text] : {std::pair{ListBox1, name}, {ListBox2, count}, {ListBox3, value}}) {
        const QSignalBlocker quiet(list);
        list->addItem(text);
    }
    selectRow(rowCount() - 1);
}

bool TForm9::compute()
{
    if (!currentLayer())
        return false;
    const SurchargeRule rule =
        RadioGroup5->itemIndex() == ItemIso23993 ? SurchargeRule::Iso23993 : SurchargeRule::Vdi2055;
    const VdiItems items{RadioGroup1->itemIndex(), RadioGroup2->itemIndex(),
                         RadioGroup3->itemIndex(), RadioGroup4->itemIndex()};
    const double b = faktorB(rule, items);
    Edit1->setText(shownNumber(b, 3));

    // A name the program wrote keeps the language it was saved in.
    const Daemmstoff &stored = *currentLayer();
    std::vector<SurchargeRow> rows;
    for (int k = 0; k < rowCount(); ++k) {
        const QString storedName =
            QString::fromStdU16String(readText(stored.RegelWB[std::min(k + 1, 10)].StegWB));
        rows.push_back({keptNameText(NameField::RegularBridge, textOf(ListBox1, k), storedName)
                            .toStdU16String(),
                        roundedCount(fieldNumber(textOf(ListBox2, k))).value_or(0),
                        fieldNumber(textOf(ListBox3, k))});
    }
    const double sum = surchargeSum(b, rows);
    changeLayer(ws, target, [&](Daemmstoff &layer) {
        storeSurchargeRows(layer, rows);
        layer.RegelWBSumme = sum;
        layer.faktorb = b;
        layer.MitteltempWB = items.Mitteltemp;
        layer.GeometrieWB = items.Geometrie;
        layer.MantelWB = items.Mantel;
        layer.DaemmdickeWB = items.Daemmdicke;
    });
    Edit2->setText(shownNumber(sum, 5));
    return true;
}

void TForm9::Button3Click()
{
    compute();
}

void TForm9::Button2Click()
{
    if (!compute())
        return;
    const QString text = QString::fromStdString(fixed(currentLayer()->RegelWBSumme, 1, 5));
    Edit2->setText(text);
    if (surchargeTaken)
        surchargeTaken(target.row, text);
    hide();
}

void TForm9::Button1Click()
{
    hide();
}

bool TForm9::refuseTenthRow()
{
    if (rowCount() < maxRegelWBZeilen)
        return false;
    showNotice(*Hinweis, Schichterror, textstr[zuVieleWaermebruecken]);
    return true;
}

void TForm9::Button4Click()
{
    if (refuseTenthRow() || !currentLayer())
        return;
    const std::optional<double> typedCount = typedNumber(*Edit4, 0);
    const std::optional<std::int32_t> count = typedCount ? roundedCount(*typedCount) : std::nullopt;
    if (!count) {
        showNotice(*Hinweis, Schichterror, refusalText(nameAnzahl));
        return;
    }
    const std::optional<double> value = typedNumber(*Edit5, 0);
    if (!value || *value < 0) {
        showNotice(*Hinweis, Schichterror, refusalText(nameWert));
        return;
    }
    const int n = rowCount();
    ws.WBPlatz = n;
    const QString name = Edit3->text();
    appendRow(name, countText(*count), valueText(*value));
    changeLayer(ws, target, [&](Daemmstoff &layer) {
        TRegelWB &entry = layer.RegelWB[n + 1];
        writeText(entry.StegWB, name.toStdU16String());
        entry.StegWBWert = *value;
        entry.Anzahl = *count;
    });
    for (QLineEdit *edit : {Edit3, Edit4, Edit5})
        edit->clear();
    showNotice(*Hinweis, nullptr, {});
}

void TForm9::Button9Click()
{
    if (refuseTenthRow() || !openCatalogue || !currentLayer())
        return;
    const int n = rowCount();
    const QString placeholder = QString::fromStdString(textstr[keineWaermebruecke]);
    appendRow(placeholder, QStringLiteral("0"), QStringLiteral("0"));
    changeLayer(ws, target, [&](Daemmstoff &layer) {
        TRegelWB &entry = layer.RegelWB[n + 1];
        writeText(entry.StegWB, placeholder.toStdU16String());
        entry.StegWBWert = 0;
        entry.Anzahl = 0;
    });
    ws.WBPlatz = n;
    openCatalogue();
    compute();
}

void TForm9::ListBox1Click(int listRow)
{
    if (listRow < 0 || listRow >= rowCount() || !currentLayer())
        return;
    selectRow(listRow);
    ws.WBPlatz = listRow;
    if (openCatalogue)
        openCatalogue();
}

void TForm9::Button10Click()
{
    const int selected = ListBox1->currentRow();
    if (selected < 0 || selected >= rowCount() || !currentLayer())
        return;
    // The row the catalogue fills keeps to its bridge: it moves up with the rows behind the
    // removed one, and a removed row is filled no more, so no other row is overwritten.
    if (ws.WBPlatz == selected)
        ws.WBPlatz = -1;
    else if (ws.WBPlatz > selected)
        --ws.WBPlatz;
    for (QListWidget *list : {ListBox1, ListBox2, ListBox3}) {
        const QSignalBlocker quiet(list);
        delete list->takeItem(selected);
    }
    selectRow(0);
    // The layer keeps exactly the rows that are left, and their sum.
    compute();
}

void TForm9::RadioGroup1Click()
{
    compute();
}

void TForm9::RadioGroup5Click()
{
    Panel1->setVisible(RadioGroup5->itemIndex() == ItemVdi2055);
}

void TForm9::setCatalogueRow(int listRow, const QString &name, const QString &value,
                             const QString &count)
{
    if (listRow < 0 || listRow >= rowCount())
        return;
    setTextOf(ListBox1, listRow, name);
    setTextOf(ListBox3, listRow, value);
    setTextOf(ListBox2, listRow, count);
    // The chosen bridge counts at once, as a typed row does.
    compute();
}

} // namespace quilora
