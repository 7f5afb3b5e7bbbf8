#include "DuctBranch.h"

#include "BranchOutput.h"
#include "BranchSteps.h"
#include "FamilyProcedures.h"

namespace quilora {

namespace {

// The calculation types of a duct, in the order of its calculation list.
enum : std::int32_t {
    KanalWaermestrom = 1,
    KanalAxial = 2,
    KanalZeitlich = 3,
    KanalDaemmdicke = 4,
    KanalOberflaechentau = 5,
    KanalFeuchte = 6,
    KanalUWert = 7,
    KanalBetriebskosten = 8,
    KanalEinsparung = 9,
    KanalInnentau = 10,
};

void typeStep(RunContext &run, ResultLines &lines)
{
    WorkingSet &ws = run.ws;
    switch (ws.Datenberechnung) {
    case KanalWaermestrom:
        radialK(run);
        break;
    case KanalAxial: {
        axialK(run);
        const ShownNumber drop = shownNumber(ws.AxialDeltaTemp, 4, 1);
        lines.field(ResultField::Edit32, drop);
        lines.add(run.msg(122), drop, " K").toDrawing(5, 500).toPdf(154).toListing();
        break;
    }
    case KanalZeitlich: {
        zeitlicherAbfallK(run);
        const ShownNumber drop = shownNumber(ws.ZeitlDeltaTemp, 4, 1);
        lines.field(ResultField::Edit29, drop);
        lines.add(run.msg(123), drop, " K").toDrawing(5, 475).toPdf(154).toListing();
        break;
    }
    case KanalDaemmdicke:
        requiredThickness(run, lines, daemmdickenK);
        break;
    case KanalOberflaechentau:
        surfaceCondensation(run, lines, daemmdickenK);
        break;
    case KanalFeuchte: {
        radialK(run);
        diffusionK(run);
        const ShownNumber vdi = shownNumber(ws.DiffStromVDI, 3, 2);
        lines.field(ResultField::Edit45, vdi);
        lines.add(run.msg(125), vdi, " kg/m").toDrawing(5, 475).toPdf(154).toListing();
        break;
    }
    case KanalUWert:
        // Per metre of duct: the surface resistances are 1/(α·perimeter), with no inner one
        // where the medium gives the inner face its temperature.
        uAndRValue(run, lines, radialK, 1.0, {151, " (mK)/W", 152, " W/(mK)"});
        break;
    case KanalBetriebskosten:
        radialK(run);
        operatingCosts(run, lines, ws.LaengeW, {475, 500, 525, 575});
        break;
    case KanalEinsparung:
        saving(run, lines, ws.LaengeW, radialK);
        break;
    case KanalInnentau:
        innerCondensation(run, lines, daemmdickenK);
        break;
    default:
        break;
    }
}

void commonOutput(RunContext &run, ResultLines &lines)
{
    WorkingSet &ws = run.ws;
    heatFlowLines(run, lines, HeatFlowUnit::PerMetre);
    totalHeatFlowLines(run, lines, ws.LaengeW, true);
    temperatureLines(run, lines, 146, ws.TAussen);
    faceTemperatureLines(run, lines, FirstFaceRow::WithoutBlanks);
    if (ws.TAussen < ws.TInnen && ws.Datenberechnung == KanalInnentau)
        innerDewPointLines(run, lines, 425, 1, taupunktInnenK);
    if (ws.TInnen < ws.TAussen)
        outerDewPointLines(run, lines, 450, taupunktAussenK);
}

} // namespace

BranchResult ductBranch(RunContext &run)
{
    WorkingSet &ws = run.ws;
    BranchResult result;
    typeStep(run, result.lines);
    if (run.abgelehnt) {
        result.abgelehnt = true;
        return result;
    }
    gleicheTemperaturen(ws.TInnen, ws.TAussen, ws.Schichtanzahl, ws.Temp, ws.Waermestrom,
                        ws.Waermeverlust);
    commonOutput(run, result.lines);
    result.oberflaechentemperaturIstEingabe = ws.Datenberechnung == KanalDaemmdicke;
    return result;
}

} // namespace quilora
