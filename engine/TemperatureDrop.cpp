#include "TemperatureDrop.h"

#include "Radial.h"
#include "WarningList.h"

#include <cmath>

namespace quilora {

namespace {

// W over kJ: a heat flow in W for Zeit minutes gives W·60·Zeit J = W·Zeit·3.6/60 kJ; a
// flow in W against a mass flow in kg/h gives W·3.6 kJ/kg.
constexpr double kilojoulesPerWattHour = 3.6;
constexpr double minutesPerHour = 60;

// The heat the medium can store per kelvin must be positive for a drop to exist.
bool heatCapacityGiven(double mass, double Waermekap, CalcStatus &status)
{
    if (mass * Waermekap > 0)
        return true;
    status.fail(FehlerLaenge, 0);
    return false;
}

// Drop of a standing medium of `mass` kg giving off `heatFlow` W for Zeit minutes.
double coolingDrop(double TInnen, double TAussen, double heatFlow, double Zeit, double mass,
                   double Waermekap)
{
    const double linear =
        heatFlow * Zeit * kilojoulesPerWattHour / (minutesPerHour * mass * Waermekap);
    return exponentialDrop(TInnen, TAussen, linear);
}

// Drop of a medium flowing at Massenstrom kg/h along a length that gives off `heatFlow` W.
double flowDrop(double TInnen, double TAussen, double heatFlow, double Massenstrom,
                double Waermekap)
{
    const double capacityFlow = Massenstrom * Waermekap;
    if (capacityFlow == 0)
        return 0;
    return exponentialDrop(TInnen, TAussen, heatFlow * kilojoulesPerWattHour / capacityFlow);
}

// The drop of a standing medium of `mass` kg over Zeit minutes: `solve` computes the
// heat flow with thermal bridges into `Waermeverlust`, per unit of the component, and
// `extent` makes it the whole component's. A failed solve gives no drop.
template <class Solve>
void standingMediumDrop(double TInnen, double TAussen, double mass, double Waermekap, double Zeit,
                        double extent, const double &Waermeverlust, double &zeitlDeltatemp,
                        CalcStatus status, const Solve &solve)
{
    status.clear();
    zeitlDeltatemp = 0;
    if (!heatCapacityGiven(mass, Waermekap, status))
        return;
    solve();
    if (status.failed())
        return;
    zeitlDeltatemp = coolingDrop(TInnen, TAussen, Waermeverlust * extent, Zeit, mass, Waermekap);
}

} // namespace

double exponentialDrop(double TInnen, double TAussen, double linearDrop)
{
    if (TInnen == TAussen)
        return 0;
    return (TInnen - TAussen) * (1 - std::exp(linearDrop / (TAussen - TInnen)));
}

void Axial_R(double dRohr, std::int32_t Schichtanzahl, const LayerArray &Schicht,
             const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
             double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung,
             const Stuetzkonstruktion &Stuetze, std::int32_t Aufhaengung, double Praxisfaktor,
             std::int32_t Medium, double vWind, double Laenge, double Massenstrom, double Dichte,
             double vMedium, double Waermekap, double MediumWaermeleit, double &AlphaAussen,
             double &AlphaInnen, TempArray &Temp, double &Waermestrom, double &Waermeverlust,
             ConductivityArray &waermeleit, double &AxialDeltaTemp, std::uint8_t /*Intern*/,
             std::int32_t &retcode, RetCommentArray &RetComment, std::int32_t &warncount,
             WarningArray &warning, RadialContext &context)
{
    AxialDeltaTemp = 0;
    Radial_R(dRohr, Schichtanzahl, Schicht, Schichtdicke, ExistDicke, TInnen, TAussen, Mantel,
             Verlegung, Stuetze, Aufhaengung, Praxisfaktor, Medium, vWind, Dichte, vMedium,
             Waermekap, MediumWaermeleit, Laenge, AlphaAussen, AlphaInnen, context.RSummeOWU,
             context.Rsi, context.Rse, Temp, Waermestrom, Waermeverlust, waermeleit, retcode,
             RetComment, warncount, warning, context);
    if (retcode > 0)
        return;
    AxialDeltaTemp = flowDrop(TInnen, TAussen, Waermeverlust * Laenge, Massenstrom, Waermekap);
}

void Axial_K(double /*dRohr*/, std::int32_t Schichtanzahl, const LayerArray &Schicht,
             const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
             double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung,
             const Stuetzkonstruktion & /*Stuetze*/, std::int32_t Aufhaengung, double Praxisfaktor,
             std::int32_t Medium, double vWind, double LaengeW, double Massenstrom, double Dichte,
             double vMedium, double Waermekap, double MediumWaermeleit, double &AlphaAussen,
             double &AlphaInnen, TempArray &Temp, double &Waermestrom, double &Waermeverlust,
             ConductivityArray &waermeleit, double &AxialDeltaTemp, std::uint8_t Intern,
             std::int32_t &retcode, RetCommentArray &RetComment, std::int32_t &warncount,
             WarningArray &warning, RadialContext &context)
{
    AxialDeltaTemp = 0;
    Radial_K(context.CharaktLaenge, Schichtanzahl, Schicht, Schichtdicke, ExistDicke, TInnen,
             TAussen, Mantel, Verlegung, Aufhaengung, Praxisfaktor, Medium, vWind, AlphaInnen,
             context.RSummeOWU, AlphaAussen, 0, Dichte, vMedium, context.HydraulDurchmesser,
             Waermekap, MediumWaermeleit, Temp, context.KanalPE, context.KanalPi, Waermestrom,
             Waermeverlust, waermeleit, Intern, retcode, RetComment, warncount, warning, context);
    if (retcode > 0)
        return;
    AxialDeltaTemp = flowDrop(TInnen, TAussen, Waermeverlust * LaengeW, Massenstrom, Waermekap);
}

void ZeitlicherTemperaturAbfall_R(
    double dRohr, std::int32_t Schichtanzahl, const LayerArray &Schicht,
    const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
    double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung,
    const Stuetzkonstruktion &Stuetze, std::int32_t Aufhaengung, double Praxisfaktor,
    std::int32_t Medium, double vWind, double Waermekap, double Zeit, double Dichte, double vMedium,
    double MediumWaermeleit, double Laenge, std::uint8_t /*intern*/, double &AlphaAussen,
    double &AlphaInnen, TempArray &Temp, double &Waermestrom, double &Waermeverlust,
    ConductivityArray &waermeleit, double &zeitlDeltatemp, std::int32_t &retcode,
    RetCommentArray &RetComment, std::int32_t &warncount, WarningArray &warning,
    RadialContext &context)
{
    const double massPerMetre = pi * Dichte * (dRohr / 2) * (dRohr / 2);
    // The mass and the heat flow are both per metre of pipe.
    standingMediumDrop(TInnen, TAussen, massPerMetre, Waermekap, Zeit, 1.0, Waermeverlust,
                       zeitlDeltatemp, {retcode, RetComment, warncount, warning}, [&] {
                           Radial_R(dRohr, Schichtanzahl, Schicht, Schichtdicke, ExistDicke, TInnen,
                                    TAussen, Mantel, Verlegung, Stuetze, Aufhaengung, Praxisfaktor,
                                    Medium, vWind, Dichte, vMedium, Waermekap, MediumWaermeleit,
                                    Laenge, AlphaAussen, AlphaInnen, context.RSummeOWU, context.Rsi,
                                    context.Rse, Temp, Waermestrom, Waermeverlust, waermeleit,
                                    retcode, RetComment, warncount, warning, context);
                       });
}

void ZeitlicherTemperaturabfall_W(
    double CharaktLaenge, std::int32_t Schichtanzahl, const LayerArray &Schicht,
    const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
    double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung, std::int32_t Aufhaengung,
    double Praxisfaktor, std::int32_t Medium, double vWind, double Flaeche, double Masse,
    double Waermekap, double Zeit, double AlphaInnen, double &AlphaAussen, TempArray &Temp,
    double &Waermestrom, double &Waermeverlust, ConductivityArray &waermeleit,
    double &zeitlDeltatemp, std::int32_t &retcode, RetCommentArray &RetComment,
    std::int32_t &warncount, WarningArray &warning, RadialContext &context)
{
    // The heat flow is per m²: the component gives off that times its area.
    standingMediumDrop(TInnen, TAussen, Masse, Waermekap, Zeit, Flaeche, Waermeverlust,
                       zeitlDeltatemp, {retcode, RetComment, warncount, warning}, [&] {
                           Radial_W(CharaktLaenge, Schichtanzahl, Schicht, Schichtdicke, ExistDicke,
                                    TInnen, TAussen, Mantel, Verlegung, Aufhaengung, Praxisfaktor,
                                    Medium, vWind, AlphaInnen, context.RSummeOWU, AlphaAussen,
                                    Flaeche, context.Dichte, context.vMedium,
                                    context.HydraulDurchmesser, Waermekap, context.MediumWaermeleit,
                                    Temp, Waermestrom, Waermeverlust, waermeleit, context.intern,
                                    retcode, RetComment, warncount, warning, context);
                       });
}

void ZeitlicherTemperaturabfall_K(
    double CharaktLaenge, std::int32_t Schichtanzahl, const LayerArray &Schicht,
    const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
    double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung, std::int32_t Aufhaengung,
    double Praxisfaktor, std::int32_t Medium, double vWind, double Flaeche, double Masse,
    double Waermekap, double Zeit, double AlphaInnen, double &AlphaAussen, TempArray &Temp,
    double &Waermestrom, double &Waermeverlust, ConductivityArray &waermeleit,
    double &zeitlDeltatemp, std::int32_t &retcode, RetCommentArray &RetComment,
    std::int32_t &warncount, WarningArray &warning, RadialContext &context)
{
    // The heat flow is per metre: the duct gives off that times its length.
    standingMediumDrop(TInnen, TAussen, Masse, Waermekap, Zeit, context.LaengeW, Waermeverlust,
                       zeitlDeltatemp, {retcode, RetComment, warncount, warning}, [&] {
                           Radial_K(CharaktLaenge, Schichtanzahl, Schicht, Schichtdicke, ExistDicke,
                                    TInnen, TAussen, Mantel, Verlegung, Aufhaengung, Praxisfaktor,
                                    Medium, vWind, AlphaInnen, context.RSummeOWU, AlphaAussen,
                                    Flaeche, context.Dichte, context.vMedium,
                                    context.HydraulDurchmesser, Waermekap, context.MediumWaermeleit,
                                    Temp, context.KanalPE, context.KanalPi, Waermestrom,
                                    Waermeverlust, waermeleit, context.intern, retcode, RetComment,
                                    warncount, warning, context);
                       });
}

void ZeitlicherTemperaturabfall_S(
    double CharaktLaenge, std::int32_t Schichtanzahl, const LayerArray &Schicht,
    const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
    double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung, std::int32_t Aufhaengung,
    double Praxisfaktor, std::int32_t Medium, double vWind, double Flaeche, double Masse,
    double Waermekap, double Zeit, double AlphaInnen, double &AlphaAussen, TempArray &Temp,
    double &Waermestrom, double &Waermeverlust, ConductivityArray &waermeleit,
    double &zeitlDeltatemp, std::int32_t &retcode, RetCommentArray &RetComment,
    std::int32_t &warncount, WarningArray &warning, RadialContext &context)
{
    // The sphere's heat flow is already that of the whole sphere.
    standingMediumDrop(
        TInnen, TAussen, Masse, Waermekap, Zeit, 1.0, Waermeverlust, zeitlDeltatemp,
        {retcode, RetComment, warncount, warning}, [&] {
            Radial_S(CharaktLaenge, Schichtanzahl, Schicht, Schichtdicke, ExistDicke, TInnen,
                     TAussen, Mantel, Verlegung, Aufhaengung, Praxisfaktor, Medium, vWind,
                     AlphaInnen, context.RSummeOWU, context.Rsi, context.Rse, AlphaAussen, Flaeche,
                     context.Dichte, context.vMedium, context.HydraulDurchmesser, Waermekap,
                     context.MediumWaermeleit, Temp, Waermestrom, Waermeverlust, waermeleit,
                     context.intern, retcode, RetComment, warncount, warning, context);
        });
}

} // namespace quilora
