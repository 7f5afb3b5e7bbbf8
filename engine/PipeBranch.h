#pragma once

#include "RunContext.h"

namespace quilora {

// The pipe branch of the calculation run: the plant thermal-bridge sums, the calculation
// type 1..12 chosen, and the common output of every pipe calculation.
BranchResult pipeBranch(RunContext &run);

// Annual figures of a heat flow q (W/m) over the pipe length and operating hours: heat
// costs, the same with the plant expenditure factor, CO2 emission and energy demand.
struct Jahreswerte {
    double Waermekosten = 0;
    double Waermekosten2 = 0;
    double Emission = 0;
    double Bedarf = 0;
};
Jahreswerte jahreswerteR(const WorkingSet &ws, double q);

// The common output: heat flows, ambient and medium, face temperatures, dew points.
void pipeCommonOutput(RunContext &run, ResultLines &lines);

} // namespace quilora
