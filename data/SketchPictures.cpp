#include "SketchPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quilora {

namespace {

const QColor lineColour(20, 20, 20);
const QColor mediumGround(205, 228, 247);
const QColor mediumLines(40, 110, 190);
const QColor steelColour(96, 100, 108);

// How one band of the section is filled: a ground colour and a hatching over it.
struct Fill {
    QColor ground;
    Qt::BrushStyle hatching;
    QColor hatchColour;
};

Fill mediumFill()
{
    return {mediumGround, Qt::HorPattern, mediumLines};
}

// Inner layers are cross-hatched, the carrier wall is solid like a steel section, and
// neighbouring outer layers are hatched in opposite directions.
Fill innerFill(int k)
{
    return {Qt::white, k % 2 == 0 ? Qt::CrossPattern : Qt::DiagCrossPattern, lineColour};
}

Fill carrierFill()
{
    return {steelColour, Qt::SolidPattern, steelColour};
}

Fill outerFill(int k)
{
    return {QColor(255, 250, 232), k % 2 == 0 ? Qt::BDiagPattern : Qt::FDiagPattern, lineColour};
}

struct Band {
    Fill fill;
    double thickness;
};

// The bands around the medium from the inside out. The carrier wall is drawn whenever the
// component has a layer at all; the bare component shows the medium only.
std::vector<Band> bandsOf(const SketchLayers &layers, double room)
{
    const bool bare = layers.inner == 0 && !layers.carrier && layers.outer == 0;
    const bool wall = !bare;
    const double count = layers.inner + layers.outer + (wall ? 0.5 : 0.0);
    const double unit = count > 0 ? std::min(room / count, room / 3.0) : 0.0;
    std::vector<Band> bands;
    for (int k = 0; k < layers.inner; ++k)
        bands.push_back({innerFill(k), unit});
    if (wall)
        bands.push_back({carrierFill(), unit * 0.5});
    for (int k = 0; k < layers.outer; ++k)
        bands.push_back({outerFill(k), unit});
    return bands;
}

// The thickness of the bands from the medium up to the outer face of the carrier wall: the
// dimensions of the component are taken there.
double wallDepth(const SketchLayers &layers, const std::vector<Band> &bands)
{
    const bool carrierDrawn = bands.size() > static_cast<std::size_t>(layers.inner + layers.outer);
    const std::size_t upTo = static_cast<std::size_t>(layers.inner) + (carrierDrawn ? 1 : 0);
    double depth = 0;
    for (std::size_t k = 0; k < upTo; ++k)
        depth += bands[k].thickness;
    return depth;
}

double totalThickness(const std::vector<Band> &bands)
{
    double total = 0;
    for (const Band &band : bands)
        total += band.thickness;
    return total;
}

void fillShape(QPainter &painter, const QPainterPath &shape, const Fill &fill)
{
    painter.fillPath(shape, fill.ground);
    if (fill.hatching != Qt::SolidPattern)
        painter.fillPath(shape, QBrush(fill.hatchColour, fill.hatching));
    painter.strokePath(shape, QPen(lineColour, 1));
}

enum class Outline { Rectangle, Ellipse };

QPainterPath shapeOf(const QRectF &area, Outline outline)
{
    QPainterPath path;
    if (outline == Outline::Ellipse)
        path.addEllipse(area);
    else
        path.addRect(area);
    return path;
}

// Shapes inside each other, the outermost band first and the medium last: every band shows as
// the ring between its shape and the next one in. `across` and `along` say in which directions
// the bands grow (a pipe's length section grows across only).
void drawNested(QPainter &painter, const QRectF &outside, const std::vector<Band> &bands,
                Outline outline, bool across, bool along)
{
    QRectF area = outside;
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        fillShape(painter, shapeOf(area, outline), band->fill);
        const double dx = along ? band->thickness : 0;
        const double dy = across ? band->thickness : 0;
        area.adjust(dx, dy, -dx, -dy);
    }
    fillShape(painter, shapeOf(area, outline), mediumFill());
}

QFont letterFont(double scale)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(10, static_cast<int>(std::lround(16 * scale))));
    font.setItalic(true);
    font.setBold(true);
    return font;
}

void arrowHead(QPainter &painter, QPointF tip, QPointF direction, double size)
{
    const QPointF normal(-direction.y(), direction.x());
    const QPointF base = tip - direction * size;
    const QPointF head[] = {tip, base + normal * size * 0.35, base - normal * size * 0.35};
    painter.setBrush(lineColour);
    painter.drawPolygon(head, 3);
}

