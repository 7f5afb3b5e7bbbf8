#pragma once

#include "engine/ResultSink.h"
#include "reports/TextPicture.h"

namespace quilora {

class TForm1;
class TForm13;
class TForm14;

// Writes the lines of a calculation run into the windows: the main window's fields,
// listing, notice area and picture, the drawing window's picture and the PDF window's
// result labels. Starting a run empties the listing and the result labels and begins
// both pictures afresh from their sketches; drawPictures shows them.
class ResultWindows : public ResultSink {
public:
    // The drawing and PDF windows may be absent (a main window alone in a test).
    ResultWindows(TForm1 &form, TForm13 *drawing, TForm14 *pdf);

    void write(const ResultLine &line) override;
    void drawPictures();

private:
    TForm1 &form;
    TForm13 *drawing;
    TForm14 *pdf;
    QList<PictureText> pictureTexts;
};

} // namespace quilora
