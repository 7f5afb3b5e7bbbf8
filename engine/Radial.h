#pragma once

#include "CalcStatus.h"
#include "RadialContext.h"

namespace quilora {

// Radial heat flow of an insulated pipe, per metre of pipe (W/m). RSi and RSe are the
// surface resistances per metre; RSummeOWU the layer resistances without the factor pi.
void Radial_R(double dRohr, std::int32_t Schichtanzahl, const LayerArray &Schicht,
              const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
              double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung,
              const Stuetzkonstruktion &Stuetze, std::int32_t Aufhaengung, double Praxisfaktor,
              std::int32_t Medium, double vWind, double Dichte, double vMedium, double Waermekap,
              double MediumWaermeleit, double Laenge, double &AlphaAussen, double &AlphaInnen,
              double &RSummeOWU, double &RSi, double &RSe, TempArray &Temp, double &Waermestrom,
              double &Waermeverlust, ConductivityArray &waermeleit, std::int32_t &retcode,
              RetCommentArray &RetComment, std::int32_t &warncount, WarningArray &warning,
              RadialContext &context);

// Heat flow through a flat wall, also for cylinder and cuboid (W/m²). The surface
// resistances it used go to the context's Rsi and Rse ((m²·K)/W; 0 for a surface without
// one), so that U and R values are formed from what the heat flow saw.
void Radial_W(double CharaktLaenge, std::int32_t Schichtanzahl, const LayerArray &Schicht,
              const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
              double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung,
              std::int32_t Aufhaengung, double Praxisfaktor, std::int32_t Medium, double vWind,
              double &AlphaInnen, double &RSummeOWU, double &AlphaAussen, double Flaeche,
              double Dichte, double vMedium, double HydraulDurchmesser, double Waermekap,
              double MediumWaermeleit, TempArray &Temp, double &Waermestrom, double &Waermeverlust,
              ConductivityArray &waermeleit, std::uint8_t intern, std::int32_t &retcode,
              RetCommentArray &RetComment, std::int32_t &warncount, WarningArray &warning,
              RadialContext &context);

// Heat flow of a rectangular duct per metre of duct (W/m), over its running perimeter from
// KanalPi; the outer perimeter goes to the context's KanalPe. Without layers the outer
// surface is the perimeter KanalPE given. The surface resistances per metre of duct,
// 1/(α·perimeter), go to the context's Rsi and Rse.
void Radial_K(double CharaktLaenge, std::int32_t Schichtanzahl, const LayerArray &Schicht,
              const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
              double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung,
              std::int32_t Aufhaengung, double Praxisfaktor, std::int32_t Medium, double vWind,
              double &AlphaInnen, double &RSummeOWU, double &AlphaAussen, double Flaeche,
              double Dichte, double vMedium, double HydraulDurchmesser, double Waermekap,
              double MediumWaermeleit, TempArray &Temp, double KanalPE, double KanalPi,
              double &Waermestrom, double &Waermeverlust, ConductivityArray &waermeleit,
              std::uint8_t intern, std::int32_t &retcode, RetCommentArray &RetComment,
              std::int32_t &warncount, WarningArray &warning, RadialContext &context);

// Heat flow of a sphere of inner diameter context.DurchmesserW (W); the face diameters go
// to the context's dicke.
void Radial_S(double CharaktLaenge, std::int32_t Schichtanzahl, const LayerArray &Schicht,
              const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
              double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung,
              std::int32_t Aufhaengung, double Praxisfaktor, std::int32_t Medium, double vWind,
              double &AlphaInnen, double &RSummeOWU, double &Rsi, double &Rse, double &AlphaAussen,
              double Flaeche, double Dichte, double vMedium, double HydraulDurchmesser,
              double Waermekap, double MediumWaermeleit, TempArray &Temp, double &Waermestrom,
              double &Waermeverlust, ConductivityArray &waermeleit, std::uint8_t intern,
              std::int32_t &retcode, RetCommentArray &RetComment, std::int32_t &warncount,
              WarningArray &warning, RadialContext &context);

} // namespace quilora
