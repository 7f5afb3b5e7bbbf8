#pragma once

#include "PdfLayout.h"

#include "engine/IndexedArray.h"
#include "engine/MessageTexts.h"
#include "platform/WindowLayouts.h"

#include <QString>

#include <memory>
#include <vector>

namespace quilora {

struct WorkingSet;

// What the PDF report reads of the main window: texts as they stand, the captions shown
// beside them in the interface language, and whether each input is enabled.
struct ReportField {
    QString caption;
    QString text;
    bool enabled = true;
    // The unit shown beside the field, empty where the caption or the report names it.
    QString unit;
};

struct ReportWindowValues {
    // Project header: object, order number, engineer, company, contact, street, town,
    // country, telephone, fax, e-mail (the date comes from the record).
    QString object, order, engineer, company, contact, street, town, country, telephone, fax, email;
    QString situationTitle;   // tab of the Situation
    QString alternativeTitle; // tab of the Alternative
    // The texts of the calculation-type lists of the pipe, the duct and the others.
    QString pipeCalculation, ductCalculation, otherCalculation;
    // Dimensions of the other geometries, and the pipe's diameter.
    ReportField length, height, width, diameter, pipeDiameter;
    // Coefficients of the pipe and of the other geometries, pipe length, area, medium.
    ReportField pipeOuter, pipeInner, otherOuter, otherInner, pipeLength, area, medium;
    // The pipe's outer field holds the soil's resistance of a buried pipe.
    bool soilResistance = false;
    ReportField hours, price;
    QString priceUnit; // currency and "/kWh"
    // Mass of a vessel; mass or volume flow of the other geometries and of a pipe.
    ReportField mass, otherFlow, pipeFlow;
    ReportField cladding;
    // The Situation tree holds at least one component: page 2 is printed.
    bool situationHasComponents = false;
    // The open project's file, empty or the untitled name while it has none.
    QString projectFile;
    // The window layouts of the report's output language, for the report's fixed texts;
    // without them the report keeps the German texts.
    std::shared_ptr<const LayoutTranslation> outputLayouts;

    // A fixed text of the report window in the report's output language.
    QString fixedText(const char *source) const;
};

// Fills the labels of both pages from the working set, the main window's values, the
// message table and the settings, in the order of the report: layer count and position
// classes of the record, conditional labels hidden, page 1, page 2, the statement for the
// United Kingdom data set, and last the difference row of a component of the Alternative
// (which reads the Situation's record of the same slot through the working copy and
// reloads the Alternative's record afterwards). The result labels 154..158 are the
// calculation run's and stay as they are. When the last calculation was refused or failed
// (`resultsValid` false) page 1 shows none of the component's results: no temperature
// column and no rows of values under the results title, only the run's notice there; and
// page 2 shows no totals, which would hold the component's result of an earlier run.
void Eintragung(ReportLabels &labels, const ReportWindowValues &window, WorkingSet &ws,
                bool resultsValid);

// The temperature column: the label row (0..14) and its text, for n layers of which i are
// inner layers and w walls. Row m stands between layers m - 1 and m and shows Temp[m]
// under the name of its face; row 0, above the layers, stays empty.
// Empty for an arrangement the column does not cover.
struct TemperatureRow {
    int row;
    QString text;
};
std::vector<TemperatureRow> temperatureColumn(int n, int i, int w,
                                              const IndexedArray<double, 0, 14> &temp,
                                              const MessageTexts &texts);

// A layer thickness in m as the layer table shows it ("50,00 mm").
QString layerThicknessText(double metres);

// The difference of a component of the Alternative to the Situation's in the same slot:
// without and with thermal bridges; both 0 unless less heat flows through the Alternative's
// (flows into a cold component are negative, so their magnitudes are compared).
struct ComponentDifference {
    double withoutBridges = 0;
    double withBridges = 0;
};
ComponentDifference componentDifference(double situationFlow, double situationLoss,
                                        double alternativeFlow, double alternativeLoss);

} // namespace quilora
