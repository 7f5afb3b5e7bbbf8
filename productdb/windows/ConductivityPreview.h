#pragma once

#include "ConductivityChart.h"
#include "productdb/Row.h"

#include <QChartView>
#include <QList>

namespace quilora::productdb {

// The small conductivity chart on the material panel (Chart1 on Panel15): the curve of
// the material's first value row and its support points, under a title in two lines (the
// chart title is rich text). A click asks for the chart window.
class ConductivityPreview : public QChartView {
    Q_OBJECT

public:
    explicit ConductivityPreview(QWidget *parent = nullptr);

    // Draws the selected material from its value rows in table order (Button18Click);
    // no rows, or a first row whose maxtempinnen is not above 0, leave the chart empty.
    void showValueRows(const QList<Row> &valueRows);

    // Empties both series, as for a panel with no current entry.
    void clear();

    QLineSeries *Series1 = nullptr;    // "Berechnung"
    QScatterSeries *Series2 = nullptr; // "Stützwerte"

signals:
    // The user clicked the chart (Button1Click opens the chart window).
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    ConductivityChart parts_;
};

} // namespace quilora::productdb
