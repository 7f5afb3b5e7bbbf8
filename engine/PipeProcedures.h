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

// The solver outputs of a radial pipe solve, so that one can run on copies.
struct RadialOutputs {
    double AlphaAussen = 0;
    double AlphaInnen = 0;
    double RSummeOWU = 0;
    double Rsi = 0;
    double Rse = 0;
    TempArray Temp{};
    double Waermestrom = 0;
    double Waermeverlust = 0;
    ConductivityArray waermeleit{};
};
RadialOutputs radialOutputsOf(const WorkingSet &ws);
// Radial_R with the layers given, writing into `out` rather than the working set.
void radialR(RunContext &run, std::int32_t Schichtanzahl, const ThicknessArray &Schichtdicke,
             RadialOutputs &out);

// Medium and ambient at one temperature: no heat flows and every face is at that
// temperature. The solvers return at once in that case, so the run sets the outputs.
void gleicheTemperaturen(double TInnen, double ambient, std::int32_t Schichtanzahl, TempArray &Temp,
                         double &Waermestrom, double &Waermeverlust);

} // namespace quilora
