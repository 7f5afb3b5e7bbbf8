#include "Eintragung.h"

#include "FaceNames.h"
#include "UkStatement.h"

#include "engine/CalculationRun.h"
#include "engine/NumberText.h"
#include "engine/RecordText.h"
#include "engine/ResultLines.h"
#include "engine/WorkingSet.h"
#include "messages/LanguageCodes.h"
#include "messages/MessageTable.h"
#include "messages/ProgramNames.h"
#include "messages/TVersionSprache.h"

#include <algorithm>
#include <cmath>

namespace quilora {

namespace {

// Captions of the heat-flow rows, one a quantity.
constexpr int perSquareMetreCaption = 340;
constexpr int wholeComponentCaption = 341;
constexpr int perMetreCaption = 409;
// Headers of the two value columns: thermal bridges, without, with.
constexpr int bridgesCaption = 374;
constexpr int withoutCaption = 338;
constexpr int withCaption = 339;

QString message(int n)
{
    return QString::fromStdString(textstr[n]);
}

// The program's message table, for what the text report shares with this one.
struct TableTexts final : MessageTexts {
    std::string text(int number) const override { return textstr[number]; }
};

// A result in w.d with a decimal comma; a value that is not finite has no text.
QString number(double value, int width, int decimals)
{
    return QString::fromStdString(shownNumber(value, width, decimals).text);
}

// A field's text followed by its unit, so that a dimension in m and a diameter in mm are
// told apart on paper as on the screen.
QString withUnit(const ReportField &field)
{
    if (field.text.isEmpty() || field.unit.isEmpty())
        return field.text;
    return field.text + QLatin1Char(' ') + field.unit;
}

QString recordText(const Text256 &field)
{
    return QString::fromStdU16String(readText(field));
}

// A name the program wrote, in the report's language whatever language saved it.
QString nameOnPaper(NameField field, const QString &stored)
{
    return QString::fromStdString(
        shownName(field, stored.toStdString(),
                  reportLanguage(VersionSprache.Sprache, VersionSprache.AusgabeSprache)));
}

class Filler {
public:
    Filler(ReportLabels &labels, const ReportWindowValues &window, WorkingSet &ws,
           bool resultsValid)
        : labels(labels), window(window), ws(ws), resultsValid(resultsValid)
    {
    }

    void run();

private:
    void set(int label, const QString &caption) { labels[label].caption = caption; }
    void show(int label, const QString &caption)
    {
        set(label, caption);
        labels[label].printable = true;
    }
    void hide(int label) { labels[label].printable = false; }

    void countLayers();
    void hideConditionalLabels();
    void header();
    void componentBlock();
    void dimensions();
    void coefficients();
    void rightColumn();
    void temperatures();
    void layerTable();
    void results();
    void notices(const std::array<int, 3> &lines);
    void pageTwo();
    void fillStatement();
    void fillDifference();
    void hideComponentResults();

