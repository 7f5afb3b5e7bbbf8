#include "CalculationRun.h"

#include "DuctBranch.h"
#include "PipeBranch.h"
#include "PlantThermalBridges.h"
#include "RunContext.h"
#include "Utf8Text.h"
#include "WallBranch.h"
#include "WarningList.h"

#include <algorithm>
#include <cmath>

namespace quilora {

namespace {

constexpr int ergebnisTitel = 308;

// Errors after which the run has no result of its own: the build-up or its product data
// were refused before the solve. A solve that did not settle keeps its numbers; its notice
// names both heat flows of the last passes.
bool leavesNoResult(std::int32_t code)
{
    return code == FehlerFunktion || code == FehlerSchichtdicke || code == FehlerDickenFehlen ||
           code == FehlerKonvergenz || code == FehlerAlphaAussen;
}

// The results that the component's record keeps are not left without a value.
void forgetResults(WorkingSet &ws)
{
    ws.Waermestrom = 0;
    ws.Waermeverlust = 0;
    ws.DiffStromVDI = 0;
    ws.DiffStromAGI = 0;
    ws.Datensatz.Flaechewaermestrom = 0;
    ws.Datensatz.Flaechewaermeverlust = 0;
}

} // namespace

Branches standardBranches()
{
    return Branches{
        .rohr = pipeBranch, .wand = wallBranch, .kanal = ductBranch, .kugel = sphereBranch};
}

CalculationRun::CalculationRun(WorkingSet &ws, const MessageTexts &texts, Notifier &notifier,
                               Branches branches)
    : ws(ws), texts(texts), notifier(notifier), branches(std::move(branches))
{
}

ResultLines CalculationRun::begin()
{
    ResultLines lines;
    const std::string title = texts.text(ergebnisTitel);
    lines.add(title).toDrawing(200, 20).inFont(DrawFont::Titel).withoutBlanks();
    lines.add(texts.text(157) + ": " + toUtf8(ws.Objektbezeichnung))
        .toDrawing(300, 60)
        .inFont(DrawFont::Kopf);
    lines.add(texts.text(159) + ": " + toUtf8(ws.Berichtsdatum))
        .toDrawing(300, 80)
        .inFont(DrawFont::Kopf)
        .withoutBlanks();
    lines.add(texts.text(160) + ": " + toUtf8(ws.Bearbeiter))
        .toDrawing(300, 100)
        .inFont(DrawFont::Kopf);

    const int n = std::clamp(ws.Schichtanzahl, 0, maxSchichten);
    innen = 0;
    wand = 0;
    for (int k = 1; k <= n; ++k) {
        const std::uint8_t lage = ws.Datensatz.Schicht[k].LageSchicht;
        innen += lage == LageInnen;
        wand += lage == LageTraeger;
    }
    ws.egwert = plantFactorInUse(ws.egwert);
    ws.warncount = 0;
    for (warntyp &entry : ws.warning)
        entry = {};
    ws.retcode = 0;
    for (std::int32_t &detail : ws.RetComment)
        detail = 0;
    ws.OTauwasser = false;
    ws.ITauwasser = false;
    firstError = FirstError{};

    lines.add(title).toListing();
    lines.add({}).toListing();
    return lines;
}

ResultLines CalculationRun::calculate(const std::string &oberflaechentemperatur)
{
    RunContext run{ws, texts, notifier, firstError, innen, wand, oberflaechentemperatur};
    // The plant thermal-bridge sums come from the component's rows at every run, whatever
    // the geometry, as loading the component sums them: the same rows give the same loss
    // whether or not the component was loaded again meanwhile.
    anlageSummenAblegen(ws.Datensatz);
    ws.ZSternSumme = ws.Datensatz.ZSternSumme;
    ws.ZSternSummeohneU = ws.Datensatz.ZSternSummeohneU;
    const Branch *chosen = nullptr;
    switch (ws.Datengeometrie) {
    case GeoRohr:
        chosen = &branches.rohr;
        break;
    case GeoKanal:
        chosen = &branches.kanal;
        break;
    case GeoWand:
    case GeoZylinder:
    case GeoQuader:
        chosen = &branches.wand;
        break;
    case GeoKugel:
        chosen = &branches.kugel;
        break;
    default:
        break;
    }
    BranchResult branch;
    if (chosen && *chosen)
        branch = (*chosen)(run);
    surfaceTemperatureIsInput = branch.oberflaechentemperaturIstEingabe;
    refused = branch.abgelehnt;
    const bool finite = branch.lines.allFinite() && results().allFinite();
    if (!refused && !finite) {
        // A result without a finite value makes every number of the run untrustworthy:
        // the run ends with an error.
        ws.retcode = FehlerKonvergenz;
        ws.RetComment[FehlerKonvergenz] = 0;
        firstError.note(ws.retcode, ws.RetComment);
    }
    if (!refused && (!finite || leavesNoResult(firstError.code()))) {
        // Numbers on the lines would be those of an earlier solve: the run shows none.
        forgetResults(ws);
        refused = true;
        return {};
    }
    resolvePdfLabels(branch.lines.lines());
    return branch.lines;
}

ResultLines CalculationRun::results() const
{
    ResultLines lines;
    const int n = std::clamp(ws.Schichtanzahl, 0, maxSchichten);
    for (int k = 1; k <= n; ++k) {
        lines
            .add(std::to_string(k) + ") " + toUtf8(readText(ws.Schicht[k].nam)) + ": ",
                 shownNumber(ws.Schichtdicke[k] * 1000, 4, 2), " mm")
            .toDrawing(650, 150 + 25 * k);
    }
    const bool pipe = ws.Datengeometrie == GeoRohr;
    if (refused) {
        // Nothing was calculated: the heat-flow fields show no earlier result as this one's.
        lines.field(pipe ? ResultField::Edit17 : ResultField::Edit18, {});
        lines.field(pipe ? ResultField::Edit16 : ResultField::Edit19, {});
        if (!surfaceTemperatureIsInput)
            lines.field(ResultField::Edit13, {});
        return lines;
    }
    lines.field(pipe ? ResultField::Edit24 : ResultField::Edit46,
                shownNumber(ws.AlphaAussen, 4, 2));
    // A liquid's inner coefficient is taken as infinite: the run computes no number for it.
    lines.field(pipe ? ResultField::Edit25 : ResultField::Edit47,
                ws.Medium == 1 ? ShownNumber{.text = "∞"} : shownNumber(ws.AlphaInnen, 4, 2));
    lines.field(pipe ? ResultField::Edit17 : ResultField::Edit18,
                shownNumber(ws.Waermeverlust, 3, 2));
    lines.field(pipe ? ResultField::Edit16 : ResultField::Edit19,
                shownNumber(ws.Waermestrom, 3, 2));
    if (!surfaceTemperatureIsInput)
        lines.field(ResultField::Edit13, shownNumber(ws.Temp[n + 1], 4, 1));
    return lines;
}

ResultLines CalculationRun::notices()
{
    firstError.restore(ws.retcode, ws.RetComment);
    WarnAus(ws.retcode, ws.RetComment, ws.warncount, ws.warning, ws.Fehlerstring1, texts);
    FehlerAus(ws.retcode, ws.RetComment, ws.warncount, ws.warning, ws.Fehlerstring2, texts);
    ResultLines lines;
    for (const std::string *text : {&ws.Fehlerstring1, &ws.Fehlerstring2}) {
        if (text->empty())
            continue;
        ws.Hinweis = *text;
        lines.notice(*text);
    }
    return lines;
}

void sumVariantTotals(WorkingSet &ws)
{
    const TDatavariants &project = *ws.Datavariantsdataset;
    for (int variant : {0, 1}) {
        ws.Gesamtwaermestrom[variant] = 0;
        ws.Gesamtwaermeverlust[variant] = 0;
        for (const TDatensatz &slot : project[variant]) {
            if (readText(slot.Komponente).empty())
                continue;
            ws.Gesamtwaermestrom[variant] += slot.Flaechewaermestrom;
            ws.Gesamtwaermeverlust[variant] += slot.Flaechewaermeverlust;
        }
    }
}

double flowSaved(double situation, double alternative)
{
    const double a = std::fabs(situation);
    const double b = std::fabs(alternative);
    return b < a ? a - b : 0.0;
}

void sumTotals(WorkingSet &ws)
{
    sumVariantTotals(ws);
    ws.Vergleichwaermestrom = flowSaved(ws.Gesamtwaermestrom[0], ws.Gesamtwaermestrom[1]);
    ws.Vergleichwaermeverlust = flowSaved(ws.Gesamtwaermeverlust[0], ws.Gesamtwaermeverlust[1]);
}

} // namespace quilora
