#include "TForm10.h"

#include "CorrectionParts.h"
#include "TForm20.h"

#include "engine/NumberText.h"
#include "engine/PlantThermalBridges.h"
#include "engine/WorkingSet.h"
#include "messages/MessageTable.h"
#include "platform/FieldNumbers.h"
#include "platform/FormParts.h"
#include "platform/ProgramNameTexts.h"
#include "platform/RadioGroup.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace quilora {

namespace {

constexpr int aufhaengungGebaeude = 110;
constexpr int aufhaengungFreien = 111;

double number(const QLineEdit *edit)
{
    return fieldNumber(edit->text());
}

QString shown(double value, int width, int decimals)
{
    return QString::fromStdString(withDecimalComma(fixed(value, width, decimals)));
}

QString message(int number)
{
    return QString::fromStdString(textstr[number]);
}

} // namespace

TForm10::TForm10(WorkingSet &ws, QWidget *parent) : QWidget(parent, Qt::Window), ws(ws)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(tr("Wärmebrücke Anlage"));
    build();
}

void TForm10::build()
{
    auto *layout = new QVBoxLayout(this);
    auto *lists = new QGridLayout;
    const std::pair<QListWidget **, const char *> listNames[] = {
        {&ListBox3, "ListBox3"}, {&ListBox2, "ListBox2"}, {&ListBox1, "ListBox1"}};
    const QString captions[] = {tr("Bezeichnung Wärmebrücke"), tr("Anzahl"), tr("Werte")};
    int column = 0;
    for (const auto &[list, name] : listNames) {
        *list = new QListWidget(this);
        (*list)->setObjectName(QString::fromLatin1(name));
        lists->addWidget(new QLabel(captions[column], this), 0, column);
        lists->addWidget(*list, 1, column);
        connect(*list, &QListWidget::itemClicked, this,
                [this, list](QListWidgetItem *item) { selectRow((*list)->row(item)); });
        ++column;
    }
    lists->setColumnStretch(0, 3);
    connect(ListBox3, &QListWidget::itemDoubleClicked, this, &TForm10::ListBox3DblClick);
    layout->addLayout(lists);

    RadioGroup5 = new RadioGroup(
        tr("Art der Wärmebrücke"),
        {tr("äquivalente Länge Rohr"), tr("Rohraufhängung pauschal"), tr("Wärmebrücke Datenbank")},
        this);
    RadioGroup5->setObjectName(QStringLiteral("RadioGroup5"));
    RadioGroup2 = new RadioGroup(tr("Art der Wärmebrücke"),
                                 {tr("direkt"), tr("Wärmebrücke Datenbank")}, this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    layout->addWidget(RadioGroup5);
    layout->addWidget(RadioGroup2);
    connect(RadioGroup5, &RadioGroup::itemClicked, this, &TForm10::RadioGroup5Click);
    connect(RadioGroup2, &RadioGroup::itemClicked, this, &TForm10::RadioGroup2Click);

    Panel2 = makePanel(this, "Panel2");
    auto *equivalent = new QGridLayout(Panel2);
    Edit3 = makeTextEdit(Panel2, "Edit3");
    Edit1 = makeNumberEdit(Panel2, "Edit1");
    Edit4 = makeNumberEdit(Panel2, "Edit4");
    Edit4->setText(QStringLiteral("1"));
    Edit2 = makeNumberEdit(Panel2, "Edit2");
    Edit2->setEnabled(false);
    Edit5 = makeNumberEdit(Panel2, "Edit5");
    Edit5->setEnabled(false);
    addRow(equivalent, tr("Bezeichnung"), Edit3);
    addRow(equivalent, tr("äquivalente Länge in m"), Edit1);
    addRow(equivalent, tr("Anzahl"), Edit4);
    addRow(equivalent, tr("Rohrlänge"), Edit2);
    addRow(equivalent, tr("Faktor z*"), Edit5, QStringLiteral("(1=100%)"));
    Button4 = makeButton(Panel2, "Button4", tr("Übernehmen"));
    Button6 = makeButton(Panel2, "Button6", tr("ISO 12241 Tabelle A.1"));
    equivalent->addWidget(Button4, 6, 1);
    equivalent->addWidget(Button6, 6, 2);
    layout->addWidget(Panel2);

    Panel3 = makePanel(this, "Panel3");
    auto *lumpSum = new QGridLayout(Panel3);
    RadioGroup1 = new RadioGroup(
        tr("Rohraufhängung pauschal"),
        {tr("Rohraufhängung in Gebäuden"), tr("Rohraufhängung im Freien"), tr("direkt")}, Panel3);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    connect(RadioGroup1, &RadioGroup::itemClicked, this, &TForm10::RadioGroup1Click);
    lumpSum->addWidget(RadioGroup1, 0, 0, 1, 3);
    Edit21 = makeNumberEdit(Panel3, "Edit21");
    addRow(lumpSum, tr("Faktor z*"), Edit21, QStringLiteral("(1=100%)"));
    Button5 = makeButton(Panel3, "Button5", tr("Übernehmen"));
    lumpSum->addWidget(Button5, 2, 1);
    layout->addWidget(Panel3);

    auto *buttons = new QHBoxLayout;
    Button10 = makeButton(this, "Button10", tr("Entfernen"));
    Button1 = makeButton(this, "Button1", tr("Übernehmen"));
    Button2 = makeButton(this, "Button2", tr("Abbrechen"));
    Button3 = makeButton(this, "Button3", tr("Neu"));
    Button9 = makeButton(this, "Button9", tr("Berechnen"));
    for (QPushButton *button : {Button10, Button1, Button2, Button3, Button9})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &TForm10::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm10::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm10::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm10::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm10::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm10::Button6Click);
    connect(Button9, &QPushButton::clicked, this, &TForm10::Button9Click);
    connect(Button10, &QPushButton::clicked, this, &TForm10::Button10Click);

    for (QWidget *hidden :
         {static_cast<QWidget *>(Panel2), static_cast<QWidget *>(Panel3),
          static_cast<QWidget *>(RadioGroup5), static_cast<QWidget *>(RadioGroup2),
          static_cast<QWidget *>(Button3), static_cast<QWidget *>(Button9)})
        hidden->hide();
}

