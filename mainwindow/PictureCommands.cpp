// The drawing window's picture: shown by a click on the small sketch, copied, saved and
// printed from the results menu, and the printer set-up that every print of the program uses.

#include "TForm1.h"

#include "engine/WorkingSet.h"
#include "messages/MessageTable.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/PictureNames.h"
#include "platform/Printers.h"
#include "reports/PictureOutput.h"
#include "reports/TForm13.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QTreeWidget>

namespace quilora {

namespace {

constexpr int pictureFilterMessage = 96;

void cannotWrite(const QString &file)
{
    dialogs().showMessage(DialogKind::Error,
                          TForm1::tr("Die Grafik kann nicht gespeichert werden:\n") + file);
}

} // namespace

void TForm1::updatePictureCommands()
{
    // Before the first component switch, and while no component is current, the drawing
    // window holds no picture of a component: nothing to copy, save or print. A project
    // whose last component was deleted keeps that component's geometry but has no node.
    const bool shown = Form13 && !Form13->Image1->pixmap().isNull() &&
                       ws.Datengeometrie >= GeoRohr && ws.Datengeometrie <= GeoKugel &&
                       TreeView1->topLevelItemCount() > 0;
    for (QAction *command : {Grafik1, Grafikspeichern1, Grafikdrucken1})
        command->setEnabled(shown);
}

QImage TForm1::outputPicture()
{
    // As the reports, the picture carries results only while they are those of a run of the
    // inputs shown; otherwise it goes out as the component's sketch.
    if (ws.ergebnisseVorzeigbar())
        return Form13->bild();
    ensureSketches();
    return sketchLarge.toImage();
}

void TForm1::Image1Click()
{
    if (!Form13)
        return;
    Form13->show();
    Form13->raise();
    Form13->activateWindow();
}

void TForm1::Grafik1Click()
{
    if (Grafik1->isEnabled())
        copyPicture(outputPicture());
}

void TForm1::Grafikspeichern1Click()
{
    if (!Grafikspeichern1->isEnabled())
        return;
    FileDialogRequest request;
    // Beside the bitmap of the message table, a PNG picture.
    request.filter = QString::fromStdString(textstr[pictureFilterMessage]) +
                     QStringLiteral("|PNG (*.png)|*.png");
    request.defaultSuffix = QStringLiteral("bmp");
    const std::optional<QString> chosen = dialogs().saveFileName(request);
    if (!chosen || chosen->isEmpty())
        return;
    if (!savePicture(outputPicture(), *chosen))
        cannotWrite(withDefaultSuffix(*chosen, request.defaultSuffix));
}

void TForm1::Grafikdrucken1Click()
{
    if (!Grafikdrucken1->isEnabled())
        return;
    // The picture goes to paper the way it was saved into the work file in the data folder,
    // which stays there until the next print.
    const QString work = apppath() + QStringLiteral("Quilora_Grafic.bmp");
    const QImage bitmap = savedPicture(outputPicture(), work);
    if (bitmap.isNull()) {
        cannotWrite(work);
        return;
    }
    // A picture that grew to hold its lines whole keeps its proportions on paper.
    QRect area = printedPictureArea;
    area.setHeight(area.height() * bitmap.height() / emptyLargePictureHeight);
    if (!TDBDruckDialogPBitmap(printers(), bitmap, area.x(), area.y(), area.width(), area.height()))
        dialogs().showMessage(DialogKind::Error, tr("Die Grafik kann nicht gedruckt werden: "
                                                    "es ist kein Drucker bereit."));
}

void TForm1::Druckereinstellung1Click()
{
    printers().setUpPrinter();
}

} // namespace quilora
