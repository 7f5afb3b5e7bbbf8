#pragma once

#include "CalcStatus.h"
#include "Geometry.h"
#include "RadialContext.h"

namespace quilora {

// The inputs of one radial solve, whatever the geometry.
struct RadialInput {
    Geometry geometry;
    double innerDimension = 0;     // pipe: dRohr; duct: inner perimeter KanalPi; sphere: D
    double bareOuterPerimeter = 0; // duct without layers: the perimeter KanalPE given
    double flowDiameter = 0;       // of the inner coefficient: dRohr or HydraulDurchmesser
    double CharaktLaenge = 0;      // wall, duct, sphere: of the outer coefficient
    double extent = 0;             // pipe length, duct length, area, or 1 for the sphere
    std::int32_t Schichtanzahl = 0;
    const LayerArray &Schicht;
    const ThicknessArray &Schichtdicke;
    const ExistDickeArray &ExistDicke;
    double TInnen = 0;
    double TAussen = 0;
    const Ummantelung &Mantel;
    std::int32_t Verlegung = 0;
    std::int32_t Medium = 0;
    double vWind = 0;
    double Dichte = 0;
    double vMedium = 0;
    double Waermekap = 0;
    double MediumWaermeleit = 0;
    std::uint8_t intern = 0;
};

// The results of one radial solve. The surface resistances exist for pipe and sphere only.
struct RadialOutput {
    double &AlphaAussen;
    double &AlphaInnen;
    double &RSummeOWU;
    double *RSi;
    double *RSe;
    TempArray &Temp;
    double &Waermestrom;
    double &Waermeverlust;
    ConductivityArray &waermeleit;
};

// Steady heat flow through the build-up: a bracketing search on the heat balance of the outer
// surface; for each trial surface temperature the faces inside settle under the conductivities
// they imply. On a jump of the outer coefficient the surface sits at the switch.
void radialSolve(const RadialInput &in, const RadialOutput &out, CalcStatus status,
                 RadialContext &context);

} // namespace quilora
