// The output that every geometry branch writes after its calculation type.

#include "BranchOutput.h"

#include <vector>

namespace quilora {

namespace {

// One row of the face temperatures: its label, the face, and its height on the drawing.
struct FaceRow {
    int label;
    int face;
    int y;
    bool first = false; // the inner face above row 0
};

// The rows by the counts of inner and carrier layers: the carrier's outer face is label 0,
// faces inside it count down, the insulation layers count up. Rows beyond the layers
// present are left out; faces beyond Temp[11] are never listed.
std::vector<FaceRow> faceRows(int innenindex, int wandindex, int n)
{
    std::vector<FaceRow> rows;
    if (innenindex == 0 && wandindex == 0) {
        rows.push_back({-1, 1, 100, true});
        rows.push_back({0, 1, 125});
        for (int m = 1; m <= 10; ++m) {
            if (n > m - 1)
                rows.push_back({m, m + 1, 125 + 25 * m});
        }
    } else if (wandindex == 1 && innenindex >= 0 && innenindex <= 2) {
        // The faces inside and of the carrier, then the insulation outside it.
        for (int j = 0; j <= innenindex; ++j) {
            if (j == 0 || n > j - 1)
                rows.push_back({j - innenindex - 1, j + 1, 125 + 25 * j});
        }
        for (int m = 0; m <= 9 - innenindex; ++m) {
            if (n > m + innenindex)
                rows.push_back({m, m + innenindex + 2, 150 + 25 * innenindex + 25 * m});
        }
    } else if (wandindex == 0 && (innenindex == 1 || innenindex == 2)) {
        for (int j = 0; j <= 2; ++j)
            rows.push_back({j - innenindex - 1, j + 1, 125 + 25 * j});
    }
    return rows;
}

} // namespace

void faceTemperatureLines(RunContext &run, ResultLines &lines, FirstFaceRow first)
{
    const WorkingSet &ws = run.ws;
    for (const FaceRow &row : faceRows(run.innenindex, run.wandindex, ws.Schichtanzahl)) {
        ResultLine &line = lines.add(std::to_string(row.label) + ": ",
                                     shownNumber(ws.Temp[row.face], 4, 1), " °C");
        line.toDrawing(5, row.y);
        if (row.first && first != FirstFaceRow::Plain)
            line.withoutBlanks();
        if (!row.first || first != FirstFaceRow::DrawingOnly)
            line.toListing();
    }
}

void outerDewPointLines(RunContext &run, ResultLines &lines, int y, void (*dewPoint)(RunContext &))
{
    WorkingSet &ws = run.ws;
    ws.OTauwasser = false;
    dewPoint(run);
    ws.OTauwasser = ws.Temp[ws.Schichtanzahl + 1] < ws.Taupunkttemp;
    run.hinweis(lines, run.msg(ws.OTauwasser ? 100 : 102));
    lines.add(run.msg(148), shownNumber(ws.Taupunkttemp, 3, 1), " °C")
        .toDrawing(5, y)
        .toPdf(158)
        .toListing();
}

// Air inside condenses on the inner surface when that is colder than the air's dew point.
void innerDewPointLines(RunContext &run, ResultLines &lines, int y, int decimals,
                        void (*dewPoint)(RunContext &))
{
    WorkingSet &ws = run.ws;
    ws.ITauwasser = false;
    dewPoint(run);
    ws.ITauwasser = ws.Temp[1] < ws.InnenTaupunkttemp;
    run.hinweis(lines, run.msg(ws.ITauwasser ? 101 : 103));
    lines.add(run.msg(145), shownNumber(ws.InnenTaupunkttemp, 3, decimals), " °C")
        .toDrawing(5, y)
        .toPdf(158)
        .toListing();
}

void heatFlowLines(RunContext &run, ResultLines &lines, HeatFlowUnit unit)
{
    const WorkingSet &ws = run.ws;
    const HeatFlowLabels labels = heatFlowLabels(unit);
    lines.add(run.msg(labels.without), shownNumber(ws.Waermestrom, 3, 2), labels.unit)
        .toDrawing(650, 50)
        .toPicture(5, 215);
    lines.add(run.msg(labels.with), shownNumber(ws.Waermeverlust, 3, 2), labels.unit)
        .toDrawing(650, 75)
        .toPicture(5, 230);
}

void totalHeatFlowLines(RunContext &run, ResultLines &lines, double extent, bool perArea)
{
    WorkingSet &ws = run.ws;
    TDatensatz &d = ws.Datensatz;
    d.Flaechewaermestrom = ws.Waermestrom * extent;
    d.Flaechewaermeverlust = ws.Waermeverlust * extent;
    const HeatFlowLabels whole = heatFlowLabels(HeatFlowUnit::Whole);
    lines.add(run.msg(whole.without), shownNumber(d.Flaechewaermestrom, 4, 2), whole.unit)
        .toPicture(5, 185)
        .toDrawing(650, 100);
    lines.add(run.msg(whole.with), shownNumber(d.Flaechewaermeverlust, 4, 2), whole.unit)
        .toPicture(5, 200)
        .toDrawing(650, 125);
    if (perArea && ws.Flaeche > 0) {
        const HeatFlowLabels area = surfaceHeatFlowLabels(ws.Datengeometrie);
        lines
            .add(run.msg(area.without), shownNumber(d.Flaechewaermestrom / ws.Flaeche, 4, 2),
                 area.unit)
            .toDrawing(650, 0)
            .toPicture(5, 155);
        lines
            .add(run.msg(area.with), shownNumber(d.Flaechewaermeverlust / ws.Flaeche, 4, 2),
                 area.unit)
            .toDrawing(650, 25)
            .toPicture(5, 170);
    }
}

void temperatureLines(RunContext &run, ResultLines &lines, int ambientLabel, double ambient)
{
    const WorkingSet &ws = run.ws;
    lines.add(run.msg(ambientLabel), shownNumber(ambient, 4, 1), " °C").toDrawing(5, 50);
    lines.add(run.msg(147), shownNumber(ws.TInnen, 4, 1), " °C").toDrawing(5, 75);
    lines.add({}).toListing();
    lines.add(run.msg(221)).toListing();
}

} // namespace quilora
