#include "ConductivityPreview.h"

#include "ConductivityChart.h"

#include <QAbstractAxis>
#include <QChart>
#include <QMouseEvent>
#include <QValueAxis>

namespace quilora::productdb {

namespace {

ConductivityChartLook previewLook()
{
    return {.title = ConductivityPreview::tr("Wärmeleitfähigkeiten<br> (Berechnung/Stützwerte)"),
            .legend = false,
            .leftIncrement = 0.001,
            .bottomIncrement = 1};
}

} // namespace

ConductivityPreview::ConductivityPreview(QWidget *parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("Chart1"));
    parts_ = newConductivityChart(previewLook());
    // The view comes with a blank chart of its own, which setChart gives up but not deletes.
    QChart *const blank = chart();
    setChart(parts_.chart);
    delete blank;
    // The chart's title names the quantity; the short axis title keeps its unit whole in
    // every language, where a spelled-out name would be cut.
    parts_.left->setTitleText(tr("λ in mW/(mK)"));
    // A small chart: small axis texts and thin margins, so that titles and ticks stay whole.
    parts_.chart->setMargins(QMargins(2, 2, 2, 2));
    for (QAbstractAxis *axis :
         {static_cast<QAbstractAxis *>(parts_.left), static_cast<QAbstractAxis *>(parts_.bottom)}) {
        QFont font = axis->titleFont();
        font.setPointSizeF(font.pointSizeF() * 0.75);
        axis->setTitleFont(font);
        axis->setLabelsFont(font);
    }
    // Upright temperatures need no more width than their line height.
    parts_.bottom->setLabelsAngle(-90);
    Series1 = parts_.Series1;
    Series2 = parts_.Series2;
    setRenderHint(QPainter::Antialiasing);
    setCursor(Qt::PointingHandCursor);
}

void ConductivityPreview::showValueRows(const QList<Row> &valueRows)
{
    const std::vector<ConductivityRow> rows = conductivityRowsOf(valueRows);
    showSeries(parts_, previewLook(), previewSeries(rows));
}

void ConductivityPreview::clear()
{
    showSeries(parts_, previewLook(), {});
}

void ConductivityPreview::mousePressEvent(QMouseEvent *event)
{
    QChartView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

} // namespace quilora::productdb
