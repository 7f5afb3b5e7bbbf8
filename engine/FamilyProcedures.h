#pragma once

#include "RunContext.h"
#include "ThicknessSearch.h"

namespace quilora {

// The procedures of the wall family (_W: wall, cylinder, cuboid), the duct (_K) and the
// sphere (_S), called with the values of the working set as the calculation run hands them
// over; each notes an error it finds as the run's first.
void radialW(RunContext &run);
void radialK(RunContext &run);
void radialS(RunContext &run);

void axialK(RunContext &run);

void zeitlicherAbfallW(RunContext &run);
void zeitlicherAbfallK(RunContext &run);
void zeitlicherAbfallS(RunContext &run);

ThicknessResult daemmdickenW(RunContext &run);
ThicknessResult daemmdickenK(RunContext &run);
ThicknessResult daemmdickenS(RunContext &run);

// The flow by the VDI method from the medium temperature, kept in temp1 for it.
void diffusionW(RunContext &run);
void diffusionK(RunContext &run);
void diffusionS(RunContext &run);

void taupunktAussenW(RunContext &run);
void taupunktAussenK(RunContext &run);
void taupunktAussenS(RunContext &run);
void taupunktInnenK(RunContext &run);

} // namespace quilora
