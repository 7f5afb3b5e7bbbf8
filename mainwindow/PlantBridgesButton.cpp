// The main window's button of the plant thermal bridges.

#include "TForm1.h"
#include "engine/windows/TForm10.h"
#include "platform/RadioGroup.h"

#include "engine/WorkingSet.h"

#include <QFrame>
#include <QLineEdit>

namespace quilora {

void TForm1::Button14Click()
{
    if (!Form10)
        return;
    Form10->show();
    if (readText(ws.Datensatz.Komponente) == u"Pipe")
        Form10->Edit2->setText(Edit34->text());
    for (QWidget *part :
         {static_cast<QWidget *>(Form10->Panel3), static_cast<QWidget *>(Form10->Panel2),
          static_cast<QWidget *>(Form10->RadioGroup5), static_cast<QWidget *>(Form10->RadioGroup2)})
        part->hide();
    Form10->Button3Click();
}

} // namespace quilora