// A dimension between two points of the drawing, drawn `offset` away from them along
// `side` (a unit vector), with extension lines, arrows and its letter.
void dimension(QPainter &painter, QPointF from, QPointF to, QPointF side, double offset,
               const QString &letter, double scale)
{
    painter.setPen(QPen(lineColour, std::max(1.0, scale)));
    const QPointF a = from + side * offset;
    const QPointF b = to + side * offset;
    const double gap = 3 * scale;
    const double overshoot = 5 * scale;
    painter.drawLine(from + side * gap, a + side * overshoot);
    painter.drawLine(to + side * gap, b + side * overshoot);
    painter.drawLine(a, b);
    const QPointF span = b - a;
    const double length = std::hypot(span.x(), span.y());
    if (length > 0) {
        const QPointF unit = span / length;
        const double head = std::min(9 * scale, length / 3);
        arrowHead(painter, a, -unit, head);
        arrowHead(painter, b, unit, head);
    }
    painter.setFont(letterFont(scale));
    const QPointF middle = (a + b) / 2 + side * (11 * scale);
    const QRectF box(middle.x() - 12 * scale, middle.y() - 10 * scale, 24 * scale, 20 * scale);
    painter.setPen(lineColour);
    painter.drawText(box, Qt::AlignCenter, letter);
}

// The receding faces of a box seen from the front right above (cabinet projection).
void drawDepth(QPainter &painter, const QRectF &front, QPointF depth, const Fill &fill)
{
    QPainterPath top;
    top.moveTo(front.topLeft());
    top.lineTo(front.topLeft() + depth);
    top.lineTo(front.topRight() + depth);
    top.lineTo(front.topRight());
    top.closeSubpath();
    QPainterPath side;
    side.moveTo(front.topRight());
    side.lineTo(front.topRight() + depth);
    side.lineTo(front.bottomRight() + depth);
    side.lineTo(front.bottomRight());
    side.closeSubpath();
    fillShape(painter, top, fill);
    fillShape(painter, side, {fill.ground.darker(108), fill.hatching, fill.hatchColour});
}

QRectF centred(const QRectF &area, double width, double height)
{
    return {area.center().x() - width / 2, area.center().y() - height / 2, width, height};
}

// The drawing areas of a picture size: the main view, and on the large picture a second view
// (the cross-section of a pipe). Both keep clear of the legend at the top left and of the
// result lines that the program writes: on the large picture the inputs and face temperatures
// at the left (x from 5), the results at the right (x from 650).
struct Areas {
    QRectF main;
    QRectF second;
    double scale;
};

Areas areasOf(int width, int height)
{
    if (width >= 1000) {
        const double sx = width / 1000.0, sy = height / 700.0;
        return {QRectF(165 * sx, 170 * sy, 455 * sx, 285 * sy),
                QRectF(690 * sx, 520 * sy, 280 * sx, 165 * sy), 1.6};
    }
    const double sx = width / 320.0, sy = height / 250.0;
    return {QRectF(135 * sx, 12 * sy, 175 * sx, 130 * sy), QRectF(), 0.7};
}

// Pipe: a length section with the medium along the axis, dimensions a (length) and b (outside
// diameter of the pipe); on the large picture also the cross-section.
void drawPipe(QPainter &painter, const SketchLayers &layers, const Areas &areas)
{
    const QRectF &area = areas.main;
    const double s = areas.scale;
    const QRectF body(area.left(), area.top() + 4 * s, area.width() - 34 * s,
                      area.height() - 34 * s);
    const std::vector<Band> bands = bandsOf(layers, body.height() * 0.32);
    drawNested(painter, body, bands, Outline::Rectangle, true, false);
    const double pipeFace = totalThickness(bands) - wallDepth(layers, bands);
    const double top = body.top() + pipeFace;
    const double bottom = body.bottom() - pipeFace;
    dimension(painter, body.bottomLeft(), body.bottomRight(), QPointF(0, 1), 16 * s,
              QStringLiteral("a"), s);
    dimension(painter, QPointF(body.right(), top), QPointF(body.right(), bottom), QPointF(1, 0),
              18 * s, QStringLiteral("b"), s);
    if (!areas.second.isEmpty()) {
        const double size = std::min(areas.second.width(), areas.second.height());
        const QRectF section = centred(areas.second, size, size);
        drawNested(painter, section, bandsOf(layers, size * 0.32), Outline::Ellipse, true, true);
    }
}

