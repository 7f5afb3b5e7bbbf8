#pragma once

#include "PdfLayout.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QStringList>

class QPaintDevice;

namespace quilora {

// The widths and heights of the report's texts in layout units, in the fonts as the page
// draws them.
class ReportTextMetrics {
public:
    // Measured on `device`, the page being painted.
    explicit ReportTextMetrics(const QPaintDevice *device) : device(device) {}

    QFontMetricsF of(int size, bool bold) const;
    // The width of the widest row of `text` (rows part at line breaks).
    double width(const QString &text, int size, bool bold) const;
    // The height that `rows` rows take, from the top of the first to the foot of the last.
    double height(int rows, int size, bool bold) const;
    // How far below its top a row of `text` has its baseline, in the fonts the text takes.
    double ascent(const QString &text, int size, bool bold) const;

private:
    const QPaintDevice *device;
};

// Where a label of a page is drawn: the top left corner of its first row, the width of its
// box, and its rows. A label that is not printed has no rows, yet keeps the place of its
// column (the background follows the columns).
struct PlacedLabel {
    double x = 0;
    double y = 0;
    double width = 0;
    QStringList rows;
};
using ReportPlacement = IndexedArray<PlacedLabel, firstReportLabel, lastReportLabel>;

// The places of the labels of `page` as the texts of this report need them. First the
// columns of each table: a column moves right, with all columns after it, as far as a label
// before it in its row needs the room; captions that would then push the row past the
// table's right edge wrap instead, the column taking what room there is. Labels that wrap
// in their own box (notices) wrap there, names are cut to their box. Then, from the top
// down, a row that would cover a text placed before it moves down below it, with what
// follows. A label that fits where the layout puts it stays there; in a table whose rows
// share a baseline the labels after a caption move up or down to the caption's.
ReportPlacement placeReportLabels(int page, const ReportLabels &labels,
                                  const ReportTextMetrics &metrics);

// The area that the rows of a placed label cover.
QRectF placedArea(const PlacedLabel &placed, const ReportLabelPlace &place,
                  const ReportTextMetrics &metrics);

} // namespace quilora
