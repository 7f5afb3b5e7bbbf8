#pragma once

#include "RunContext.h"

namespace quilora {

// The pipe branch of the calculation run: the plant thermal-bridge sums, the calculation
// type 1..12 chosen, and the common output of every pipe calculation.
BranchResult pipeBranch(RunContext &run);

// The common output: heat flows, ambient and medium, face temperatures, dew points.
void pipeCommonOutput(RunContext &run, ResultLines &lines);

} // namespace quilora
