#include "WallBranch.h"

#include "BranchOutput.h"
#include "BranchSteps.h"
#include "FamilyProcedures.h"

namespace quilora {

namespace {

// The calculation types of the wall family and the sphere, in the order of their list.
enum : std::int32_t {
    WandWaermestrom = 1,
    WandZeitlich = 2,
    WandDaemmdicke = 3,
    WandOberflaechentau = 4,
    WandFeuchte = 5,
    WandUWert = 6,
    WandBetriebskosten = 7,
    WandEinsparung = 8,
};

// Where the sphere departs from the flat geometries.
struct Family {
    Procedure radial;
    Procedure zeitlicherAbfall;
    Search daemmdicken;
    Procedure diffusion;
    Procedure taupunktAussen;
    bool kugel;
};

const Family wand{radialW, zeitlicherAbfallW, daemmdickenW, diffusionW, taupunktAussenW, false};
const Family kugel{radialS, zeitlicherAbfallS, daemmdickenS, diffusionS, taupunktAussenS, true};

// The flows are per m² of the flat geometries and of the whole sphere.
double extentOf(const Family &family, const WorkingSet &ws)
{
    return family.kugel ? 1.0 : ws.Flaeche;
}

void typeStep(RunContext &run, ResultLines &lines, const Family &family)
{
    WorkingSet &ws = run.ws;
    switch (ws.Datenberechnung) {
    case WandWaermestrom:
        family.radial(run);
        break;
    case WandZeitlich: {
        family.zeitlicherAbfall(run);
        const ShownNumber drop = shownNumber(ws.ZeitlDeltaTemp, 4, 1);
        lines.field(ResultField::Edit29, drop);
        lines.add(run.msg(123), drop, " K").toDrawing(5, 500).toPdf(154).toListing();
        break;
    }
    case WandDaemmdicke:
        requiredThickness(run, lines, family.daemmdicken);
        break;
    case WandOberflaechentau:
        surfaceCondensation(run, lines, family.daemmdicken);
        break;
    case WandFeuchte: {
        family.radial(run);
        family.diffusion(run);
        const ShownNumber vdi = shownNumber(ws.DiffStromVDI, 3, 2);
        // The diffusion field shows the flow for every geometry; the text report prints it.
        lines.field(ResultField::Edit45, vdi);
        lines.add(run.msg(125), vdi, " kg/m²")
            .toDrawing(5, family.kugel ? 500 : 475)
            .toPdf(154)
            .toListing();
        break;
    }
    case WandUWert:
        if (family.kugel)
            uAndRValue(run, lines, family.radial, pi, {153, "K/W", 154, " W/K"});
        else
            uAndRValue(run, lines, family.radial, 1.0, {149, " (m²K)/W", 150, " W/(m²K)"});
        break;
    case WandBetriebskosten:
        family.radial(run);
        operatingCosts(run, lines, extentOf(family, ws), {500, 525, 550, 575});
        break;
    case WandEinsparung:
        saving(run, lines, extentOf(family, ws), family.radial);
        break;
    default:
        break;
    }
}

void commonOutput(RunContext &run, ResultLines &lines, const Family &family)
{
    WorkingSet &ws = run.ws;
    heatFlowLines(run, lines, family.kugel ? HeatFlowUnit::Whole : HeatFlowUnit::PerSquareMetre);
    if (family.kugel) {
        ws.Datensatz.Flaechewaermestrom = ws.Waermestrom;
        ws.Datensatz.Flaechewaermeverlust = ws.Waermeverlust;
    } else {
        totalHeatFlowLines(run, lines, ws.Flaeche, false);
    }
    temperatureLines(run, lines, 146, ws.TAussen);
    faceTemperatureLines(run, lines, FirstFaceRow::Plain);
    if (ws.TInnen < ws.TAussen)
        outerDewPointLines(run, lines, 400, family.taupunktAussen);
}

BranchResult familyBranch(RunContext &run, const Family &family)
{
    WorkingSet &ws = run.ws;
    BranchResult result;
    typeStep(run, result.lines, family);
    if (run.abgelehnt) {
        result.abgelehnt = true;
        return result;
    }
    gleicheTemperaturen(ws.TInnen, ws.TAussen, ws.Schichtanzahl, ws.Temp, ws.Waermestrom,
                        ws.Waermeverlust);
    commonOutput(run, result.lines, family);
    result.oberflaechentemperaturIstEingabe = ws.Datenberechnung == WandDaemmdicke;
    return result;
}

} // namespace

BranchResult wallBranch(RunContext &run)
{
    return familyBranch(run, wand);
}
BranchResult sphereBranch(RunContext &run)
{
    return familyBranch(run, kugel);
}

} // namespace quilora