bool TForm10::isPipe() const
{
    return readText(ws.Datensatz.Komponente) == u"Pipe";
}

int TForm10::rows() const
{
    return ListBox1->count();
}

int TForm10::newEntry()
{
    const int n = rows();
    if (n + 1 >= 10) {
        mainWindow.notice(textstr[zuVieleWaermebruecken]);
        return 0;
    }
    ws.WB2Platz = n + 1;
    return ws.WB2Platz;
}

void TForm10::addListRow(const QString &name, const QString &count, const QString &value)
{
    ListBox3->addItem(name);
    ListBox2->addItem(count);
    ListBox1->addItem(value);
}

void TForm10::selectRow(int row)
{
    for (QListWidget *list : {ListBox3, ListBox2, ListBox1})
        list->setCurrentRow(row);
}

void TForm10::laden()
{
    leeren();
    // Row r shows entry r + 1, so that the rows and the sums see the same entries.
    const int count = anlageZeilen(ws.Datensatz.AnlageWB);
    for (int k = 1; k <= count; ++k) {
        const TanlageWB &entry = ws.Datensatz.AnlageWB[k];
        const std::u16string name = readText(entry.anlageWBname);
        addListRow(
            name.empty() ? message(keineWaermebruecke)
                         : shownNameText(NameField::PlantBridge, QString::fromStdU16String(name)),
            QStringLiteral("%1").arg(entry.anlageWBAnzahl, 3), shown(entry.anlageWBWert, 3, 3));
    }
    anlageSummenAblegen(ws.Datensatz);
}

void TForm10::leeren()
{
    for (QListWidget *list : {ListBox1, ListBox2, ListBox3})
        list->clear();
}

void TForm10::Button1Click()
{
    anlageSummenAblegen(ws.Datensatz);
    hide();
}

