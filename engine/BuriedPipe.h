#pragma once

#include "CalcStatus.h"
#include "RadialContext.h"

namespace quilora {

// Thermal resistance of the soil over a buried cylinder of diameter D whose axis lies
// `tiefe` below the surface, in the form without the factor π: arcosh(2·tiefe/D)/(2·λ_E).
// A conductivity not above 0, a diameter not above 0 or an axis not deeper than half the
// diameter (the cylinder reaches the surface) is error 29 (returns false).
bool soilResistance(double D, double tiefe, double leitferde, double &resistance,
                    CalcStatus status);

// Heat flow of an insulated pipe in the ground (W/m), optionally in a sand bed of
// dimension Sandflaeche (its equivalent diameter is 1.073 times that; 0 = none). The soil
// takes the place of the outer surface and the ground temperature temperde that of the
// air: Mantel, Verlegung, vWind, Laenge and TAussen have no effect. AlphaAussen receives
// the soil resistance per metre of pipe, m·K/W. A sand bed narrower than the insulated pipe
// is error 30 (FehlerSandbett).
void Radial_R_Erdreich(double dRohr, std::int32_t Schichtanzahl, const LayerArray &Schicht,
                       const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke,
                       double TInnen, double TAussen, const Ummantelung &Mantel,
                       std::int32_t Verlegung, const Stuetzkonstruktion &Stuetze,
                       std::int32_t Aufhaengung, double Praxisfaktor, std::int32_t Medium,
                       double vWind, double Dichte, double vMedium, double Waermekap,
                       double MediumWaermeleit, double Laenge, double &AlphaAussen,
                       double &AlphaInnen, TempArray &Temp, double &Waermestrom,
                       double &Waermeverlust, ConductivityArray &waermeleit, std::int32_t &retcode,
                       RetCommentArray &RetComment, std::int32_t &warncount, WarningArray &warning,
                       double temperde, double leitferde, double tiefe, double Sandflaeche,
                       RadialContext &context);

} // namespace quilora
