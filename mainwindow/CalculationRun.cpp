// The calculation run of the calculate button: store and check the inputs, compute, show,
// store again and sum the totals of both variants.

#include "DialogNotifier.h"
#include "MessageTableTexts.h"
#include "ResultWindows.h"
#include "TForm1.h"
#include "engine/windows/TForm10.h"

#include "engine/CalculationRun.h"
#include "engine/WorkingSet.h"
#include "messages/Versionspracheauswahl.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/WaitCursor.h"
#include "reports/TForm14.h"

#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

namespace quilora {

void TForm1::clearComputedSurfaceTemperature()
{
    if (!oberflaechentemperaturBerechnet)
        return;
    const QSignalBlocker quiet(Edit13);
    Edit13->clear();
    oberflaechentemperaturBerechnet = false;
}

void TForm1::clearRunResults()
{
    ws.ErgebnisseAktuell = false;
    for (QLineEdit *result : resultFields()) {
        const QSignalBlocker quiet(result);
        result->clear();
    }
    clearComputedSurfaceTemperature();
    showComputedCoefficientsAsNotYetRun();
    showResultsState();
}

void TForm1::clearAreasOfRefusedInputs()
{
    QList<QLineEdit *> areas{Edit58, Edit68, Edit69};
    // A wall's or a duct's area is worked out from its dimensions at every store, and so is
    // a body's while the field shows what the store computed: the next store fills it anew.
    const int geometrie = ws.Datengeometrie;
    if (geometrie == GeoWand || geometrie == GeoKanal || showsComputedBodyArea())
        areas.append(Edit39);
    for (QLineEdit *area : areas) {
        const QSignalBlocker quiet(area);
        area->clear();
    }
}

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
        // The refusal is the notice of a report asked for now.
        ws.Fehlerstring1.clear();
        ws.Fehlerstring2 = ws.Hinweis;
        ws.Datensatz.Waermestrom = 0;
        ws.Datensatz.Waermeverlust = 0;
        // No result of an earlier run stays beside the refused inputs: the listing, the PDF
        // labels and both pictures start afresh from the sketch, as after a switch; the PDF
        // report says why it carries no results.
        ResultWindows(*this, Form13, Form14).drawPictures();
        // Only once nothing of the earlier run is shown: results still listed would be
        // taken for stale ones, whose line would cover the refusal in the status line.
        clearRunResults();
        clearAreasOfRefusedInputs();
        if (Form14)
            Form14->showResultNotice(QString::fromStdString(ws.Hinweis));
        ws.Eingabefehler = false;
        QFile report(apppath() + QStringLiteral("Quilora.out"));
        if (!report.open(QIODevice::WriteOnly | QIODevice::Truncate))
            dialogs().showMessage(DialogKind::Error, report.errorString());
        restoreCursor();
        return;
    }

    const MessageTableTexts texts;
    DialogNotifier notifier;
    CalculationRun run(ws, texts, notifier);
    ResultWindows windows(*this, Form13, Form14);
    for (QFrame *panel : {Panel9, Panel10, Panel11, Panel12, Panel13})
        panel->hide();
    apply(run.begin(), windows);
    // The pipe's plant thermal bridges are summed from the record by the run; their
    // window closes as its own apply would close it.
    if (Form10 && ws.Datengeometrie == GeoRohr)
        Form10->hide();
    // The surface temperature of an earlier run is no limit for a thickness search: the
    // field is emptied, and a run that computes one shows it again.
    clearComputedSurfaceTemperature();
    apply(run.calculate(Edit13->text().toStdString()), windows);
    apply(run.results(), windows);
    windows.drawPictures();

    // The listing opens on its first result rather than on its last line.
    Memo2->moveCursor(QTextCursor::Start);
    Memo2->ensureCursorVisible();

    Datensatzablegen();
    apply(run.notices(), windows);
    if (Form14 && ws.retcode != 0)
        Form14->showResultNotice(QString::fromStdString(ws.Fehlerstring2));
    Versionspracheauswahl();
    ws.ErgebnisseAktuell = false;
    if (run.totalsDue()) {
        sumTotals(ws);
        ws.ergebnisseFesthalten();
    }
    showResultsState();
    restoreCursor();
}

} // namespace quilora
