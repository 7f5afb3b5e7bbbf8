#pragma once

#include "RunContext.h"
#include "ThicknessSearch.h"

namespace quilora {

// The pipe procedures called with the values of the working set, as the calculation run
// hands them over; each notes an error it finds as the run's first.
void radialR(RunContext &run);
void axialR(RunContext &run);
void zeitlicherAbfallR(RunContext &run);
ThicknessResult daemmdickenR(RunContext &run);
void diffusionR(RunContext &run);
void erdreichR(RunContext &run);
void taupunktAussenR(RunContext &run);
void taupunktInnenR(RunContext &run);

} // namespace quilora
