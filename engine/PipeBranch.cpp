#include "PipeBranch.h"

#include "NumberText.h"
#include "PipeProcedures.h"
#include "PlantThermalBridges.h"

#include <cmath>

namespace quilora {

namespace {

// The calculation types of a pipe, in the order of its calculation list.
enum : std::int32_t {
    RohrWaermestrom = 1,
    RohrAxial = 2,
    RohrZeitlich = 3,
    RohrDaemmdicke = 4,
    RohrOberflaechentau = 5,
    RohrFeuchte = 6,
    RohrUWert = 7,
    RohrBetriebskosten = 8,
    RohrEinsparung = 9,
    RohrErdreich = 10,
    RohrEinfrieren = 11,
    RohrInnentau = 12,
};

constexpr double einDurchPi = 0.318309851085102;
// The refusal of a thickness search over special layers.
constexpr int nurAussenschicht = 321;
// No temperature difference: there is no heat flow to take a time from.
constexpr int keineTemperaturdifferenz = 76;

void plantSums(WorkingSet &ws)
{
    anlageSummenAblegen(ws.Datensatz);
    ws.ZSternSumme = ws.Datensatz.ZSternSumme;
    ws.ZSternSummeohneU = ws.Datensatz.ZSternSummeohneU;
}

// Runs the search and takes over its thicknesses; the thickness list shows them.
void searchThickness(RunContext &run, ResultLines &lines)
{
    WorkingSet &ws = run.ws;
    takeThicknessResult(ws, daemmdickenR(run));
    for (int k = 1; k <= ws.Schichtanzahl; ++k)
        lines.thicknessRow(k - 1, wert(ws.Schichtdicke[k] * 1000, 4, 2));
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

void requiredThickness(RunContext &run, ResultLines &lines)
{
    WorkingSet &ws = run.ws;
    ws.Art = ArtWaermestrom;
    limitsFromMedium(ws);
    if (ws.Schichtanzahl > 0 && surfaceLimitGiven(run.oberflaechentemperatur)) {
        ws.MaxTemp[ws.Schichtanzahl + 1] = readNumber(withDecimalPoint(run.oberflaechentemperatur));
        ws.Tempbegrenzung = 1;
    }
    if (run.innenindex != 0 || run.wandindex != 0) {
        run.hinweis(lines, run.msg(nurAussenschicht));
        return;
    }
    searchThickness(run, lines);
}

void surfaceCondensation(RunContext &run, ResultLines &lines)
{
    WorkingSet &ws = run.ws;
    ws.Art = ArtOberflaechentau;
    limitsFromMedium(ws);
    for (int k = 0; k <= ws.Schichtanzahl - 1; ++k)
        ws.Temp[k] = 0;
    if (run.innenindex != 0 || run.wandindex != 0) {
        run.hinweis(lines, run.msg(nurAussenschicht));
        return;
    }
    searchThickness(run, lines);
}

void innerCondensation(RunContext &run, ResultLines &lines)
{
    WorkingSet &ws = run.ws;
    ws.Art = ArtInnentau;
    for (int k = 0; k <= ws.Schichtanzahl - 1; ++k) {
        ws.Temp[k] = 0;
        ws.MaxTemp[k] = ws.TInnen;
    }
    // Inner layers alone do not refuse: the search keeps the carrier's inside dry.
    if (run.wandindex != 0) {
        run.hinweis(lines, run.msg(nurAussenschicht));
        return;
    }
    ws.Tempbegrenzung = 0;
    searchThickness(run, lines);
}

void moisture(RunContext &run, ResultLines &lines)
{
    WorkingSet &ws = run.ws;
    ws.temp1 = ws.TInnen;
    radialR(run);
    diffusionR(run);
    const std::string vdi = wert(ws.DiffStromVDI, 3, 2);
    lines.field(ResultField::Edit43, vdi);
    lines.add(run.msg(125), vdi, " kg/m").toDrawing(5, 500).toPdf(154).toListing();
    const std::string agi = wert(ws.DiffStromAGI, 3, 4);
    lines.field(ResultField::Edit44, agi);
    lines.add(run.msg(126), agi, " kg/m³").toDrawing(5, 525).toPdf(155).toListing();
    // The verdict goes by the amount as shown.
    ws.DiffAGI10Jahre = std::nearbyint(10 * ws.DiffStromAGI * 1e4) / 1e4;
    const std::string amount = wert(ws.DiffAGI10Jahre, 3, 4);
    if (ws.DiffAGI10Jahre < 1)
        run.hinweis(lines, run.msg(127) + amount + run.msg(128));
    else
        run.hinweis(lines, run.msg(129) + amount + run.msg(130));
}

void uAndRValue(RunContext &run, ResultLines &lines)
{
    WorkingSet &ws = run.ws;
    radialR(run);
    ws.RWert = ws.RSummeOWU * einDurchPi;
    const double total = ws.Rsi + ws.RWert + ws.Rse;
    lines.add(run.msg(131), wert(ws.RWert, 4, 3), " mK/W").toDrawing(5, 500).toPdf(154).toListing();
    // Without any resistance there is no U-value to show.
    ws.UWert = total > 0 ? 1 / total : 0;
    if (total > 0)
        lines.add(run.msg(132), wert(ws.UWert, 4, 2), " W/(mK)")
            .toDrawing(5, 475)
            .toPdf(155)
            .toListing();
}

void operatingCosts(RunContext &run, ResultLines &lines)
{
    WorkingSet &ws = run.ws;
    radialR(run);
    const Jahreswerte year = jahreswerteR(ws, ws.Waermeverlust);
    ws.Waermekosten = year.Waermekosten;
    ws.Waermekosten2 = year.Waermekosten2;
    ws.Emission = year.Emission;
    ws.Bedarf = year.Bedarf;
    lines.add(run.msg(133), wert(ws.Waermekosten, 4, 2), run.msg(135))
        .toDrawing(5, 500)
        .toPdf(154)
        .toListing();
    if (ws.Waermekosten2 > 0)
        lines.add(run.msg(134), wert(ws.Waermekosten2, 4, 2), run.msg(135))
            .toDrawing(5, 525)
            .toPdf(155)
            .toListing();
    if (ws.Emission > 0)
        lines.add(run.msg(136), wert(ws.Emission, 4, 2), run.msg(137))
            .toDrawing(5, 550)
            .toPdf(156)
            .toListing();
    if (ws.Bedarf > 0)
        lines.add(run.msg(344), wert(ws.Bedarf, 4, 2), run.msg(345))
            .toDrawing(5, 575)
            .toPdf(157)
            .toListing();
}

void saving(RunContext &run, ResultLines &lines)
{
    WorkingSet &ws = run.ws;
    radialR(run);
    const Jahreswerte insulated = jahreswerteR(ws, ws.Waermeverlust);
    ws.Emissionalt = insulated.Emission;
    ws.Bedarfalt = insulated.Bedarf;
    if (insulated.Waermekosten2 > 0)
        lines.add(run.msg(138), wert(insulated.Waermekosten2, 4, 2), run.msg(135))
            .toDrawing(5, 475)
            .toPdf(154)
            .toListing();
    ws.AltWaermekosten = insulated.Waermekosten2;
    ws.Altschichtanzahl = ws.Schichtanzahl;
    ws.Altschichtdicke = ws.Schichtdicke;

    // The bare pipe is solved on a copy, so that everything shown afterwards belongs to
    // the insulated pipe.
    RadialOutputs bare = radialOutputsOf(ws);
    radialR(run, 0, ThicknessArray{}, bare);
    const Jahreswerte uninsulated = jahreswerteR(ws, bare.Waermeverlust);
    ws.Waermekosten = uninsulated.Waermekosten;
    ws.Waermekosten2 = uninsulated.Waermekosten2;
    ws.Emissionneu = uninsulated.Emission;
    ws.Bedarfneu = uninsulated.Bedarf;

    const double s = ws.Waermekosten2 - ws.AltWaermekosten;
    if (s > 0)
        lines.add(run.msg(139), wert(s, 4, 2), run.msg(135))
            .toDrawing(5, 500)
            .toPdf(155)
            .toListing();
    ws.Amortisation = s > 0 ? ws.Daemmstoffkosten / s : 0;
    if (ws.Amortisation > 0)
        lines.add(run.msg(140), wert(ws.Amortisation, 4, 2), run.msg(141))
            .toDrawing(5, 525)
            .toPdf(156)
            .toListing();
    ws.Emissioneinsparung = ws.Emissionneu - ws.Emissionalt;
    if (ws.Emissioneinsparung > 0)
        lines.add(run.msg(142), wert(ws.Emissioneinsparung, 4, 2), run.msg(137))
            .toDrawing(5, 550)
            .toPdf(157)
            .toListing();
    ws.Bedarfeinsparung = ws.Bedarfneu - ws.Bedarfalt;
    if (ws.Bedarfeinsparung > 0)
        lines.add(run.msg(346), wert(ws.Bedarfeinsparung, 4, 2), run.msg(345))
            .toDrawing(5, 575)
            .toPdf(158)
            .toListing();
}

void freezingTime(RunContext &run, ResultLines &lines)
{
    WorkingSet &ws = run.ws;
    radialR(run);
    gleicheTemperaturen(ws.TInnen, ws.TAussen, ws.Schichtanzahl, ws.Temp, ws.Waermestrom,
                        ws.Waermeverlust);
    const double q = std::fabs(ws.Waermeverlust);
    ws.Einfrierzeit =
        ws.dRohr * ws.dRohr * 2890.26556 * 334 / (q * 3.6 * 4) * (ws.Eisansatz / 100) * 60;
    if (!(q > 0) || !std::isfinite(ws.Einfrierzeit)) {
        ws.Einfrierzeit = 0;
        run.hinweis(lines, run.msg(keineTemperaturdifferenz));
        return;
    }
    lines.add(run.msg(143), wert(ws.Einfrierzeit, 4, 2), run.msg(144))
        .toDrawing(5, 500)
        .toPdf(154)
        .toListing();
}

void typeStep(RunContext &run, ResultLines &lines)
{
    WorkingSet &ws = run.ws;
    switch (ws.Datenberechnung) {
    case RohrWaermestrom:
    case RohrErdreich:
        if (ws.Datenberechnung == RohrErdreich)
            erdreichR(run);
        else
            radialR(run);
        break;
    case RohrAxial: {
        axialR(run);
        const std::string drop = wert(ws.AxialDeltaTemp, 4, 1);
        lines.field(ResultField::Edit32, drop);
        lines.add(run.msg(122), drop, " °C").toDrawing(5, 475).toPdf(154).toListing();
        break;
    }
    case RohrZeitlich: {
        zeitlicherAbfallR(run);
        const std::string drop = wert(ws.ZeitlDeltaTemp, 4, 1);
        lines.field(ResultField::Edit29, drop);
        lines.add(run.msg(123), drop, " °C").toDrawing(5, 475).toPdf(154).toListing();
        break;
    }
    case RohrDaemmdicke:
        requiredThickness(run, lines);
        break;
    case RohrOberflaechentau:
        surfaceCondensation(run, lines);
        break;
    case RohrFeuchte:
        moisture(run, lines);
        break;
    case RohrUWert:
        uAndRValue(run, lines);
        break;
    case RohrBetriebskosten:
        operatingCosts(run, lines);
        break;
    case RohrEinsparung:
        saving(run, lines);
        break;
    case RohrEinfrieren:
        freezingTime(run, lines);
        break;
    case RohrInnentau:
        innerCondensation(run, lines);
        break;
    default:
        break;
    }
}

} // namespace

Jahreswerte jahreswerteR(const WorkingSet &ws, double q)
{
    Jahreswerte year;
    const double energy = std::fabs(q * ws.Laenge * ws.Betriebsstunden / 1000);
    year.Waermekosten = std::fabs(q * ws.Laenge * ws.waermepreiskWh / 1000 * ws.Betriebsstunden);
    year.Waermekosten2 = year.Waermekosten * ws.egwert;
    year.Emission = energy * ws.faktorCO2 * ws.egwert;
    year.Bedarf = energy * ws.egwert;
    return year;
}

BranchResult pipeBranch(RunContext &run)
{
    WorkingSet &ws = run.ws;
    BranchResult result;
    plantSums(ws);
    typeStep(run, result.lines);
    const double ambient = ws.Datenberechnung == RohrErdreich ? ws.Temperde : ws.TAussen;
    gleicheTemperaturen(ws.TInnen, ambient, ws.Schichtanzahl, ws.Temp, ws.Waermestrom,
                        ws.Waermeverlust);
    pipeCommonOutput(run, result.lines);
    result.oberflaechentemperaturIstEingabe = ws.Datenberechnung == RohrDaemmdicke;
    return result;
}

} // namespace quilora