void TForm10::Button2Click()
{
    hide();
}

void TForm10::Button3Click()
{
    RadioGroup5->setItemIndex(-1);
    Edit5->clear();
    Edit21->clear();
    RadioGroup5->setVisible(isPipe());
    RadioGroup2->setVisible(!isPipe());
}

void TForm10::RadioGroup5Click()
{
    Edit21->setEnabled(false);
    switch (RadioGroup5->itemIndex()) {
    case 0:
        Panel2->show();
        Panel3->hide();
        if (const QString length = mainWindow.readPipeLength(); !length.isEmpty())
            Edit2->setText(length);
        break;
    case 1:
        Panel3->show();
        RadioGroup1->show();
        Panel2->hide();
        break;
    case 2:
        catalogueChoice();
        break;
    default:
        break;
    }
}

void TForm10::RadioGroup2Click()
{
    switch (RadioGroup2->itemIndex()) {
    case 0:
        Panel3->show();
        Panel2->hide();
        RadioGroup1->hide();
        Edit21->setEnabled(true);
        break;
    case 1:
        catalogueChoice();
        break;
    default:
        break;
    }
}

void TForm10::catalogueChoice()
{
    Panel2->hide();
    Panel3->hide();
    Button9Click();
}

void TForm10::RadioGroup1Click()
{
    switch (RadioGroup1->itemIndex()) {
    case 0:
        Edit21->setText(QStringLiteral("0,15"));
        Edit21->setEnabled(false);
        break;
    case 1:
        Edit21->setText(QStringLiteral("0,25"));
        Edit21->setEnabled(false);
        break;
    case 2:
        Edit21->setEnabled(true);
        break;
    default:
        break;
    }
}

void TForm10::Button4Click()
{
    // A count is a whole number of pieces; lengths and counts below 0 would lower the loss.
    const double typedCount = number(Edit4);
    if (!(typedCount >= 0 && typedCount < 2147483648.0)) {
        mainWindow.notice(refusalText(nameAnzahl));
        return;
    }
    if (number(Edit1) < 0 || number(Edit2) < 0) {
        mainWindow.notice(refusalText(nameWert));
        return;
    }
    const int entry = newEntry();
    if (entry == 0)
        return;
    RadioGroup5->setItemIndex(-1);
    // A row without a name keeps the placeholder it shows.
    const QString name = Edit3->text().isEmpty() ? message(keineWaermebruecke) : Edit3->text();
    if (!Edit2->text().isEmpty())
        mainWindow.writePipeLength(Edit2->text());
    const double equivalentLength = number(Edit1);
    const int count = static_cast<int>(typedCount);
    const double pipeLength = number(Edit2);
    aequivalenteLaengeAblegen(ws.Datensatz.AnlageWB[entry], name.toStdU16String(), count,
                              equivalentLength, pipeLength);
    ws.projektGeaendert();
    Edit5->setText(shown(ws.Datensatz.AnlageWB[entry].anlageWBWert, 0, 2));
    // The list shows the whole count that z* was formed with.
    addListRow(name, QString::number(count), Edit5->text());
}

void TForm10::Button5Click()
{
    const int hanger = RadioGroup1->itemIndex();
    // A pipe's row needs its kind of hanger; without one nothing is added.
    if (isPipe() && hanger < 0)
        return;
    // A factor below 0 would lower the loss.
    if (number(Edit21) < 0) {
        mainWindow.notice(refusalText(nameWert));
        return;
    }
    const int entry = newEntry();
    if (entry == 0)
        return;
    RadioGroup5->setItemIndex(-1);
    RadioGroup2->setItemIndex(-1);
    QString name = programNameText(directPlantBridgeName);
    if (isPipe() && hanger == WBInGebaeuden)
        name = programNameText(aufhaengungGebaeude);
    else if (isPipe() && hanger == WBImFreien)
        name = programNameText(aufhaengungFreien);
    wertAblegen(ws.Datensatz.AnlageWB[entry], name.toStdU16String(), number(Edit21),
                isPipe() ? hanger : WBDirekt);
    ws.projektGeaendert();
    addListRow(name, QStringLiteral("1"), Edit21->text());
}

