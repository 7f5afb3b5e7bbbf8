#include "ResultPictureTexts.h"

#include "PictureLayout.h"

#include "platform/FieldNumbers.h"

#include <QPainter>

namespace quilora {

namespace {

QFont drawingFont(DrawFont font)
{
    switch (font) {
    case DrawFont::Titel:
        return resultFont(24, true);
    case DrawFont::Kopf:
        return resultFont(12, true);
    case DrawFont::Normal:
        break;
    }
    return resultFont(8, false);
}

QString drawnText(const ResultLine &line)
{
    return shownText(line.trailingBlanks ? line.text + leerstring : line.text);
}

} // namespace

QString shownText(const std::string &text)
{
    return numbersWithDecimalComma(QString::fromStdString(text));
}

std::optional<PictureText> drawingText(const ResultLine &line)
{
    if (!line.drawing)
        return std::nullopt;
    return PictureText{drawnText(line), QPoint(line.drawing->x, line.drawing->y),
                       drawingFont(line.font), Qt::black};
}

std::optional<PictureText> sketchText(const ResultLine &line)
{
    if (!line.picture)
        return std::nullopt;
    return PictureText{drawnText(line), QPoint(line.picture->x, line.picture->y),
                       resultFont(8, false), Qt::blue};
}

QPixmap sketchWithTexts(const QPixmap &sketch, const QList<PictureText> &texts)
{
    const QPixmap whole = drawWholeTexts(sketch, texts);
    if (whole.size() == sketch.size())
        return whole;
    QPixmap shown(sketch.size());
    shown.fill(Qt::white);
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize reduced = whole.size().scaled(sketch.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(QPoint((sketch.width() - reduced.width()) / 2, 0), reduced), whole);
    return shown;
}

} // namespace quilora