    ReportLabels &labels;
    const ReportWindowValues &window;
    WorkingSet &ws;
    bool resultsValid;
    int inner = 0;
    int walls = 0;
};

void Filler::run()
{
    countLayers();
    set(pdf::release1, QString::fromStdString(readSettingsText(VersionSprache.Release)));
    hideConditionalLabels();
    header();
    componentBlock();
    dimensions();
    coefficients();
    rightColumn();
    temperatures();
    layerTable();
    results();
    notices(pdf::notices1);
    pageTwo();
    fillStatement();
    if (ws.Variante == 1)
        fillDifference();
    if (!resultsValid)
        hideComponentResults();
}

void Filler::hideComponentResults()
{
    using namespace pdf;
    for (int row : temperatureRows)
        hide(row);
    for (const ResultRow &row : {perAreaRow, heatFlowRow, componentRow, differenceRow}) {
        for (int label : {row.caption, row.without, row.with, row.unit})
            hide(label);
    }
    for (int label : {bridgesHeader, withoutHeader, withHeader})
        hide(label);
    // The project totals hold this component's result of an earlier run, or none.
    for (const TotalsRow &row : {situationRow, alternativeRow, comparisonRow}) {
        hide(row.without);
        hide(row.with);
    }
    for (int label : {totalsBridgesHeader, totalsWithoutHeader, totalsWithHeader})
        hide(label);
}

void Filler::countLayers()
{
    ws.Schichtanzahl = std::clamp(ws.Datensatz.Schichtanzahl, 0, 13);
    for (int k = 1; k <= ws.Schichtanzahl; ++k) {
        const std::uint8_t lage = ws.Datensatz.Schicht[k].LageSchicht;
        ws.Datensatz.LageSchichten[k] = lage;
        inner += lage == LageInnen ? 1 : 0;
        walls += lage == LageTraeger ? 1 : 0;
    }
}

void Filler::hideConditionalLabels()
{
    using namespace pdf;
    for (int k = 0; k < 13; ++k) {
        hide(layerNames[k]);
        hide(layerThicknesses[k]);
    }
    for (int row : temperatureRows)
        hide(row);
    for (const ResultRow &row : {differenceRow, perAreaRow}) {
        for (int label : {row.caption, row.without, row.with, row.unit})
            hide(label);
    }
    for (int label :
         {bridgesHeader, withoutHeader, withHeader, heatFlowRow.with, componentRow.with})
        hide(label);
    for (int i = 0; i < 4; ++i) {
        hide(dimensionCaptions[i]);
        hide(dimensionValues[i]);
    }
    for (int label : {hoursCaption, hoursValue, priceCaption, priceValue, massCaption, massValue})
        hide(label);
    for (int label : {totalsBridgesHeader, totalsWithoutHeader, totalsWithHeader, situationRow.with,
                      alternativeRow.with, comparisonRow.with})
        hide(label);
    for (int line : statementLines)
        hide(line);
}

void Filler::header()
{
    constexpr std::array<int, pdf::headerRows> messages = {157, 158, 159, 160, 161, 162,
                                                           163, 164, 375, 165, 166, 167};
    const std::array<QString, pdf::headerRows> values = {
        window.object,    window.order,   QString::fromStdU16String(ws.Berichtsdatum),
        window.engineer,  window.company, window.contact,
        window.street,    window.town,    window.country,
        window.telephone, window.fax,     window.email};
    for (int row = 0; row < pdf::headerRows; ++row) {
        set(pdf::captions1[row], message(messages[row]));
        set(pdf::values1[row], values[row]);
    }
}

void Filler::componentBlock()
{
    using namespace pdf;
    set(variantTitle, ws.Variante == 1 ? window.alternativeTitle : window.situationTitle);
    set(componentCaption, message(336));
    set(componentName, nameOnPaper(NameField::Component, recordText(ws.Datensatz.Name)));
    set(calculationCaption, ws.Datengeometrie >= GeoRohr && ws.Datengeometrie <= GeoKugel
                                ? message(168 + ws.Datengeometrie)
                                : QString());
    const QString calculation = ws.Datengeometrie == GeoRohr    ? window.pipeCalculation
                                : ws.Datengeometrie == GeoKanal ? window.ductCalculation
                                                                : window.otherCalculation;
    set(calculationType, calculation);
}

void Filler::dimensions()
{
    using namespace pdf;
    const auto pair = [&](int slot, const ReportField &field) {
        set(dimensionCaptions[slot], field.caption);
        set(dimensionValues[slot], withUnit(field));
        labels[dimensionCaptions[slot]].printable = field.enabled;
        labels[dimensionValues[slot]].printable = field.enabled;
    };
    if (ws.Datengeometrie == GeoRohr) {
        pair(3, window.pipeDiameter);
        return;
    }
    pair(0, window.length);
    pair(1, window.height);
    pair(2, window.width);
    pair(3, window.diameter);
}

void Filler::coefficients()
{
    using namespace pdf;
    const bool pipe = ws.Datengeometrie == GeoRohr;
    const QString unit = QStringLiteral(" W/(m²K)");
    const std::array<const ReportField *, 4> fields = {
        pipe ? &window.pipeOuter : &window.otherOuter,
        pipe ? &window.pipeInner : &window.otherInner, pipe ? &window.pipeLength : &window.area,
        &window.medium};
    for (int row = 0; row < 4; ++row) {
        set(coefficientCaptions[row], fields[row]->caption);
        set(coefficientValues[row], withUnit(*fields[row]));
    }
    set(coefficientValues[3], nameOnPaper(NameField::Medium, window.medium.text));
    // A coefficient that the run computed (its field is no input) is one of its results,
    // which a refused or failed run, or one of other inputs, does not give.
    const auto computed = [&](const ReportField &field) { return !resultsValid && !field.enabled; };
    // A buried pipe's outer field holds the soil's resistance, not a coefficient.
    const QString outerUnit = pipe && window.soilResistance ? QStringLiteral(" mK/W") : unit;
    set(coefficientValues[0], computed(*fields[0]) ? QString() : fields[0]->text + outerUnit);
    // A liquid's inner coefficient is taken as infinite: the field's number is none.
    if (ws.Medium == 1)
        set(coefficientValues[1], QStringLiteral("∞") + unit);
    else
        set(coefficientValues[1], computed(*fields[1]) ? QString() : fields[1]->text + unit);
}

void Filler::rightColumn()
{
    using namespace pdf;
    if (!window.hours.text.isEmpty()) {
        show(hoursCaption, window.hours.caption);
        show(hoursValue, withUnit(window.hours));
    }
    if (!window.price.text.isEmpty()) {
        show(priceCaption, window.price.caption);
        show(priceValue, window.price.text + QLatin1Char(' ') + window.priceUnit);
    }
    // A later rule that applies overwrites an earlier one.
    const bool pipe = ws.Datengeometrie == GeoRohr;
    const ReportField *massOrFlow = nullptr;
    if (!window.mass.text.isEmpty())
        massOrFlow = &window.mass;
    if (!window.otherFlow.text.isEmpty() && !pipe)
        massOrFlow = &window.otherFlow;
    if (!window.pipeFlow.text.isEmpty() && pipe)
        massOrFlow = &window.pipeFlow;
    if (massOrFlow) {
        show(massCaption, massOrFlow->caption);
        show(massValue, withUnit(*massOrFlow));
    }
    set(claddingCaption, window.cladding.caption);
    set(claddingValue, nameOnPaper(NameField::Cladding, window.cladding.text));
}

void Filler::temperatures()
{
    using namespace pdf;
    set(mediumTemperatureCaption, message(219));
    // The temperature the run started from: the freezing time's water at 0 °C, whatever the
    // component keeps for its other types.
    set(mediumTemperature, QString::fromStdString(shownNumber(ws.TInnen, 3, 1).text));
    set(ambientTemperatureCaption, message(222));
    set(ambientTemperature, QString::fromStdString(shownNumber(ws.Datensatz.TAussen, 3, 1).text));
}

void Filler::layerTable()
{
    using namespace pdf;
    set(layerHeadings[0], message(337));
    set(layerHeadings[1], message(124));
    set(layerHeadings[2], message(221));
    for (int k = 1; k <= ws.Schichtanzahl; ++k) {
        show(layerNames[k - 1], nameOnPaper(NameField::Layer, recordText(ws.Schicht[k].nam)));
        show(layerThicknesses[k - 1], layerThicknessText(ws.Schichtdicke[k]));
    }
    for (const TemperatureRow &row :
         temperatureColumn(ws.Schichtanzahl, inner, walls, ws.Temp, TableTexts()))
        show(temperatureRows[row.row], row.text);
}

void Filler::results()
{
    using namespace pdf;
    set(resultsTitle, message(223));
    const TDatensatz &d = ws.Datensatz;
    // The thermal bridges add to how much heat flows, which into a cold component is a
    // negative flow.
    const bool withBridges = std::fabs(d.Waermeverlust) - std::fabs(d.Waermestrom) > 0;
    if ((ws.Datengeometrie == GeoRohr || ws.Datengeometrie == GeoKanal) && ws.Flaeche > 0) {
        show(perAreaRow.caption, message(perSquareMetreCaption));
        show(perAreaRow.without, number(d.Flaechewaermestrom / ws.Flaeche, 3, 2));
        show(perAreaRow.unit, QStringLiteral("W/m²"));
        set(perAreaRow.with, number(d.Flaechewaermeverlust / ws.Flaeche, 3, 2));
        labels[perAreaRow.with].printable = withBridges;
    }
    // The caption names the quantity of the row's unit: per metre, per square metre or the
    // whole sphere's.
    QString unit = QStringLiteral("W/m²");
    int caption = perSquareMetreCaption;
    if (ws.Datengeometrie == GeoRohr || ws.Datengeometrie == GeoKanal) {
        unit = QStringLiteral("W/m");
        caption = perMetreCaption;
    } else if (ws.Datengeometrie == GeoKugel) {
        unit = QStringLiteral("W");
        caption = wholeComponentCaption;
    }
    // Rows shown always; a report after a refused run had hidden them.
    show(heatFlowRow.caption, message(caption));
    show(heatFlowRow.without, number(d.Waermestrom, 3, 2));
    set(heatFlowRow.with, number(d.Waermeverlust, 3, 2));
    show(heatFlowRow.unit, unit);
    // The whole sphere's flow is the row above already.
    const bool componentShown = ws.Datengeometrie != GeoKugel;
    set(componentRow.caption, message(wholeComponentCaption));
    set(componentRow.without, number(d.Flaechewaermestrom, 3, 2));
    set(componentRow.with, number(d.Flaechewaermeverlust, 3, 2));
    for (int label : {componentRow.caption, componentRow.without, componentRow.unit})
        labels[label].printable = componentShown;
    if (withBridges) {
        for (int label : {heatFlowRow.with, bridgesHeader, withoutHeader, withHeader})
            labels[label].printable = true;
        labels[componentRow.with].printable = componentShown;
    }
    set(bridgesHeader, message(bridgesCaption));
    set(withoutHeader, message(withoutCaption));
    set(withHeader, message(withCaption));
}

void Filler::notices(const std::array<int, 3> &lines)
{
    set(lines[0], message(242));
    set(lines[1], message(243) + QLatin1Char(' ') + message(244));
    set(lines[2], message(245));
}

void Filler::pageTwo()
{
    using namespace pdf;
    for (int row = 0; row < headerRows; ++row) {
        set(captions2[row], labels[captions1[row]].caption);
        set(values2[row], labels[values1[row]].caption);
    }
    set(values2[8], window.country);

    set(totalsTitle, message(223));
    set(totalsBridgesHeader, message(bridgesCaption));
    set(totalsWithoutHeader, message(withoutCaption));
    set(totalsWithHeader, message(withCaption));
    set(situationTitle, message(331));
    set(alternativeTitle, message(332));
    set(differenceTitle, message(343));
    const auto row = [&](const TotalsRow &labelsOfRow, double without, double with) {
        set(labelsOfRow.caption, message(342));
        // Shown always; a report after a refused run had hidden it.
        show(labelsOfRow.without, number(without, 3, 2));
        set(labelsOfRow.with, number(with, 3, 2));
        const bool shown = with != without;
        labels[labelsOfRow.with].printable = shown;
        return shown;
    };
    const bool situation = row(situationRow, ws.Gesamtwaermestrom[0], ws.Gesamtwaermeverlust[0]);
    const bool alternative =
        row(alternativeRow, ws.Gesamtwaermestrom[1], ws.Gesamtwaermeverlust[1]);
    const bool comparison = row(comparisonRow, ws.Vergleichwaermestrom, ws.Vergleichwaermeverlust);
    labels[totalsBridgesHeader].printable = situation || alternative || comparison;
    labels[totalsWithHeader].printable = situation || alternative || comparison;
    labels[totalsWithoutHeader].printable = alternative || comparison;
    notices(notices2);
    set(release2, labels[release1].caption);
}

void Filler::fillStatement()
{
    if (VersionSprache.Spracheeinstellung != unitedKingdomDataSet)
        return;
    for (int line = 0; line < 8; ++line)
        show(pdf::statementLines[line], QString::fromUtf8(ukStatement[line]));
}

void Filler::fillDifference()
{
    using namespace pdf;
    const double flow = ws.Datensatz.Flaechewaermestrom;
    const double loss = ws.Datensatz.Flaechewaermeverlust;
    ws.Datensatz = (*ws.Datavariantsdataset)[0][ws.Componente];
    const ComponentDifference difference = componentDifference(
        ws.Datensatz.Flaechewaermestrom, ws.Datensatz.Flaechewaermeverlust, flow, loss);
    show(differenceRow.caption, labels[differenceTitle].caption);
    show(differenceRow.without, number(difference.withoutBridges, 4, 2));
    show(differenceRow.unit, QStringLiteral("W"));
    if (difference.withBridges != difference.withoutBridges) {
        show(differenceRow.with, number(difference.withBridges, 4, 2));
        for (int label : {bridgesHeader, withoutHeader, withHeader})
            labels[label].printable = true;
    }
    ws.Datensatz = (*ws.Datavariantsdataset)[1][ws.Componente];
}

} // namespace

QString ReportWindowValues::fixedText(const char *source) const
{
    return outputLayouts ? outputLayouts->text("quilora::TForm14", source)
                         : QString::fromUtf8(source);
}

void Eintragung(ReportLabels &labels, const ReportWindowValues &window, WorkingSet &ws,
                bool resultsValid)
{
    Filler(labels, window, ws, resultsValid).run();
}

std::vector<TemperatureRow> temperatureColumn(int n, int i, int w,
                                              const IndexedArray<double, 0, 14> &temp,
                                              const MessageTexts &texts)
{
    int highestRow = 0;
    if (w == 0 && i == 0)
        highestRow = std::min(n, 10) + 1;
    else if (w == 1 && i == 0)
        highestRow = std::min(n, 10) + 1;
    else if (w == 1 && i == 1)
        highestRow = std::min(n, 12) + 1;
    else if (w == 1 && i == 2)
        highestRow = std::min(n, 13) + 1;
    // Each face is named by where it lies. The row above the layers stays empty: the medium's
    // temperature stands beside its own caption, and the inner face in the row below.
    const auto text = [&](int face) {
        return QString::fromStdString(faceName(texts, face) + shownNumber(temp[face], 4, 1).text) +
               QStringLiteral("°C");
    };
    std::vector<TemperatureRow> rows;
    for (int m = 1; m <= highestRow; ++m)
        rows.push_back({m, text(m)});
    return rows;
}

QString layerThicknessText(double metres)
{
    return QString::fromStdString(shownNumber(metres * 1000, 4, 2).text) + QStringLiteral(" mm");
}

ComponentDifference componentDifference(double situationFlow, double situationLoss,
                                        double alternativeFlow, double alternativeLoss)
{
    // As the project totals compare them: by how much heat flows, whatever its direction.
    const double saved = flowSaved(situationFlow, alternativeFlow);
    if (saved > 0)
        return {saved, std::fabs(situationLoss) - std::fabs(alternativeLoss)};
    return {};
}

} // namespace quilora
