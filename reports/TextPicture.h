#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>

#include <initializer_list>
#include <string_view>

namespace quilora {

// A text on a picture: its top left corner, font and colour.
struct PictureText {
    QString text;
    QPoint position;
    QFont font;
    QColor colour = Qt::black;
    bool operator==(const PictureText &) const = default;
};

// Starts reading and decoding the program folder's picture files `files` in threads of their
// own, so that their first use as a programPicture finds them ready.
void readProgramPicturesAhead(std::initializer_list<std::string_view> files);

// The picture file of the program folder, or a white picture of its size when the file
// is missing, so that the texts are drawn either way.
QPixmap programPicture(const std::string_view &file, int width, int height);

// A copy of `base` with the texts drawn on it in order.
QPixmap drawTexts(const QPixmap &base, const QList<PictureText> &texts);

// The font "MS Sans Serif" of a size in points, at the 96 dots per inch the positions
// are laid out for.
QFont resultFont(int points, bool bold);

} // namespace quilora
