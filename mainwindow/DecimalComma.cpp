#include "TForm1.h"

#include "engine/WorkingSet.h"

#include <QLineEdit>

namespace quilora {

namespace {

void replaceInEdits(const QList<QLineEdit *> &edits, QChar from, QChar to)
{
    for (QLineEdit *edit : edits) {
        QString text = edit->text();
        if (text.contains(from))
            edit->setText(text.replace(from, to));
    }
}

} // namespace

void TForm1::Punkt_Komma_Pruefung()
{
    if (!ws.Eingabefehler)
        replaceInEdits(numericEditList, u',', u'.');
}

void TForm1::Punkt_Komma_retour()
{
    if (!ws.Eingabefehler)
        replaceInEdits(numericEditList, u'.', u',');
}

} // namespace quilora
