#pragma once

#include "PdfLayout.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>

class QPainter;

namespace quilora {

// The pictures of the report: the construction sketch of page 1 (drawn into its box) and
// the company logo of each page (one unit per pixel; a null logo leaves its place empty).
struct ReportPictures {
    QImage Image1;       // the sketch
    QImage PRJpegImage1; // logo of page 1
    QImage PRJpegImage2; // logo of page 2
};

// The family that stands for Arial in the report: Liberation Sans, metric-compatible,
// loaded from its font files so that the report does not depend on which font the
// system's font configuration would pick.
QString reportFontFamily();
// That family in a size of layout units, with a fallback font for the characters it lacks
// (Japanese output), loaded from its file as well.
QFont reportFont(int size, bool bold);

// The line under the product's name in the banner, in German; the report prints it in
// its output language.
inline constexpr const char *reportSubtitle =
    QT_TRANSLATE_NOOP("quilora::TForm14", "Wärmedämmung technischer Anlagen");

// Paints page 1 or 2 in layout units: the page background with `subtitle` in its banner,
// the pictures, then every printable label with a caption, one left-aligned line each.
void paintReportPage(QPainter &painter, int page, const ReportLabels &labels,
                     const ReportPictures &pictures, const QString &subtitle);

} // namespace quilora
