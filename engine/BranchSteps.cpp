#include "BranchSteps.h"

#include "NumberText.h"

#include <cmath>
#include <memory>

namespace quilora {

namespace {

// The refusal of a thickness search over special layers.
constexpr int nurAussenschicht = 321;
// A thickness search with neither a heat-flow nor a surface-temperature limit: the limit it
// took, the heat flow of the bare component.
constexpr int grenzeUngedaemmt = 333;

// Runs the search and takes over its thicknesses; the thickness list shows them. A search
// that failed found no thickness: the layers stay as entered, and the run shows its error
// alone rather than the flows of a partly grown build-up. When no insulation is needed
// the list keeps the thicknesses entered, which the component keeps.
ThicknessResult searchAndList(RunContext &run, ResultLines &lines, Search search)
{
    WorkingSet &ws = run.ws;
    const ThicknessResult result = search(run);
    if (ws.retcode > 0) {
        run.abgelehnt = true;
        return result;
    }
    takeThicknessResult(ws, result);
    if (!result.keineDaemmungNoetig) {
        for (int k = 1; k <= ws.Schichtanzahl; ++k)
            lines.thicknessRow(k - 1, shownNumber(ws.Schichtdicke[k] * 1000, 4, 2));
    }
    return result;
}

void limitsFromMedium(WorkingSet &ws)
{
    for (int k = 1; k <= ws.Schichtanzahl; ++k)
        ws.MaxTemp[k] = ws.TInnen;
    ws.Tempbegrenzung = 0;
}

bool surfaceLimitGiven(const std::string &text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return false;
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1) != "0";
}

bool refusedForSpecialLayers(RunContext &run, ResultLines &lines, bool specialLayers)
{
    if (specialLayers) {
        run.hinweis(lines, run.msg(nurAussenschicht));
        run.abgelehnt = true;
    }
    return specialLayers;
}

// The heat flow with thermal bridges of the component without its layers.
double bareHeatLoss(RunContext &run, Procedure solve)
{
    WorkingSet &ws = run.ws;
    const auto insulated = std::make_unique<WorkingValues>(ws);
    const std::string hinweis = ws.Hinweis;
    ws.Schichtanzahl = 0;
    ws.Schichtdicke = {};
    solve(run);
    // With no temperature difference the solver returns at once and nothing flows.
    const double loss = ws.TInnen == ws.TAussen ? 0.0 : ws.Waermeverlust;

    // Back to the insulated component; the status of the bare solve is the run's.
    const std::int32_t retcode = ws.retcode;
    const auto RetComment = ws.RetComment;
    const std::int32_t warncount = ws.warncount;
    const auto warning = ws.warning;
    static_cast<WorkingValues &>(ws) = *insulated;
    ws.retcode = retcode;
    ws.RetComment = RetComment;
    ws.warncount = warncount;
    ws.warning = warning;
    ws.Hinweis = hinweis;
    return loss;
}

} // namespace

Jahreswerte jahreswerte(const WorkingSet &ws, double q, double extent)
{
    Jahreswerte year;
    const double energy = std::fabs(q * extent * ws.Betriebsstunden / 1000);
    year.Waermekosten = std::fabs(q * extent * ws.waermepreiskWh / 1000 * ws.Betriebsstunden);
    year.Waermekosten2 = year.Waermekosten * ws.egwert;
    year.Emission = energy * ws.faktorCO2 * ws.egwert;
    year.Bedarf = energy * ws.egwert;
    return year;
}

void operatingCosts(RunContext &run, ResultLines &lines, double extent, const CostRows &rows)
{
    WorkingSet &ws = run.ws;
    const Jahreswerte year = jahreswerte(ws, ws.Waermeverlust, extent);
    ws.Waermekosten = year.Waermekosten;
    ws.Waermekosten2 = year.Waermekosten2;
    ws.Emission = year.Emission;
    ws.Bedarf = year.Bedarf;
    lines.add(run.msg(133), shownNumber(ws.Waermekosten, 4, 2), run.msg(135))
        .toDrawing(5, rows.kosten)
        .toPdf(154)
        .toListing();
    if (ws.Waermekosten2 > 0)
        lines.add(run.msg(134), shownNumber(ws.Waermekosten2, 4, 2), run.msg(135))
            .toDrawing(5, rows.kosten2)
            .toPdf(155)
            .toListing();
    if (ws.Emission > 0)
        lines.add(run.msg(136), shownNumber(ws.Emission, 4, 2), run.msg(137))
            .toDrawing(5, rows.emission)
            .toPdf(156)
            .toListing();
    if (ws.Bedarf > 0)
        lines.add(run.msg(344), shownNumber(ws.Bedarf, 4, 2), run.msg(345))
            .toDrawing(5, rows.bedarf)
            .toPdf(157)
            .toListing();
}

void uAndRValue(RunContext &run, ResultLines &lines, Procedure solve, double scale,
                const ResistanceLines &texts)
{
    WorkingSet &ws = run.ws;
    solve(run);
    ws.RWert = ws.RSummeOWU / scale;
    const double total = ws.Rsi + ws.RSummeOWU + ws.Rse;
    ws.UWert = total > 0 ? scale / total : 0;
    lines.add(run.msg(texts.rLabel), shownNumber(ws.RWert, 4, 3), texts.rUnit)
        .toDrawing(5, 500)
        .toPdf(154)
        .toListing();
    // Without any resistance there is no U-value to show.
    if (total > 0)
        lines.add(run.msg(texts.uLabel), shownNumber(ws.UWert, 4, 2), texts.uUnit)
            .toDrawing(5, 475)
            .toPdf(155)
            .toListing();
}

