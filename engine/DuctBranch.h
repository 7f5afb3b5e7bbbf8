#pragma once

#include "RunContext.h"

namespace quilora {

// The duct branch of the calculation run: the calculation type 1..10 chosen, and the
// common output of every duct calculation. Flows are per metre of duct.
BranchResult ductBranch(RunContext &run);

} // namespace quilora
