#pragma once

#include "TextPicture.h"

#include <QFontMetricsF>
#include <QSize>
#include <QStringList>

namespace quilora {

// Room kept free at a picture's right and bottom edge and before a text standing to the
// right of another.
inline constexpr int pictureMargin = 5;

// Room left between a text and one that had to move below it, so that the two read as two
// lines and not as the rows of one.
inline constexpr int pushedGap = 2;

// The texts of a picture at the places they are read whole, and the picture's size for them.
struct PictureLayout {
    QSize size;
    QList<PictureText> texts;
};

// Lays the texts out on a picture of `size`. A text may reach to the picture's margin, or to
// the next text standing to its right on the same rows. One that is longer drops its trailing
// blanks and, if it still does not fit, is wrapped into rows (wrappedRows). A text that would
// then cover one laid out before it (from the top) moves down below it, and the picture grows
// downwards when its texts need the room. Texts that fit where they stand stay as they are.
PictureLayout layOutTexts(const QSize &size, const QList<PictureText> &texts);

// The rows of `text` in `font`, none wider than `width` pixels as QFontMetrics measures what
// the painter draws. Rows break at blanks, but never between a number and the word before or
// after it, so a value stays with its unit ("57,27 W/m") and "ISO 23993" stays whole; only a
// part too long for a row of its own is broken at its blanks, and a word too long for a row
// between its letters.
QStringList wrappedRows(const QString &text, const QFont &font, int width);
// The same, measured in fractional units with the metrics of a font on the device that
// draws the rows (the PDF report's page).
QStringList wrappedRows(const QString &text, const QFontMetricsF &metrics, qreal width);

// `base`, grown where its texts need it, with the texts laid out and drawn on it.
QPixmap drawWholeTexts(const QPixmap &base, const QList<PictureText> &texts);

} // namespace quilora