void TForm10::Button6Click()
{
    if (Form20)
        Form20->show();
}

void TForm10::Button9Click()
{
    if (RadioGroup5->itemIndex() != 2 && RadioGroup2->itemIndex() != 1)
        return;
    const int entry = newEntry();
    if (entry == 0)
        return;
    Panel2->hide();
    Panel3->hide();
    katalogZeileAblegen(ws.Datensatz.AnlageWB[entry], message(keineWaermebruecke).toStdU16String());
    ws.projektGeaendert();
    addListRow(message(keineWaermebruecke), QStringLiteral("0"), QStringLiteral("0"));
    selectRow(entry - 1);
    showCatalogue();
}

QString TForm10::catalogueAreaOrLength() const
{
    const std::u16string key = readText(ws.Datensatz.Komponente);
    if (key == u"Pipe")
        return mainWindow.readPipeLength();
    return key == u"Duct" ? mainWindow.readDuctLength() : mainWindow.readArea();
}

void TForm10::showCatalogue()
{
    if (openCatalogue)
        openCatalogue(catalogueAreaOrLength());
}

void TForm10::setCatalogueRow(int row, const QString &name, const QString &value,
                              const QString &count)
{
    if (row < 0 || row >= rows())
        return;
    ListBox3->item(row)->setText(name);
    ListBox1->item(row)->setText(value);
    ListBox2->item(row)->setText(count);
    ws.projektGeaendert();
    anlageSummenAblegen(ws.Datensatz);
}

void TForm10::ListBox3DblClick()
{
    const int row = ListBox3->currentRow();
    if (row < 0 || row >= rows())
        return;
    ws.WB2Platz = row + 1;
    const TanlageWB &entry = ws.Datensatz.AnlageWB[ws.WB2Platz];
    // A catalogue row is chosen anew in the catalogue; its W/K value is no factor z* to be
    // edited in the input panels.
    if (istKatalogZeile(entry)) {
        showCatalogue();
    } else if (isPipe() && entry.anlageWBTyp == WBAequivalenteLaenge) {
        RadioGroup5->setItemIndex(0);
        RadioGroup5Click();
        Panel2->show();
        Edit3->setText(QString::fromStdU16String(readText(entry.anlageWBname)));
        Edit5->setText(shown(entry.anlageWBWert, 0, 2));
        Edit1->setText(shown(entry.anlageeqlaenge, 0, 3));
        Edit2->setText(shown(entry.anlagerohrlaenge, 0, 3));
        Edit4->setText(QString::number(entry.anlageWBAnzahl));
    } else if (isPipe() && entry.anlageWBTyp == WBWert) {
        RadioGroup5->setItemIndex(1);
        RadioGroup5Click();
        Panel3->show();
        Edit21->setText(shown(entry.anlageWBWert, 0, 2));
        RadioGroup1->setItemIndex(entry.anlagepauschalwahl);
        RadioGroup1Click();
    } else if (!isPipe() && entry.anlageWBTyp == WBWert) {
        RadioGroup1->hide();
        RadioGroup2->setItemIndex(0);
        RadioGroup2Click();
        Panel3->show();
        Edit21->setText(shown(entry.anlageWBWert, 0, 2));
    }
}

void TForm10::Button10Click()
{
    const int row = ListBox3->currentRow();
    if (row < 0 || row >= rows())
        return;
    anlageZeileEntfernen(ws.Datensatz.AnlageWB, rows(), row);
    ws.projektGeaendert();
    for (QListWidget *list : {ListBox3, ListBox2, ListBox1})
        delete list->takeItem(row);
    // The entry the catalogue fills moves with its row; a removed one is filled no more.
    if (ws.WB2Platz == row + 1)
        ws.WB2Platz = 0;
    else if (ws.WB2Platz > row + 1)
        --ws.WB2Platz;
    selectRow(0);
}

} // namespace quilora
