#pragma once

#include "ConductivityChart.h"
#include "productdb/Row.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

class QChartView;
class QPushButton;

namespace quilora::productdb {

// The chart window "Diagramm Produkt": the conductivity curves and support points of every
// value row of one material, large, with saving as a bitmap and printing. It stays on top
// and is not modal; "Beenden" hides it.
class DiagrammProduktformPD : public QWidget {
    Q_OBJECT

public:
    explicit DiagrammProduktformPD(QWidget *parent = nullptr);

    // Shows the window and fills it from the material's value rows.
    void DiagrammProduktdarstellungPD(const QList<Row> &valueRows);

    // Fills the chart from the material's value rows in table order: all of them, into the
    // same two series.
    void Button5Click(const QList<Row> &valueRows);

    void Button1Click(); // "Beenden": empties the chart and hides the window
    void Button2Click(); // "Druckereinrichtung"
    void Button3Click(); // "Speichern": the chart as a bitmap file of the user's choice
    void Button4Click(); // "Drucken": the chart over the whole page

    // The chart as drawn, the picture that is saved and printed.
    QImage chartPicture() const;

    // The work file of a print, in the data folder.
    static QString printFileName();

    QChartView *Chart1 = nullptr;
    QLineSeries *Series1 = nullptr;    // "Berechnung"
    QScatterSeries *Series2 = nullptr; // "Stützwerte"
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;

private:
    void showError(const QString &text);

    ConductivityChart parts_;
};

} // namespace quilora::productdb
