#include "PipeBranch.h"

#include "BranchSteps.h"
#include "NumberText.h"
#include "PipeProcedures.h"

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
// No temperature difference: there is no heat flow to take a time from.
constexpr int keineTemperaturdifferenz = 76;

void moisture(RunContext &run, ResultLines &lines)
{
    WorkingSet &ws = run.ws;
    ws.temp1 = ws.TInnen;
    radialR(run);
    diffusionR(run);
    const ShownNumber vdi = shownNumber(ws.DiffStromVDI, 3, 2);
    lines.field(ResultField::Edit43, vdi);
    lines.add(run.msg(125), vdi, " kg/m").toDrawing(5, 500).toPdf(154).toListing();
    const ShownNumber agi = shownNumber(ws.DiffStromAGI, 3, 4);
    lines.field(ResultField::Edit44, agi);
    lines.add(run.msg(126), agi, " kg/m³").toDrawing(5, 525).toPdf(155).toListing();
    // The verdict goes by the amount as shown.
    ws.DiffAGI10Jahre = std::nearbyint(10 * ws.DiffStromAGI * 1e4) / 1e4;
    const ShownNumber amount = shownNumber(ws.DiffAGI10Jahre, 3, 4);
    if (ws.DiffAGI10Jahre < 1)
        run.hinweis(lines, run.msg(127) + lines.quote(amount) + run.msg(128));
    else
        run.hinweis(lines, run.msg(129) + lines.quote(amount) + run.msg(130));
}

void uAndRValue(RunContext &run, ResultLines &lines)
{
    WorkingSet &ws = run.ws;
    radialR(run);
    ws.RWert = ws.RSummeOWU * einDurchPi;
    const double total = ws.Rsi + ws.RWert + ws.Rse;
    lines.add(run.msg(131), shownNumber(ws.RWert, 4, 3), " mK/W")
        .toDrawing(5, 500)
        .toPdf(154)
        .toListing();
    // Without any resistance there is no U-value to show.
    ws.UWert = total > 0 ? 1 / total : 0;
    if (total > 0)
        lines.add(run.msg(132), shownNumber(ws.UWert, 4, 2), " W/(mK)")
            .toDrawing(5, 475)
            .toPdf(155)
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
    lines.add(run.msg(143), shownNumber(ws.Einfrierzeit, 4, 2), run.msg(144))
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
        const ShownNumber drop = shownNumber(ws.AxialDeltaTemp, 4, 1);
        lines.field(ResultField::Edit32, drop);
        lines.add(run.msg(122), drop, " K").toDrawing(5, 475).toPdf(154).toListing();
        break;
    }
    case RohrZeitlich: {
        zeitlicherAbfallR(run);
        const ShownNumber drop = shownNumber(ws.ZeitlDeltaTemp, 4, 1);
        lines.field(ResultField::Edit29, drop);
        lines.add(run.msg(123), drop, " K").toDrawing(5, 475).toPdf(154).toListing();
        break;
    }
    case RohrDaemmdicke:
        requiredThickness(run, lines, daemmdickenR);
        break;
    case RohrOberflaechentau:
        surfaceCondensation(run, lines, daemmdickenR);
        break;
    case RohrFeuchte:
        moisture(run, lines);
        break;
    case RohrUWert:
        uAndRValue(run, lines);
        break;
    case RohrBetriebskosten:
        radialR(run);
        operatingCosts(run, lines, ws.Laenge, {500, 525, 550, 575});
        break;
    case RohrEinsparung:
        saving(run, lines, ws.Laenge, radialR);
        break;
    case RohrEinfrieren:
        freezingTime(run, lines);
        break;
    case RohrInnentau:
        innerCondensation(run, lines, daemmdickenR);
        break;
    default:
        break;
    }
}

} // namespace

BranchResult pipeBranch(RunContext &run)
{
    WorkingSet &ws = run.ws;
    BranchResult result;
    typeStep(run, result.lines);
    if (run.abgelehnt) {
        result.abgelehnt = true;
        return result;
    }
    const double ambient = ws.Datenberechnung == RohrErdreich ? ws.Temperde : ws.TAussen;
    gleicheTemperaturen(ws.TInnen, ambient, ws.Schichtanzahl, ws.Temp, ws.Waermestrom,
                        ws.Waermeverlust);
    pipeCommonOutput(run, result.lines);
    result.oberflaechentemperaturIstEingabe = ws.Datenberechnung == RohrDaemmdicke;
    return result;
}

} // namespace quilora