// Wall: a section through the layers from the medium (left) outwards, seen from above at an
// angle; b is the height, a the length that runs into the picture.
void drawWall(QPainter &painter, const SketchLayers &layers, const Areas &areas)
{
    const QRectF &area = areas.main;
    const double s = areas.scale;
    const QPointF depth(area.width() * 0.16, -area.height() * 0.16);
    const QRectF front(area.left(), area.top() - depth.y(), area.width() - depth.x() - 30 * s,
                       area.height() + depth.y() - 6 * s);
    const double mediumWidth = front.width() * 0.22;
    const std::vector<Band> bands = bandsOf(layers, (front.width() - mediumWidth) * 0.35);
    const double used = totalThickness(bands);
    const double stretch = used > 0 ? (front.width() - mediumWidth) / used : 0;
    QRectF band(front.left(), front.top(), mediumWidth, front.height());
    fillShape(painter, shapeOf(band, Outline::Rectangle), mediumFill());
    drawDepth(painter, band, depth, mediumFill());
    for (const Band &layer : bands) {
        band = QRectF(band.right(), front.top(), layer.thickness * stretch, front.height());
        fillShape(painter, shapeOf(band, Outline::Rectangle), layer.fill);
        drawDepth(painter, band, depth, layer.fill);
    }
    dimension(painter, band.topRight() + depth, band.bottomRight() + depth, QPointF(1, 0), 14 * s,
              QStringLiteral("b"), s);
    const double length = std::hypot(depth.x(), depth.y());
    dimension(painter, front.topLeft(), front.topLeft() + depth,
              QPointF(depth.y(), -depth.x()) / length, 12 * s, QStringLiteral("a"), s);
}

// The letters of a box-shaped section: horizontal, vertical and the one that runs into the
// picture (empty for none).
struct BoxLetters {
    QString across;
    QString up;
    QString into;
};

// Duct, cylinder and cuboid: a cross-section with the layers all round the medium, the
// dimensions taken at the outer face of the component's wall.
void drawBox(QPainter &painter, const SketchLayers &layers, const Areas &areas,
             const BoxLetters &letters)
{
    const QRectF &area = areas.main;
    const double s = areas.scale;
    const bool deep = !letters.into.isEmpty();
    const QPointF depth = deep ? QPointF(area.width() * 0.14, -area.height() * 0.14) : QPointF();
    const QRectF room(area.left() + 4 * s, area.top() - depth.y(),
                      area.width() - depth.x() - 30 * s, area.height() + depth.y() - 30 * s);
    // A duct or cuboid lies wider than high; a cylinder stands upright.
    const double size = std::min(room.width(), room.height() * (deep ? 1.5 : 0.75));
    const QRectF front(room.left(), room.top(), size,
                       deep ? std::min(room.height(), size) : room.height());
    const std::vector<Band> bands = bandsOf(layers, std::min(front.width(), front.height()) * 0.32);
    if (deep && !bands.empty())
        drawDepth(painter, front, depth, bands.back().fill);
    else if (deep)
        drawDepth(painter, front, depth, mediumFill());
    drawNested(painter, front, bands, Outline::Rectangle, true, true);
    const double face = totalThickness(bands) - wallDepth(layers, bands);
    const QRectF wall = front.adjusted(face, face, -face, -face);
    dimension(painter, QPointF(wall.left(), front.bottom()), QPointF(wall.right(), front.bottom()),
              QPointF(0, 1), 16 * s, letters.across, s);
    dimension(painter, QPointF(front.right() + depth.x(), wall.top() + depth.y()),
              QPointF(front.right() + depth.x(), wall.bottom() + depth.y()), QPointF(1, 0), 14 * s,
              letters.up, s);
    if (deep) {
        const double length = std::hypot(depth.x(), depth.y());
        dimension(painter, front.topLeft(), front.topLeft() + depth,
                  QPointF(depth.y(), -depth.x()) / length, 12 * s, letters.into, s);
    }
}

// Sphere: the cross-section through the centre, a the outside diameter of the vessel.
void drawSphere(QPainter &painter, const SketchLayers &layers, const Areas &areas)
{
    const QRectF &area = areas.main;
    const double s = areas.scale;
    const double size = std::min(area.width(), area.height() - 30 * s);
    const QRectF ball(area.left() + (area.width() - size) / 2, area.top(), size, size);
    const std::vector<Band> bands = bandsOf(layers, size * 0.3);
    drawNested(painter, ball, bands, Outline::Ellipse, true, true);
    const double face = totalThickness(bands) - wallDepth(layers, bands);
    dimension(painter, QPointF(ball.left() + face, ball.center().y()),
              QPointF(ball.right() - face, ball.center().y()), QPointF(0, 1), size / 2 + 16 * s,
              QStringLiteral("a"), s);
}

} // namespace

QImage drawConstructionSketch(int geometrie, const SketchLayers &layers, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const Areas areas = areasOf(width, height);
    switch (geometrie) {
    case 1:
        drawPipe(painter, layers, areas);
        break;
    case 2:
        drawWall(painter, layers, areas);
        break;
    case 3:
        drawBox(painter, layers, areas,
                {QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")});
        break;
    case 4:
        drawBox(painter, layers, areas, {QStringLiteral("a"), QStringLiteral("b"), QString()});
        break;
    case 5:
        drawBox(painter, layers, areas,
                {QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("b")});
        break;
    default:
        drawSphere(painter, layers, areas);
        break;
    }
    return picture;
}

} // namespace quilora
