#pragma once

#include "CalcStatus.h"
#include "RadialContext.h"

namespace quilora {

// The drop of a medium that gives off heat towards the ambient temperature while its own
// temperature falls: (TInnen − TAussen)·(1 − e^(−linearDrop/(TInnen − TAussen))), where
// linearDrop is the drop the starting heat flow alone would cause. 0 for equal temperatures.
double exponentialDrop(double TInnen, double TAussen, double linearDrop);

// Temperature drop of a medium flowing through a pipe of length Laenge (m) at Massenstrom
// (kg/h); Waermekap in kJ/(kg·K). The solve's results stay in the var parameters.
void Axial_R(double dRohr, std::int32_t Schichtanzahl, const LayerArray &Schicht,
             const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
             double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung,
             const Stuetzkonstruktion &Stuetze, std::int32_t Aufhaengung, double Praxisfaktor,
             std::int32_t Medium, double vWind, double Laenge, double Massenstrom, double Dichte,
             double vMedium, double Waermekap, double MediumWaermeleit, double &AlphaAussen,
             double &AlphaInnen, TempArray &Temp, double &Waermestrom, double &Waermeverlust,
             ConductivityArray &waermeleit, double &AxialDeltaTemp, std::uint8_t Intern,
             std::int32_t &retcode, RetCommentArray &RetComment, std::int32_t &warncount,
             WarningArray &warning, RadialContext &context);

// The same for a duct of length LaengeW; the duct's dimensions come from the context, so
// the first parameter is not used.
void Axial_K(double dRohr, std::int32_t Schichtanzahl, const LayerArray &Schicht,
             const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
             double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung,
             const Stuetzkonstruktion &Stuetze, std::int32_t Aufhaengung, double Praxisfaktor,
             std::int32_t Medium, double vWind, double LaengeW, double Massenstrom, double Dichte,
             double vMedium, double Waermekap, double MediumWaermeleit, double &AlphaAussen,
             double &AlphaInnen, TempArray &Temp, double &Waermestrom, double &Waermeverlust,
             ConductivityArray &waermeleit, double &AxialDeltaTemp, std::uint8_t Intern,
             std::int32_t &retcode, RetCommentArray &RetComment, std::int32_t &warncount,
             WarningArray &warning, RadialContext &context);

// Cooling of a medium standing in a pipe over Zeit minutes: the medium's mass per metre
// comes from the bore dRohr and its density. A medium without mass or heat capacity is
// error 29.
void ZeitlicherTemperaturAbfall_R(
    double dRohr, std::int32_t Schichtanzahl, const LayerArray &Schicht,
    const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
    double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung,
    const Stuetzkonstruktion &Stuetze, std::int32_t Aufhaengung, double Praxisfaktor,
    std::int32_t Medium, double vWind, double Waermekap, double Zeit, double Dichte, double vMedium,
    double MediumWaermeleit, double Laenge, std::uint8_t intern, double &AlphaAussen,
    double &AlphaInnen, TempArray &Temp, double &Waermestrom, double &Waermeverlust,
    ConductivityArray &waermeleit, double &zeitlDeltatemp, std::int32_t &retcode,
    RetCommentArray &RetComment, std::int32_t &warncount, WarningArray &warning,
    RadialContext &context);

// Cooling of Masse kg of medium over Zeit minutes in a vessel-like wall component (heat
// flow per m² times Flaeche), a duct (per metre times the context's LaengeW) or a sphere
// (the whole sphere). The medium data beyond the list come from the context. A medium
// without mass or heat capacity is error 29.
void ZeitlicherTemperaturabfall_W(
    double CharaktLaenge, std::int32_t Schichtanzahl, const LayerArray &Schicht,
    const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
    double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung, std::int32_t Aufhaengung,
    double Praxisfaktor, std::int32_t Medium, double vWind, double Flaeche, double Masse,
    double Waermekap, double Zeit, double AlphaInnen, double &AlphaAussen, TempArray &Temp,
    double &Waermestrom, double &Waermeverlust, ConductivityArray &waermeleit,
    double &zeitlDeltatemp, std::int32_t &retcode, RetCommentArray &RetComment,
    std::int32_t &warncount, WarningArray &warning, RadialContext &context);
void ZeitlicherTemperaturabfall_K(
    double CharaktLaenge, std::int32_t Schichtanzahl, const LayerArray &Schicht,
    const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
    double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung, std::int32_t Aufhaengung,
    double Praxisfaktor, std::int32_t Medium, double vWind, double Flaeche, double Masse,
    double Waermekap, double Zeit, double AlphaInnen, double &AlphaAussen, TempArray &Temp,
    double &Waermestrom, double &Waermeverlust, ConductivityArray &waermeleit,
    double &zeitlDeltatemp, std::int32_t &retcode, RetCommentArray &RetComment,
    std::int32_t &warncount, WarningArray &warning, RadialContext &context);
void ZeitlicherTemperaturabfall_S(
    double CharaktLaenge, std::int32_t Schichtanzahl, const LayerArray &Schicht,
    const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
    double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung, std::int32_t Aufhaengung,
    double Praxisfaktor, std::int32_t Medium, double vWind, double Flaeche, double Masse,
    double Waermekap, double Zeit, double AlphaInnen, double &AlphaAussen, TempArray &Temp,
    double &Waermestrom, double &Waermeverlust, ConductivityArray &waermeleit,
    double &zeitlDeltatemp, std::int32_t &retcode, RetCommentArray &RetComment,
    std::int32_t &warncount, WarningArray &warning, RadialContext &context);

} // namespace quilora
