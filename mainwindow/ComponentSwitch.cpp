// The component switch and the refresh that runs it.

#include "CalculationKinds.h"
#include "HeatFlowCaptions.h"
#include "ResultWindows.h"
#include "TForm1.h"

#include "engine/WorkingSet.h"
#include "messages/MessageTable.h"
#include "platform/ProgramNameTexts.h"
#include "platform/WaitCursor.h"
#include "reports/ResultPictureTexts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>

namespace quilora {

namespace {

// The hint the refresh writes onto the sketch: the results are in the listing below.
constexpr int clickResultsMessage = 112;

} // namespace

QTreeWidget *TForm1::activeTree() const
{
    return PageControl1->currentWidget() == TabSheet1 ? TreeView1 : TreeView2;
}

void TForm1::Button6Click()
{
    ws.ErgebnisseAktuell = false;
    Memo2->clear();
    setWaitCursor();
    Datensatzablegen();

    QTreeWidget *tree = activeTree();
    ws.Variante = tree == TreeView1 ? 0 : 1;
    int taken = 0;
    // A tree without a selected node is treated like an empty one: the slot stays.
    if (QTreeWidgetItem *node = tree->currentItem()) {
        taken = tree->indexOfTopLevelItem(node);
        const int typeIndex = node->data(0, Qt::UserRole).toInt();
        if (typeIndex >= 0 && typeIndex <= 5) {
            arrangeFor(typeIndex + 1);
            ws.Componente = taken;
        }
    }
    Datensatzeinlesen();
    Konstruktionsskizze(taken);
    restoreCursor();
}

void TForm1::arrangeFor(std::int32_t geometrie)
{
    if (geometrie == GeoRohr)
        Rohr();
    else if (geometrie == GeoKanal)
        Kanal();
    else
        Wand();
    ws.Datengeometrie = geometrie;
    // The heat flow of a wall, cylinder or cuboid is per square metre, of a duct per metre of
    // duct, of a sphere the whole vessel's: its captions name that quantity, and the limit of
    // the thickness search is in the same unit.
    const HeatFlowUnit heatFlow = heatFlowUnitOf(geometrie);
    const HeatFlowCaptions captions = heatFlowCaptions(heatFlow);
    const auto translated = [](const char *source) {
        return QCoreApplication::translate("quilora::TForm1", source);
    };
    heatFlowCaption->setText(translated(captions.without));
    heatFlowWithBridgesCaption->setText(translated(captions.with));
    heatFlowLimitCaption->setText(translated(captions.limit));
    const QString unit = QString::fromUtf8(heatFlowUnitText(heatFlow));
    for (QLabel *label : Panel8->findChildren<QLabel *>(QStringLiteral("resultUnit")))
        label->setText(unit);
    Label52->setText(unit);
}

PictureText TForm1::sketchNotePicture() const
{
    return {sketchNote, QPoint(5, 200), resultFont(8, false), Qt::black};
}

void TForm1::refreshWindow()
{
    Button6Click();
    QTreeWidget *tree = activeTree();
    if (tree->topLevelItemCount() > 0) {
        if (QTreeWidgetItem *node = tree->currentItem()) {
            const QString stored = QString::fromStdU16String(readText(ws.Datensatz.Name));
            const QString kept = keptNameText(NameField::Component, node->text(0), stored);
            writeText(ws.Datensatz.Name, kept.left(maxTextLength).toStdU16String());
        }
    }
    Oberflaechenfuehrung();
    Comboboxpruefung();
    ws.Datensatz.Waermestrom = 0;
    ws.Datensatz.Waermeverlust = 0;
    sketchNote = QString::fromStdString(textstr[clickResultsMessage]);
    if (!Image1->pixmap().isNull())
        Image1->setPixmap(sketchWithTexts(Image1->pixmap(), {sketchNotePicture()}));
    clearRunResults();
}

void TForm1::Button4Click()
{
    refreshWindow();
    Button1Click();
}

void TForm1::calculationTypeChosen()
{
    refreshWindow();
    if (!aendertEingaben(ws.Datengeometrie, ws.Datenberechnung)) {
        Button1Click();
        return;
    }
    // A type that changes inputs when it runs waits for the calculate button; nothing of an
    // earlier run stays in the pictures and the PDF window meanwhile.
    ResultWindows(*this, Form13, Form14).drawPictures();
}

} // namespace quilora
