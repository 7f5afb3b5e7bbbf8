#include "TextPicture.h"

#include "platform/ProgramFolder.h"

#include <QPainter>

namespace quilora {

QPixmap programPicture(const std::string_view &file, int width, int height)
{
    QPixmap picture(Applicationfolder() +
                    QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size())));
    if (picture.isNull()) {
        picture = QPixmap(width, height);
        picture.fill(Qt::white);
    }
    return picture;
}

QPixmap drawTexts(const QPixmap &base, const QList<PictureText> &texts)
{
    // Without texts the picture is the base itself: no copy of its pixels to paint on.
    if (texts.isEmpty())
        return base;
    QPixmap picture = base;
    QPainter painter(&picture);
    // Every text clears its place on the sketch first; only then are the texts written, so
    // that the place of a text does not wipe out the descenders of a larger one above it (the
    // tail of the title's Q).
    for (const PictureText &text : texts) {
        painter.setFont(text.font);
        painter.fillRect(QRect(text.position, painter.fontMetrics().size(0, text.text)), Qt::white);
    }
    for (const PictureText &text : texts) {
        painter.setFont(text.font);
        painter.setPen(text.colour);
        // Text is placed by its top left corner, so a line's height never shifts it.
        const QRect area(text.position, QSize(picture.width(), picture.height()));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text.text);
    }
    return picture;
}

QFont resultFont(int points, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(points * 96 / 72);
    font.setBold(bold);
    return font;
}

} // namespace quilora
