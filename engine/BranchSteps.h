#pragma once

#include "RunContext.h"
#include "ThicknessSearch.h"

namespace quilora {

// A procedure of a geometry family called with the values of the working set.
using Procedure = void (*)(RunContext &);
using Search = ThicknessResult (*)(RunContext &);

// Annual figures of a heat flow q (in the branch's unit) over the component's extent in
// that unit (pipe length, duct length, area, or 1 for the sphere) and the operating hours:
// heat costs, the same with the plant expenditure factor, CO2 emission and energy demand.
struct Jahreswerte {
    double Waermekosten = 0;
    double Waermekosten2 = 0;
    double Emission = 0;
    double Bedarf = 0;
};
Jahreswerte jahreswerte(const WorkingSet &ws, double q, double extent);

// The drawing rows of the operating-cost lines, which differ between the branches.
struct CostRows {
    int kosten;
    int kosten2;
    int emission;
    int bedarf;
};

// Operating costs of the heat flow with thermal bridges that the solve before left. The
// cost line is always written, the others only for positive values.
void operatingCosts(RunContext &run, ResultLines &lines, double extent, const CostRows &rows);

// The labels and units of the R and U lines of a branch.
struct ResistanceLines {
    int rLabel;
    const char *rUnit;
    int uLabel;
    const char *uUnit;
};

// U and R of a wall, duct or sphere from the resistances the solve used, so that U times
// the temperature difference is the heat flow: R = ΣR/scale and U = scale/(Rsi + ΣR + Rse).
// The scale is π for the sphere, whose solver sums are free of it, and 1 otherwise.
void uAndRValue(RunContext &run, ResultLines &lines, Procedure solve, double scale,
                const ResistanceLines &texts);

// Saving and payback of the insulation against the bare component: `solve` runs once as
// entered and once without layers. The bare case runs on the working set and then returns
// it to the insulated component, so that everything shown afterwards belongs to that.
void saving(RunContext &run, ResultLines &lines, double extent, Procedure solve);

// The thickness searches: the required thickness against the heat-flow limit and, when the
// surface-temperature field holds a limit, that too; no condensation on the outer surface;
// no condensation of the medium inside. A build-up with special layers refuses the search
// with a notice (for the inner condensation only a carrier does) and marks the run refused.
void requiredThickness(RunContext &run, ResultLines &lines, Search search);
void surfaceCondensation(RunContext &run, ResultLines &lines, Search search);
void innerCondensation(RunContext &run, ResultLines &lines, Search search);

// Medium and ambient at one temperature: no heat flows and every face is at that
// temperature. The solvers return at once in that case, so the run sets the outputs.
void gleicheTemperaturen(double TInnen, double ambient, std::int32_t Schichtanzahl, TempArray &Temp,
                         double &Waermestrom, double &Waermeverlust);

} // namespace quilora
