// The main window's buttons of the source dialogs (cladding, medium, climate, building
// services), the climate given by typing its temperature, and the database menu entry.

#include "TForm1.h"

#include "engine/WorkingSet.h"
#include "platform/Dialogs.h"
#include "platform/InputState.h"
#include "platform/ProgramNameTexts.h"
#include "productdb/windows/SourceDialog.h"
#include "productdb/windows/SourceDialogLink.h"
#include "productdb/windows/SourceFields.h"
#include "productdb/windows/TForm16.h"
#include "productdb/windows/TForm17.h"
#include "productdb/windows/TForm18.h"
#include "productdb/windows/TransferLink.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace quilora {

namespace {

// The dialog's fields start grey and disabled; each then offers what its main-window field
// offers: an active field's value, editable, or nothing.
void resetFields(std::initializer_list<QLineEdit *> dialogFields)
{
    for (QLineEdit *field : dialogFields)
        setInputActive(*field, false);
}

void mirrorWhen(bool active, const QLineEdit &mainField, QLineEdit &dialogField)
{
    if (!active)
        return;
    setInputActive(dialogField, true);
    dialogField.setText(mainField.text());
}

// A window-coloured field is an input also while a database choice keeps it disabled: the
// dialog offers its value for a direct change.
void mirror(const QLineEdit &mainField, QLineEdit &dialogField)
{
    mirrorWhen(isInputActive(mainField), mainField, dialogField);
}

void showDialog(QWidget &dialog)
{
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

} // namespace

SourceDialogLink TForm1::sourceDialogLink()
{
    SourceDialogLink link;
    link.Edit15 = Edit15;
    link.Edit20 = Edit20;
    link.Edit23 = Edit23;
    link.Edit61 = Edit61;
    link.Edit14 = Edit14;
    link.Edit22 = Edit22;
    link.Edit25 = Edit25;
    link.Edit47 = Edit47;
    link.Edit26 = Edit26;
    link.Edit27 = Edit27;
    link.Edit30 = Edit30;
    link.Edit60 = Edit60;
    link.Edit59 = Edit59;
    link.Edit64 = Edit64;
    link.ws = &ws;
    // The dialogs run the guidance and the check when their values were taken over into
    // this window: the project changed.
    link.Oberflaechenfuehrung = [this] {
        ws.projektGeaendert();
        Oberflaechenfuehrung();
    };
    // The check reads the working set, so the inputs as they now stand are stored first. As
    // before a run, the status line starts empty: a notice of a choice now made (no climate,
    // no medium) does not outlive it.
    link.Eingabepruefung = [this] {
        ws.projektGeaendert();
        Edit65->clear();
        Datensatzablegen();
        Eingabepruefung();
    };
    return link;
}

TransferLink TForm1::transferLink()
{
    TransferLink link;
    link.fields = sourceDialogLink();
    link.ListBox1 = ListBox1;
    link.ListBox2 = ListBox2;
    link.Dickenanzeige = [this] { return Dickenanzeige; };
    link.Schichterror = [this](const std::string &text) { Schichterror(text); };
    link.Button4Click = [this] { Button4Click(); };
    link.withdrawNewLayer = [this](int row) { withdrawNewLayer(row); };
    return link;
}

void TForm1::connectSourceButtons()
{
    connect(Button15, &QPushButton::clicked, this, &TForm1::Button15Click);
    connect(Button16, &QPushButton::clicked, this, &TForm1::Button16Click);
    connect(Button17, &QPushButton::clicked, this, &TForm1::Button17Click);
    connect(Button23, &QPushButton::clicked, this, &TForm1::Button23Click);
    connect(Datenbank1, &QAction::triggered, this, &TForm1::Datenbank1Click);
    connect(Edit15, &QLineEdit::textEdited, this, &TForm1::ambientTemperatureTyped);
}

void TForm1::ambientTemperatureTyped()
{
    // Typed here with no climate chosen, the ambient temperature is a climate given
    // directly, named as the climate window names one: it is calculated with. Emptied, it
    // gives nothing.
    if (Edit61->text().isEmpty() && !Edit15->text().trimmed().isEmpty())
        Edit61->setText(programNameText(directInputMessage));
}

void TForm1::Button15Click()
{
    if (!Form18)
        return;
    resetFields({Form18->Edit1, Form18->Edit2});
    mirror(*Edit59, *Form18->Edit2);
    mirror(*Edit64, *Form18->Edit1);
    showDialog(*Form18);
}

void TForm1::showMediumDialog(bool industry)
{
    if (!Form17)
        return;
    Form17->Panel1->setVisible(industry);
    Form17->Panel2->show();
    resetFields({Form17->Edit3, Form17->Edit4, Form17->Edit14});
    mirror(*Edit60, *Form17->Edit3);
    // The inner coefficient of the current geometry, the pipe's or the other geometries',
    // keeps its colour; the guidance enables it only for a given coefficient.
    const QLineEdit &inner = ws.Datengeometrie == GeoRohr ? *Edit25 : *Edit47;
    mirrorWhen(isActiveField(inner), inner, *Form17->Edit4);
    mirror(*Edit14, *Form17->Edit14);
    Form17->adjustSize();
    showDialog(*Form17);
}

void TForm1::Button16Click()
{
    showMediumDialog(true);
}

void TForm1::Button23Click()
{
    showMediumDialog(false);
}

void TForm1::Button17Click()
{
    if (!Form16)
        return;
    resetFields({Form16->Edit4, Form16->Edit3, Form16->Edit1, Form16->Edit2});
    mirror(*Edit61, *Form16->Edit4);
    mirror(*Edit23, *Form16->Edit3);
    mirror(*Edit15, *Form16->Edit1);
    mirror(*Edit20, *Form16->Edit2);
    showDialog(*Form16);
}

void TForm1::Datenbank1Click()
{
    if (openDatabaseWindow) {
        openDatabaseWindow();
        return;
    }
    dialogs().showMessage(DialogKind::Information, tr("Diese Funktion ist noch nicht verfügbar."));
}

} // namespace quilora
