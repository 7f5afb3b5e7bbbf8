#pragma once

#include "ReportPainter.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace quilora {

// The report as a PDF document of one or two A4 pages, painted from the labels and
// pictures with `subtitle` in the banner, opening on its last page (an XYZ view at the page's top
// left corner, zoom 1). Nothing when the document could not be made.
std::optional<QByteArray> reportDocument(const ReportLabels &labels, const ReportPictures &pictures,
                                         int pageCount, const QString &subtitle);

// Sets the document's open action to an XYZ view of its last page: the view's top left
// corner at `left`, `top` points from the page's top left corner (y downwards), and the
// zoom given. Nothing when the document cannot be read.
std::optional<QByteArray> openingOnLastPage(const QByteArray &document, double left, double top,
                                            double zoom);

} // namespace quilora
