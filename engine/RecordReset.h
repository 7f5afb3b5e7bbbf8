#pragma once

#include "TDatensatz.h"

namespace quilora {

// Gives a record the values of a fresh component: texts empty, the selection codes and
// list positions -1, dRohr 0.1 m, Laenge 1 m, everything else (pad bytes included) 0.
void resetRecord(TDatensatz &record);

// Resets every slot of the project as above.
void resetProject(TDatavariants &project);

} // namespace quilora
