// The common output of every pipe calculation.

#include "PipeBranch.h"

#include "BranchOutput.h"
#include "PipeProcedures.h"

namespace quilora {

namespace {

constexpr std::int32_t rohrErdreich = 10;
constexpr std::int32_t rohrInnentau = 12;

} // namespace

void pipeCommonOutput(RunContext &run, ResultLines &lines)
{
    WorkingSet &ws = run.ws;
    heatFlowLines(run, lines, HeatFlowUnit::PerMetre);
    totalHeatFlowLines(run, lines, ws.Laenge, true);
    if (ws.Datenberechnung == rohrErdreich)
        temperatureLines(run, lines, 187, ws.Temperde);
    else
        temperatureLines(run, lines, 146, ws.TAussen);
    faceTemperatureLines(run, lines, FirstFaceRow::DrawingOnly);

    if (ws.TInnen < ws.TAussen)
        outerDewPointLines(run, lines, 400, taupunktAussenR);
    if (ws.TAussen < ws.TInnen && ws.Datenberechnung == rohrInnentau)
        innerDewPointLines(run, lines, 500, 2, taupunktInnenR);
}

} // namespace quilora
