#pragma once

#include "RadialContext.h"
#include "ThicknessSearch.h"

namespace quilora {

// Required insulation thickness of a pipe (Art 2, 3, 4). The thicknesses found and the
// "no insulation needed" verdict come back as the result; the caller writes them to the
// working set. The last solve's results stay in the var parameters, the resistances in the
// context's RSummeOWU, Rsi and Rse.
ThicknessResult
Daemmdicken_R(std::int32_t Art, double dRohr, std::int32_t Schichtanzahl, const LayerArray &Schicht,
              const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
              double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung,
              const Stuetzkonstruktion &Stuetze, std::int32_t Aufhaengung, double Praxisfaktor,
              std::int32_t Medium, double vWind, double Dichte, double vMedium, double Waermekap,
              double MediumWaermeleit, double RelFeuchteAussen, double RelFeuchteInnen,
              double Laenge, double &AlphaAussen, double &AlphaInnen, const TempArray &MaxTemp,
              double MaxWaermestrom, TempArray &Temp, double &Waermestrom, double &Waermeverlust,
              ConductivityArray &waermeleit, std::uint8_t Intern, std::int32_t TempBegrenzung,
              std::int32_t &retcode, RetCommentArray &RetComment, std::int32_t &warncount,
              WarningArray &warning, RadialContext &context);

// The same for a flat wall, cylinder or cuboid (Art 2, 3; heat flow per m²).
ThicknessResult Daemmdicken_W(
    std::int32_t Art, double CharaktLaenge, std::int32_t Schichtanzahl, const LayerArray &Schicht,
    const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
    double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung, std::int32_t Aufhaengung,
    double Praxisfaktor, std::int32_t Medium, double vWind, double &AlphaInnen, double &AlphaAussen,
    double Flaeche, double Dichte, double vMedium, double HydraulDurchmesser, double Waermekap,
    double MediumWaermeleit, double RelFeuchteAussen, const TempArray &MaxTemp,
    double MaxWaermestrom, TempArray &Temp, double &Waermestrom, double &Waermeverlust,
    ConductivityArray &waermeleit, std::uint8_t Intern, std::int32_t TempBegrenzung,
    std::int32_t &retcode, RetCommentArray &RetComment, std::int32_t &warncount,
    WarningArray &warning, RadialContext &context);

// The same for a duct (Art 2, 3, 4; heat flow per metre); its perimeters come from the
// context.
ThicknessResult Daemmdicken_K(
    std::int32_t Art, double CharaktLaenge, std::int32_t Schichtanzahl, const LayerArray &Schicht,
    const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
    double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung, std::int32_t Aufhaengung,
    double Praxisfaktor, std::int32_t Medium, double vWind, double &AlphaInnen, double &AlphaAussen,
    double Flaeche, double Dichte, double vMedium, double HydraulDurchmesser, double Waermekap,
    double MediumWaermeleit, double RelFeuchteAussen, double RelFeuchteInnen,
    const TempArray &MaxTemp, double MaxWaermestrom, TempArray &Temp, double &Waermestrom,
    double &Waermeverlust, ConductivityArray &waermeleit, std::uint8_t Intern,
    std::int32_t TempBegrenzung, std::int32_t &retcode, RetCommentArray &RetComment,
    std::int32_t &warncount, WarningArray &warning, RadialContext &context);

// The same for a sphere (Art 2, 3; heat flow of the whole sphere).
ThicknessResult Daemmdicken_S(
    std::int32_t Art, double CharaktLaenge, std::int32_t Schichtanzahl, const LayerArray &Schicht,
    const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
    double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung, std::int32_t Aufhaengung,
    double Praxisfaktor, std::int32_t Medium, double vWind, double &AlphaInnen, double &AlphaAussen,
    double Flaeche, double Dichte, double vMedium, double HydraulDurchmesser, double Waermekap,
    double MediumWaermeleit, double RelFeuchteAussen, const TempArray &MaxTemp,
    double MaxWaermestrom, TempArray &Temp, double &Waermestrom, double &Waermeverlust,
    ConductivityArray &waermeleit, std::uint8_t Intern, std::int32_t TempBegrenzung,
    std::int32_t &retcode, RetCommentArray &RetComment, std::int32_t &warncount,
    WarningArray &warning, RadialContext &context);

} // namespace quilora
