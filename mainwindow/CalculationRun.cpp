// The calculation run of the calculate button: store and check the inputs, compute, show,
// store again and sum the totals of both variants.

#include "TForm1.h"

#include "engine/WorkingSet.h"
#include "messages/MessageTable.h"
#include "messages/Versionspracheauswahl.h"
#include "platform/DataFolder.h"
#include "platform/WaitCursor.h"

#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quilora {

namespace {

// Sums the heat flows of the components of the Situation and the Alternative.
void sumTotals(WorkingSet &ws)
{
    const TDatavariants &project = *ws.Datavariantsdataset;
    for (int variant : {0, 1}) {
        ws.Gesamtwaermestrom[variant] = 0;
        ws.Gesamtwaermeverlust[variant] = 0;
        for (const TDatensatz &slot : project[variant]) {
            if (readText(slot.Komponente).empty())
                continue;
            ws.Gesamtwaermestrom[variant] += slot.Flaechewaermestrom;
            ws.Gesamtwaermeverlust[variant] += slot.Flaechewaermeverlust;
        }
    }
    if (ws.Gesamtwaermestrom[1] < ws.Gesamtwaermestrom[0])
        ws.Vergleichwaermestrom = ws.Gesamtwaermestrom[0] - ws.Gesamtwaermestrom[1];
    if (ws.Gesamtwaermeverlust[1] < ws.Gesamtwaermeverlust[0])
        ws.Vergleichwaermeverlust = ws.Gesamtwaermeverlust[0] - ws.Gesamtwaermeverlust[1];
}

} // namespace

void TForm1::Button1Click()
{
    // A notice left by a source dialog must not block this run.
    ws.Eingabefehler = false;
    setWaitCursor();
    Punkt_Komma_Pruefung();
    Edit65->clear();
    Panel2->show();
    Datensatzablegen();
    Eingabepruefung();
    if (ws.Eingabefehler) {
        ws.Datensatz.Waermestrom = 0;
        ws.Datensatz.Waermeverlust = 0;
        for (QLineEdit *result : {Edit16, Edit17, Edit18, Edit19})
            result->clear();
        QFile report(apppath() + QStringLiteral("Quilora.out"));
        report.open(QIODevice::WriteOnly | QIODevice::Truncate);
        ws.Eingabefehler = false;
        restoreCursor();
        return;
    }

    for (QFrame *panel : {Panel9, Panel10, Panel11, Panel12, Panel13})
        panel->hide();
    if (ws.egwert == 0)
        ws.egwert = 1.0;
    ws.warncount = 0;
    for (warntyp &entry : ws.warning)
        entry = {};
    Memo2->clear();
    Memo2->appendPlainText(QString::fromStdString(textstr[308]));
    Memo2->appendPlainText(QString());

    Datensatzablegen();
    Versionspracheauswahl();
    if (ws.retcode == 0)
        sumTotals(ws);
    restoreCursor();
}

} // namespace quilora
