#include "ThermalBridgePictures.h"

#include "productdb/BmpField.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <map>

namespace quilora {

namespace {

// All drawings share one frame of 240 × 160 units; a pipe runs along y = 80.
constexpr double axis = 80;
constexpr double pipeRadius = 18;
constexpr double insulationRadius = 42;

const QColor steelColour(150, 158, 168);
const QColor darkSteelColour(70, 78, 90);
const QColor insulationColour(240, 206, 96);
const QColor insertColour(170, 110, 70);
const QColor claddingColour(110, 118, 128);
const QColor structureColour(190, 190, 186);
const QColor outlineColour(30, 36, 46);

void fillHatched(QPainter &painter, const QRectF &area, const QColor &colour,
                 const QPen &outline = QPen(outlineColour, 1))
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRect(area);
    painter.setBrush(QBrush(colour.darker(135), Qt::BDiagPattern));
    painter.drawRect(area);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
}

void drawPart(QPainter &painter, const QRectF &area, const QColor &colour)
{
    painter.setPen(QPen(outlineColour, 1));
    painter.setBrush(colour);
    painter.drawRect(area);
}

void drawBarePipe(QPainter &painter, double from, double to)
{
    drawPart(painter, QRectF(from, axis - pipeRadius, to - from, 2 * pipeRadius), steelColour);
    painter.setPen(QPen(outlineColour, 1, Qt::DashDotLine));
    painter.drawLine(QPointF(from, axis), QPointF(to, axis));
}

// Insulation above and below the pipe between from and to, with its cladding sheet.
void drawInsulation(QPainter &painter, double from, double to)
{
    const double band = insulationRadius - pipeRadius;
    fillHatched(painter, QRectF(from, axis - insulationRadius, to - from, band), insulationColour);
    fillHatched(painter, QRectF(from, axis + pipeRadius, to - from, band), insulationColour);
    painter.setPen(QPen(claddingColour, 3));
    painter.drawLine(QPointF(from, axis - insulationRadius - 1.5),
                     QPointF(to, axis - insulationRadius - 1.5));
    painter.drawLine(QPointF(from, axis + insulationRadius + 1.5),
                     QPointF(to, axis + insulationRadius + 1.5));
}

void drawInsulatedRun(QPainter &painter, double from, double to)
{
    drawBarePipe(painter, from, to);
    drawInsulation(painter, from, to);
}

// A steel ring between pipe and cladding at x; with a thermal break it stands on a pad.
void drawSupportRing(QPainter &painter, double x, bool thermalBreak)
{
    const double pad = thermalBreak ? 6 : 0;
    for (double sign : {-1.0, 1.0}) {
        const double inner = axis + sign * (pipeRadius + pad);
        const double outer = axis + sign * insulationRadius;
        drawPart(painter, QRectF(QPointF(x - 3, inner), QPointF(x + 3, outer)).normalized(),
                 darkSteelColour);
        if (thermalBreak) {
            drawPart(painter,
                     QRectF(QPointF(x - 5, axis + sign * pipeRadius), QPointF(x + 5, inner))
                         .normalized(),
                     insertColour);
        }
    }
}

void drawFlangePair(QPainter &painter, double centre)
{
    drawPart(painter, QRectF(centre - 13, axis - 32, 9, 64), darkSteelColour);
    drawPart(painter, QRectF(centre + 4, axis - 32, 9, 64), darkSteelColour);
    drawPart(painter, QRectF(centre - 4, axis - 26, 8, 52), outlineColour);
    for (double y : {axis - 27, axis + 27})
        drawPart(painter, QRectF(centre - 18, y - 2, 36, 4), steelColour);
}

// A wall in section on the left, insulation and cladding sheet to its right.
void drawWallSection(QPainter &painter)
{
    fillHatched(painter, QRectF(20, 10, 30, 140), structureColour);
    fillHatched(painter, QRectF(50, 10, 100, 140), insulationColour);
    drawPart(painter, QRectF(150, 10, 4, 140), claddingColour);
}

void supportRing(QPainter &painter)
{
    drawInsulatedRun(painter, 10, 230);
    drawSupportRing(painter, 80, false);
    drawSupportRing(painter, 160, false);
}

void supportRingBreak(QPainter &painter)
{
    drawInsulatedRun(painter, 10, 230);
    drawSupportRing(painter, 80, true);
    drawSupportRing(painter, 160, true);
}

// Z-profiles from the wall to the cladding; the slotted web shows as a broken line.
void zSpacer(QPainter &painter)
{
    drawWallSection(painter);
    for (double y : {45.0, 115.0}) {
        painter.setPen(QPen(darkSteelColour, 3, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(52, y - 15), QPointF(52, y));
        painter.drawLine(QPointF(148, y), QPointF(148, y + 15));
        painter.setPen(QPen(darkSteelColour, 3, Qt::DashLine, Qt::FlatCap));
        painter.drawLine(QPointF(52, y), QPointF(148, y));
    }
}

void weldPin(QPainter &painter)
{
    drawWallSection(painter);
    for (double y : {45.0, 80.0, 115.0}) {
        painter.setPen(QPen(darkSteelColour, 2));
        painter.drawLine(QPointF(50, y), QPointF(142, y));
        drawPart(painter, QRectF(138, y - 9, 4, 18), darkSteelColour);
    }
}

void flange(QPainter &painter)
{
    drawBarePipe(painter, 10, 230);
    drawInsulation(painter, 10, 80);
    drawInsulation(painter, 160, 230);
    drawFlangePair(painter, 120);
}

// The flange pair inside a removable insulating box that overlaps the insulation.
void flangeCover(QPainter &painter)
{
    flange(painter);
    QColor seeThrough = insulationColour;
    seeThrough.setAlpha(170);
    fillHatched(painter, QRectF(86, axis - 52, 68, 104), seeThrough, QPen(claddingColour, 3));
}

void valve(QPainter &painter)
{
    drawBarePipe(painter, 10, 230);
    drawInsulation(painter, 10, 70);
    drawInsulation(painter, 170, 230);
    drawPart(painter, QRectF(86, axis - 30, 8, 60), darkSteelColour);
    drawPart(painter, QRectF(146, axis - 30, 8, 60), darkSteelColour);
    painter.setPen(QPen(outlineColour, 1));
    painter.setBrush(darkSteelColour.lighter(130));
    painter.drawEllipse(QPointF(120, axis), 28, 24);
    drawPart(painter, QRectF(116, 24, 8, axis - 24 - 22), steelColour);
    drawPart(painter, QRectF(92, 18, 56, 6), darkSteelColour);
}

// A steel shoe welded to the pipe passes the insulation and rests on a beam.
void pipeSupport(QPainter &painter)
{
    drawInsulatedRun(painter, 10, 230);
    drawPart(painter, QRectF(100, axis + pipeRadius, 40, 34), darkSteelColour);
    drawPart(painter, QRectF(90, axis + pipeRadius + 34, 60, 6), darkSteelColour);
    fillHatched(painter, QRectF(60, axis + pipeRadius + 40, 120, 12), structureColour);
}

// A clamp around a load-bearing insulating insert, hung from the ceiling by a rod.
void pipeHanger(QPainter &painter)
{
    drawInsulatedRun(painter, 10, 230);
    const double band = insulationRadius - pipeRadius;
    fillHatched(painter, QRectF(104, axis - insulationRadius, 32, band), insertColour);
    fillHatched(painter, QRectF(104, axis + pipeRadius, 32, band), insertColour);
    drawPart(painter, QRectF(104, axis - insulationRadius - 5, 32, 4), darkSteelColour);
    drawPart(painter, QRectF(104, axis + insulationRadius + 1, 32, 4), darkSteelColour);
    drawPart(painter, QRectF(117, 8, 6, axis - insulationRadius - 13), steelColour);
    fillHatched(painter, QRectF(60, 0, 120, 8), structureColour);
}

using Drawing = std::function<void(QPainter &)>;

const std::map<QString, Drawing> &drawings()
{
    static const std::map<QString, Drawing> byName = {
        {QStringLiteral("support_ring"), supportRing},
        {QStringLiteral("support_ring_break"), supportRingBreak},
        {QStringLiteral("z_spacer"), zSpacer},
        {QStringLiteral("weld_pin"), weldPin},
        {QStringLiteral("flange"), flange},
        {QStringLiteral("flange_cover"), flangeCover},
        {QStringLiteral("valve"), valve},
        {QStringLiteral("pipe_support"), pipeSupport},
        {QStringLiteral("pipe_hanger"), pipeHanger},
    };
    return byName;
}

} // namespace

QImage drawThermalBridgePicture(const QString &name)
{
    const auto found = drawings().find(name);
    if (found == drawings().end())
        return {};
    QImage picture(thermalBridgePictureWidth, thermalBridgePictureHeight, QImage::Format_RGB32);
    // A fixed resolution (96 dpi), written into the BMP header: the default would follow the
    // screen, and the delivered database is to come out the same wherever it is built.
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    found->second(painter);
    return picture;
}

QByteArray storedPicture(const QImage &picture)
{
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, "BMP"))
        return {};
    return productdb::bmpFieldOf(bmp);
}

} // namespace quilora
