#include "StandInPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace quilora {

namespace {

const QColor mediumColour(214, 69, 40);
const QColor steelColour(120, 128, 138);
const QColor insulationColour(236, 196, 74);
const QColor claddingColour(206, 212, 218);
const QColor outlineColour(40, 48, 60);

// Concentric rings from the medium outwards: carrier pipe, two insulation layers, cladding.
void drawInsulatedPipeSection(QPainter &painter, QPointF centre, double radius)
{
    struct Ring {
        double outerShare;
        QColor colour;
    };
    const Ring rings[] = {
        {1.00, claddingColour}, {0.95, insulationColour}, {0.70, insulationColour.darker(112)},
        {0.45, steelColour},    {0.38, mediumColour},
    };
    painter.setPen(QPen(outlineColour, 2));
    for (const Ring &ring : rings) {
        painter.setBrush(ring.colour);
        painter.drawEllipse(centre, radius * ring.outerShare, radius * ring.outerShare);
    }
    // Heat leaving the pipe: arrows through the insulation.
    painter.setPen(QPen(mediumColour.lighter(130), 3));
    for (int i = 0; i < 8; ++i) {
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(45.0 * i + 22.5);
        const QPointF from = turn.map(QPointF(radius * 1.08, 0));
        const QPointF to = turn.map(QPointF(radius * 1.28, 0));
        const QPointF barbA = turn.map(QPointF(radius * 1.20, -radius * 0.05));
        const QPointF barbB = turn.map(QPointF(radius * 1.20, radius * 0.05));
        painter.drawLine(from, to);
        painter.drawLine(to, barbA);
        painter.drawLine(to, barbB);
    }
}

void drawPipeIcon(QPainter &painter, double s)
{
    painter.setBrush(insulationColour);
    painter.drawRect(QRectF(0.12 * s, 0.30 * s, 0.62 * s, 0.40 * s));
    painter.drawEllipse(QRectF(0.60 * s, 0.30 * s, 0.28 * s, 0.40 * s));
    painter.setBrush(mediumColour);
    painter.drawEllipse(QRectF(0.68 * s, 0.42 * s, 0.12 * s, 0.16 * s));
}

void drawWallIcon(QPainter &painter, double s)
{
    painter.setBrush(QColor(178, 92, 64));
    painter.drawRect(QRectF(0.12 * s, 0.15 * s, 0.76 * s, 0.70 * s));
    for (int row = 1; row < 4; ++row) {
        const double y = (0.15 + 0.175 * row) * s;
        painter.drawLine(QPointF(0.12 * s, y), QPointF(0.88 * s, y));
    }
    for (int row = 0; row < 4; ++row) {
        const double top = (0.15 + 0.175 * row) * s;
        const double x = (row % 2 == 0 ? 0.38 : 0.62) * s;
        painter.drawLine(QPointF(x, top), QPointF(x, top + 0.175 * s));
    }
}

void drawDuctIcon(QPainter &painter, double s)
{
    painter.setBrush(claddingColour);
    painter.drawRect(QRectF(0.12 * s, 0.20 * s, 0.76 * s, 0.60 * s));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(0.28 * s, 0.34 * s, 0.44 * s, 0.32 * s));
}

void drawCylinderIcon(QPainter &painter, double s)
{
    painter.setBrush(insulationColour);
    painter.drawRect(QRectF(0.22 * s, 0.22 * s, 0.56 * s, 0.58 * s));
    painter.drawEllipse(QRectF(0.22 * s, 0.70 * s, 0.56 * s, 0.20 * s));
    painter.setBrush(insulationColour.lighter(115));
    painter.drawEllipse(QRectF(0.22 * s, 0.12 * s, 0.56 * s, 0.20 * s));
}

void drawCubeIcon(QPainter &painter, double s)
{
    const QPointF front[] = {
        {0.15 * s, 0.35 * s}, {0.65 * s, 0.35 * s}, {0.65 * s, 0.85 * s}, {0.15 * s, 0.85 * s}};
    const QPointF top[] = {
        {0.15 * s, 0.35 * s}, {0.35 * s, 0.15 * s}, {0.85 * s, 0.15 * s}, {0.65 * s, 0.35 * s}};
    const QPointF side[] = {
        {0.65 * s, 0.35 * s}, {0.85 * s, 0.15 * s}, {0.85 * s, 0.65 * s}, {0.65 * s, 0.85 * s}};
    painter.setBrush(insulationColour);
    painter.drawPolygon(front, 4);
    painter.setBrush(insulationColour.lighter(115));
    painter.drawPolygon(top, 4);
    painter.setBrush(insulationColour.darker(115));
    painter.drawPolygon(side, 4);
}

void drawSphereIcon(QPainter &painter, double s)
{
    QRadialGradient shade(QPointF(0.40 * s, 0.38 * s), 0.45 * s);
    shade.setColorAt(0, insulationColour.lighter(130));
    shade.setColorAt(1, insulationColour.darker(125));
    painter.setBrush(shade);
    painter.drawEllipse(QRectF(0.12 * s, 0.12 * s, 0.76 * s, 0.76 * s));
}

} // namespace

QImage drawStartPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient ground(0, 0, width, height);
    ground.setColorAt(0, QColor(18, 46, 84));
    ground.setColorAt(1, QColor(24, 110, 128));
    painter.fillRect(picture.rect(), ground);

    drawInsulatedPipeSection(painter, QPointF(width * 0.74, height * 0.50), height * 0.24);

    painter.setPen(Qt::white);
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(height / 11);
    title.setBold(true);
    painter.setFont(title);
    // The name alone: the one picture serves every language, so it carries no words.
    painter.drawText(QRectF(width * 0.06, height * 0.24, width * 0.44, height * 0.14),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quilora 1.0"));

    return picture;
}

QImage drawEmptyPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

QImage drawComponentIcon(int typeIndex, bool selected, int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    if (selected) {
        painter.setPen(QPen(QColor(30, 90, 170), 1));
        painter.setBrush(QColor(190, 215, 245));
        painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1.0, size - 1.0), 3, 3);
    }
    painter.setPen(QPen(outlineColour, 1));
    const double s = size;
    switch (typeIndex) {
    case 0:
        drawPipeIcon(painter, s);
        break;
    case 1:
        drawWallIcon(painter, s);
        break;
    case 2:
        drawDuctIcon(painter, s);
        break;
    case 3:
        drawCylinderIcon(painter, s);
        break;
    case 4:
        drawCubeIcon(painter, s);
        break;
    default:
        drawSphereIcon(painter, s);
        break;
    }
    return icon;
}

} // namespace quilora
