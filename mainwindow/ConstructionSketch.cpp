// The construction sketch at the end of every component switch: the drawing of the current
// component's layer arrangement in both sketch places and its legend. The sketches are
// unpacked in memory and the PDF report takes the small one with its legend from there, so a
// switch writes nothing into the data folder.

#include "TForm1.h"
#include "ZlibFiles.h"

#include "engine/LayerEditing.h"
#include "engine/WorkingSet.h"
#include "messages/MessageTable.h"
#include "platform/PictureNames.h"
#include "platform/ProgramFolder.h"
#include "reports/ResultPictureTexts.h"
#include "reports/SketchTable.h"
#include "reports/TForm13.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTreeWidget>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <span>
#include <string_view>

namespace quilora {

namespace {

// A sketch bitmap unpacks to about 2.8 MB; anything much larger is not one of ours.
constexpr std::uintmax_t sketchUnpackLimit = 16u * 1024 * 1024;

// The notices of a layer sequence without a sketch, in the interface language.
constexpr int noSketchNotice = 404;
constexpr int positionPendingNotice = 405;

// True when a layer of the component has no position class yet (a layer just added).
bool positionPending(const TDatensatz &record)
{
    for (int k = 1; k <= std::clamp(record.Schichtanzahl, 0, maxSchichten); ++k) {
        if (record.LageSchichten[k] == LageKeine)
            return true;
    }
    return false;
}

// The legend lines of a geometry as they are written onto the small picture.
QList<PictureText> legendTexts(int geometrie)
{
    QList<PictureText> legend;
    for (const LegendLine &line : sketchLegend(geometrie)) {
        const QString text =
            QString::fromLatin1(line.letter.data(), qsizetype(line.letter.size())) +
            QString::fromStdString(textstr[line.message]);
        legend.append({text, QPoint(legendX, line.y), resultFont(8, false), Qt::black});
    }
    return legend;
}

// The bitmap that a packed sketch file unpacks to; empty when the file is missing or damaged.
QByteArray unpackedBitmap(const QString &packed)
{
    std::ifstream in(QFile::encodeName(packed).toStdString(), std::ios::binary);
    QByteArray bitmap;
    const ZlibStatus status = inflateStream(
        in,
        [&bitmap](std::span<const std::byte> block) {
            bitmap.append(reinterpret_cast<const char *>(block.data()),
                          static_cast<qsizetype>(block.size()));
            return true;
        },
        sketchUnpackLimit);
    return status == ZlibStatus::Ok ? bitmap : QByteArray();
}

} // namespace

QPixmap TForm1::unpackedSketch(int geometrie, SketchSize size, std::string_view stem)
{
    const QString packed =
        Applicationfolder() + QString::fromStdString(sketchFile(geometrie, size, stem));
    const QPixmap picture = QPixmap::fromImage(QImage::fromData(unpackedBitmap(packed), "BMP"));
    if (picture.isNull())
        noteMissingPicture(packed);
    return picture;
}

void TForm1::Konstruktionsskizze(int r)
{
    loadEmptySketches();

    const int geometrie = ws.Datengeometrie;
    if (geometrie >= GeoRohr && geometrie <= GeoKugel) {
        // The node of the component in the Situation tree must be of the current geometry;
        // the Alternative tree lists the same components.
        const QTreeWidgetItem *node = TreeView1->topLevelItem(r);
        if (node && node->data(0, Qt::UserRole).toInt() == geometrie - 1) {
            if (geometrie == GeoRohr)
                refreshLageSchichten(ws.Datensatz);
            ws.Grafikkennung = grafikkennung(ws.Datensatz.LageSchichten);
            const std::optional<SketchRow> row = sketchRow(ws.Grafikkennung);
            // A row whose layer count is not the component's would drop layers or bring back
            // old ones: such an arrangement has no drawing, and the layers stay as they are.
            if (row && row->count == ws.Datensatz.Schichtanzahl) {
                ws.Schichtanzahl = row->count;
                if (QPixmap small = unpackedSketch(geometrie, SketchSize::Small, row->stem);
                    !small.isNull())
                    sketchSmall = small;
                if (QPixmap large = unpackedSketch(geometrie, SketchSize::Large, row->stem);
                    !large.isNull())
                    sketchLarge = large;
            } else {
                Schichterror(textstr[positionPending(ws.Datensatz) ? positionPendingNotice
                                                                   : noSketchNotice]);
            }
        }
        sketchSmall = sketchWithTexts(sketchSmall, legendTexts(geometrie));
    }
    showSketches();
}

void TForm1::showEmptySketches()
{
    loadEmptySketches();
    showSketches();
}

void TForm1::ensureSketches()
{
    if (sketchSmall.isNull() || sketchLarge.isNull())
        loadEmptySketches();
}

void TForm1::loadEmptySketches()
{
    sketchSmall =
        programPicture(emptySmallPictureFile, emptySmallPictureWidth, emptySmallPictureHeight);
    sketchLarge =
        programPicture(emptyLargePictureFile, emptyLargePictureWidth, emptyLargePictureHeight);
}

void TForm1::showSketches()
{
    sketchNote.clear();
    Image1->setPixmap(sketchSmall);
    if (Form13) {
        Form13->neuesBild(sketchLarge);
        Form13->zeichnen();
    }
    updatePictureCommands();
}

} // namespace quilora
