#pragma once

#include "TextPicture.h"

#include "engine/ResultLines.h"

#include <optional>

namespace quilora {

// A text of a result line as the windows, the PDF and the pictures show it: numbers with a
// decimal comma.
QString shownText(const std::string &text);

// What a result line writes on the drawing window's picture, if anything.
std::optional<PictureText> drawingText(const ResultLine &line);

// What a result line writes on the main window's sketch, if anything.
std::optional<PictureText> sketchText(const ResultLine &line);

// The sketch with its texts whole, in the sketch's own size: when the texts need a taller
// picture, the whole of it is shown reduced to the sketch's height, in its proportions.
QPixmap sketchWithTexts(const QPixmap &sketch, const QList<PictureText> &texts);

} // namespace quilora
