// The common output of every pipe calculation.

#include "PipeBranch.h"

#include "PipeProcedures.h"

#include <vector>

namespace quilora {

namespace {

constexpr std::int32_t rohrErdreich = 10;
constexpr std::int32_t rohrInnentau = 12;

// One row of the face temperatures: its label, the face, its height on the drawing, and
// whether it goes to the drawing window alone (without the trailing blanks).
struct FaceRow {
    int label;
    int face;
    int y;
    bool drawingOnly = false;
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

void faceTemperatures(RunContext &run, ResultLines &lines)
{
    const WorkingSet &ws = run.ws;
    for (const FaceRow &row : faceRows(run.innenindex, run.wandindex, ws.Schichtanzahl)) {
        ResultLine &line =
            lines.add(std::to_string(row.label) + ": ", wert(ws.Temp[row.face], 4, 1), " °C");
        line.toDrawing(5, row.y);
        if (row.drawingOnly)
            line.withoutBlanks();
        else
            line.toListing();
    }
}

void outerDewPoint(RunContext &run, ResultLines &lines)
{
    WorkingSet &ws = run.ws;
    ws.OTauwasser = false;
    taupunktAussenR(run);
    ws.OTauwasser = ws.Temp[ws.Schichtanzahl + 1] < ws.Taupunkttemp;
    run.hinweis(lines, run.msg(ws.OTauwasser ? 100 : 102));
    lines.add(run.msg(148), wertMitPunkt(ws.Taupunkttemp, 3, 1), " °C")
        .toDrawing(5, 400)
        .toPdf(158)
        .toListing();
}

// Air inside condenses on the inner surface when that is colder than the air's dew point.
void innerDewPoint(RunContext &run, ResultLines &lines)
{
    WorkingSet &ws = run.ws;
    ws.ITauwasser = false;
    taupunktInnenR(run);
    ws.ITauwasser = ws.Temp[1] < ws.InnenTaupunkttemp;
    run.hinweis(lines, run.msg(ws.ITauwasser ? 101 : 103));
    lines.add(run.msg(145), wertMitPunkt(ws.InnenTaupunkttemp, 3, 2), " °C")
        .toDrawing(5, 500)
        .toPdf(158)
        .toListing();
}

} // namespace

void pipeCommonOutput(RunContext &run, ResultLines &lines)
{
    WorkingSet &ws = run.ws;
    lines.add(run.msg(115), wert(ws.Waermestrom, 3, 2), " W/m")
        .toDrawing(650, 50)
        .toPicture(5, 215);
    lines.add(run.msg(116), wert(ws.Waermeverlust, 3, 2), " W/m")
        .toDrawing(650, 75)
        .toPicture(5, 230);

    TDatensatz &d = ws.Datensatz;
    d.Flaechewaermestrom = ws.Waermestrom * ws.Laenge;
    d.Flaechewaermeverlust = ws.Waermeverlust * ws.Laenge;
    lines.add(run.msg(323), wert(d.Flaechewaermestrom, 4, 2), " W")
        .toPicture(5, 185)
        .toDrawing(650, 100);
    lines.add(run.msg(324), wert(d.Flaechewaermeverlust, 4, 2), " W")
        .toPicture(5, 200)
        .toDrawing(650, 125);
    if (ws.Flaeche > 0) {
        lines.add(run.msg(115), wertMitPunkt(d.Flaechewaermestrom / ws.Flaeche, 4, 2), " W/m²")
            .toDrawing(650, 0)
            .toPicture(5, 155);
        lines.add(run.msg(116), wertMitPunkt(d.Flaechewaermeverlust / ws.Flaeche, 4, 2), " W/m²")
            .toDrawing(650, 25)
            .toPicture(5, 170);
    }

    if (ws.Datenberechnung == rohrErdreich)
        lines.add(run.msg(187), wert(ws.Temperde, 4, 1), " °C").toDrawing(5, 50);
    else
        lines.add(run.msg(146), wert(ws.TAussen, 4, 1), " °C").toDrawing(5, 50);
    lines.add(run.msg(147), wert(ws.TInnen, 4, 1), " °C").toDrawing(5, 75);
    lines.add({}).toListing();
    lines.add(run.msg(221)).toListing();
    faceTemperatures(run, lines);

    if (ws.TInnen < ws.TAussen)
        outerDewPoint(run, lines);
    if (ws.TAussen < ws.TInnen && ws.Datenberechnung == rohrInnentau)
        innerDewPoint(run, lines);
}

} // namespace quilora