void saving(RunContext &run, ResultLines &lines, double extent, Procedure solve)
{
    WorkingSet &ws = run.ws;
    solve(run);
    const Jahreswerte insulated = jahreswerte(ws, ws.Waermeverlust, extent);
    ws.Emissionalt = insulated.Emission;
    ws.Bedarfalt = insulated.Bedarf;
    if (insulated.Waermekosten2 > 0)
        lines.add(run.msg(138), shownNumber(insulated.Waermekosten2, 4, 2), run.msg(135))
            .toDrawing(5, 475)
            .toPdf(154)
            .toListing();
    ws.AltWaermekosten = insulated.Waermekosten2;
    ws.Altschichtanzahl = ws.Schichtanzahl;
    ws.Altschichtdicke = ws.Schichtdicke;

    const Jahreswerte bare = jahreswerte(ws, bareHeatLoss(run, solve), extent);
    ws.Waermekosten = bare.Waermekosten;
    ws.Waermekosten2 = bare.Waermekosten2;
    ws.Emissionneu = bare.Emission;
    ws.Bedarfneu = bare.Bedarf;

    const double s = ws.Waermekosten2 - ws.AltWaermekosten;
    if (s > 0)
        lines.add(run.msg(139), shownNumber(s, 4, 2), run.msg(135))
            .toDrawing(5, 500)
            .toPdf(155)
            .toListing();
    ws.Amortisation = s > 0 ? ws.Daemmstoffkosten / s : 0;
    if (ws.Amortisation > 0)
        lines.add(run.msg(140), shownNumber(ws.Amortisation, 4, 2), run.msg(141))
            .toDrawing(5, 525)
            .toPdf(156)
            .toListing();
    ws.Emissioneinsparung = ws.Emissionneu - ws.Emissionalt;
    if (ws.Emissioneinsparung > 0)
        lines.add(run.msg(142), shownNumber(ws.Emissioneinsparung, 4, 2), run.msg(137))
            .toDrawing(5, 550)
            .toPdf(157)
            .toListing();
    ws.Bedarfeinsparung = ws.Bedarfneu - ws.Bedarfalt;
    if (ws.Bedarfeinsparung > 0)
        lines.add(run.msg(346), shownNumber(ws.Bedarfeinsparung, 4, 2), run.msg(345))
            .toDrawing(5, 575)
            .toPdf(158)
            .toListing();
}

void requiredThickness(RunContext &run, ResultLines &lines, Search search)
{
    WorkingSet &ws = run.ws;
    ws.Art = ArtWaermestrom;
    limitsFromMedium(ws);
    if (ws.Schichtanzahl > 0 && surfaceLimitGiven(run.oberflaechentemperatur)) {
        ws.MaxTemp[ws.Schichtanzahl + 1] = readNumber(withDecimalPoint(run.oberflaechentemperatur));
        ws.Tempbegrenzung = 1;
    }
    if (refusedForSpecialLayers(run, lines, run.innenindex != 0 || run.wandindex != 0))
        return;
    const ThicknessResult result = searchAndList(run, lines, search);
    // Without any limit entered the thickness found looks like a requirement met; the notice
    // says which limit it meets.
    if (!run.abgelehnt && ws.Tempbegrenzung == 0 && result.bareFlowLimit)
        run.hinweis(lines, run.msg(grenzeUngedaemmt));
}

void surfaceCondensation(RunContext &run, ResultLines &lines, Search search)
{
    WorkingSet &ws = run.ws;
    ws.Art = ArtOberflaechentau;
    limitsFromMedium(ws);
    for (int k = 0; k <= ws.Schichtanzahl - 1; ++k)
        ws.Temp[k] = 0;
    if (refusedForSpecialLayers(run, lines, run.innenindex != 0 || run.wandindex != 0))
        return;
    searchAndList(run, lines, search);
}

void innerCondensation(RunContext &run, ResultLines &lines, Search search)
{
    WorkingSet &ws = run.ws;
    ws.Art = ArtInnentau;
    for (int k = 0; k <= ws.Schichtanzahl - 1; ++k) {
        ws.Temp[k] = 0;
        ws.MaxTemp[k] = ws.TInnen;
    }
    // Inner layers alone do not refuse: the search keeps the carrier's inside dry.
    if (refusedForSpecialLayers(run, lines, run.wandindex != 0))
        return;
    ws.Tempbegrenzung = 0;
    searchAndList(run, lines, search);
}

void gleicheTemperaturen(double TInnen, double ambient, std::int32_t Schichtanzahl, TempArray &Temp,
                         double &Waermestrom, double &Waermeverlust)
{
    if (TInnen != ambient)
        return;
    Waermestrom = 0;
    Waermeverlust = 0;
    for (int k = 0; k <= Schichtanzahl + 1 && TempArray::contains(k); ++k)
        Temp[k] = TInnen;
}

} // namespace quilora
