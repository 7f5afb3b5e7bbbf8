#pragma once

#include "RunContext.h"

namespace quilora {

// The branch of the wall family (wall, cylinder, cuboid: flows per m²) and its twin for
// the sphere (flows of the whole sphere): the calculation type 1..8 chosen, and the common
// output of every calculation.
BranchResult wallBranch(RunContext &run);
BranchResult sphereBranch(RunContext &run);

} // namespace quilora
