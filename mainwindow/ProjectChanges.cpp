// Whether the project changed since it was last saved, opened or begun, and the question
// that keeps a changed project from being dropped unsaved.

#include "TForm1.h"

#include "engine/WorkingSet.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>

namespace quilora {

bool TForm1::projectChanged() const
{
    // Counted as the user changes the project, so the question needs neither a store into
    // the project nor a look at its 63 MB.
    return ws.Projektaenderungen != unchangedProjectCount;
}

void TForm1::projectEdited()
{
    ws.projektGeaendert();
}

void TForm1::connectProjectChanges()
{
    // What the user types, chooses or clicks in this window changes the project. Code that
    // fills the window sets texts, which these signals do not report, or blocks them.
    for (QLineEdit *field : findChildren<QLineEdit *>())
        connect(field, &QLineEdit::textEdited, this, &TForm1::projectEdited);
    for (QComboBox *list : findChildren<QComboBox *>())
        connect(list, &QComboBox::activated, this, &TForm1::projectEdited);
    for (RadioGroup *group : findChildren<RadioGroup *>())
        connect(group, &RadioGroup::itemClicked, this, &TForm1::projectEdited);
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, &TForm1::projectEdited);
}

void TForm1::markProjectUnchanged()
{
    unchangedProjectCount = ws.Projektaenderungen;
}

bool TForm1::changesSettled()
{
    if (!projectChanged())
        return true;
    const QString question = tr("Das Projekt „%1“ wurde geändert.\nSollen die Änderungen "
                                "gespeichert werden?")
                                 .arg(QFileInfo(PathName).fileName());
    switch (dialogs().ask(DialogKind::SaveDiscardCancel, question)) {
    case Answer::Save:
        return saveProject();
    case Answer::Discard:
        return true;
    default:
        return false;
    }
}

} // namespace quilora
