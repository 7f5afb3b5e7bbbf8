#include "SurfaceCoefficients.h"

#include "FaceDimensions.h"
#include "Powers.h"
#include "WarningList.h"

#include <cmath>

namespace quilora {

double innerCoefficient(double d, double vMedium, double Dichte, double Waermekap,
                        double MediumWaermeleit)
{
    if (!(MediumWaermeleit > 0 && d > 0))
        return 0;
    const double peclet = vMedium * d * Dichte * (Waermekap * 1000) / MediumWaermeleit;
    return 0.04 * std::pow(peclet, 0.75) / d * MediumWaermeleit;
}

void ErmittlungAlphaInnen_R(double dRohr, double vMedium, double Dichte, double Waermekap,
                            double MediumWaermeleit, double &AlphaInnen, std::int32_t &,
                            RetCommentArray &, std::int32_t &, WarningArray &)
{
    AlphaInnen = innerCoefficient(dRohr, vMedium, Dichte, Waermekap, MediumWaermeleit);
}
void ErmittlungAlphaInnen_W(double Hydrauldurchmesser, double vMedium, double Dichte,
                            double Waermekap, double MediumWaermeleit, double &AlphaInnen,
                            std::int32_t &, RetCommentArray &, std::int32_t &, WarningArray &)
{
    AlphaInnen = innerCoefficient(Hydrauldurchmesser, vMedium, Dichte, Waermekap, MediumWaermeleit);
}
void ErmittlungAlphaInnen_K(double Hydrauldurchmesser, double vMedium, double Dichte,
                            double Waermekap, double MediumWaermeleit, double &AlphaInnen,
                            std::int32_t &, RetCommentArray &, std::int32_t &, WarningArray &)
{
    AlphaInnen = innerCoefficient(Hydrauldurchmesser, vMedium, Dichte, Waermekap, MediumWaermeleit);
}
void ErmittlungAlphaInnen_S(double Hydrauldurchmesser, double vMedium, double Dichte,
                            double Waermekap, double MediumWaermeleit, double &AlphaInnen,
                            std::int32_t &, RetCommentArray &, std::int32_t &, WarningArray &)
{
    AlphaInnen = innerCoefficient(Hydrauldurchmesser, vMedium, Dichte, Waermekap, MediumWaermeleit);
}

namespace {

// Frei is natural convection in its standard form; Frei5 takes the pipe's code-5 constants
// wherever a diameter applies (the pipe, the slender duct) and the standard form elsewhere.
enum class Formula { Naeherung1, Naeherung4, Frei, Frei5, Wind, Vorgabe, Ungueltig };

// The pipe numbers its laying codes 1..7, the other families 1..8.
Formula formulaOf(Geometry geometry, std::int32_t code)
{
    if (geometry == Geometry::Rohr) {
        switch (code) {
        case 1:
            return Formula::Naeherung1;
        case 4:
            return Formula::Naeherung4;
        case 2:
            return Formula::Frei;
        case 5:
            return Formula::Frei5;
        case 3:
        case 6:
            return Formula::Wind;
        case verlegungVorgabeRohr:
            return Formula::Vorgabe;
        default:
            return Formula::Ungueltig;
        }
    }
    switch (code) {
    case 1:
        return Formula::Naeherung1;
    case 4:
        return Formula::Naeherung4;
    case 2:
        return Formula::Frei;
    case 5:
    case 6:
        return Formula::Frei5;
    case 3:
    case 7:
        return Formula::Wind;
    case verlegungVorgabe:
        return Formula::Vorgabe;
    default:
        return Formula::Ungueltig;
    }
}

// The second approximation holds for round bodies only; elsewhere the coefficient given stays.
bool secondApproximationHolds(Geometry geometry)
{
    return geometry == Geometry::Rohr || geometry == Geometry::Kanal;
}

double radiation(const Ummantelung &Mantel, double tOberfl, double TAussen, double deltaT)
{
    double f;
    if (deltaT < 200) {
        const double mean = (273.15 + (tOberfl + TAussen) / 2) / 100;
        f = 0.04 * mean * mean * mean;
    } else {
        f = std::fabs(
            (fourthPower((273.15 + tOberfl) / 100) - fourthPower((273.15 + TAussen) / 100)) /
            deltaT);
    }
    return f * Mantel.Strahlungskoeff * 5.67;
}

// Natural convection at a surface of characteristic dimension x; the small-body form
// holds while x³·ΔT < 10.
double naturalStandard(double x, double deltaT)
{
    if (x * x * x * deltaT < 10)
        return 1.32 * fourthRoot(deltaT / x);
    return 1.74 * std::cbrt(deltaT);
}
double naturalPipe5(double x, double deltaT)
{
    if (x * x * x * deltaT < 10)
        return 1.25 * fourthRoot(deltaT / x);
    return 1.21 * std::cbrt(deltaT);
}
double windPipe(double d, double v)
{
    if (d * v < 0.00855)
        return 0.0081 / d + pi * std::sqrt(v / d);
    return 8.9 * std::pow(v, 0.9) / std::pow(d, 0.1);
}
double windFlat(double l, double v)
{
    if (v * l < 8)
        return 3.96 * std::sqrt(v / l);
    return 5.76 * std::pow(v * v * v * v / l, 0.2);
}

// Which dimension a convection formula uses, and whether it is the diameter form.
struct Dimension {
    double value;
    bool diameterForm;
};

// The duct uses its outer equivalent diameter below 0.25 m (codes 5, 6 and the wind codes)
// and its characteristic length otherwise; the pipe always its diameter.
Dimension convectionDimension(const OuterSurface &surface, Formula formula)
{
    switch (surface.geometry) {
    case Geometry::Rohr:
        return {surface.durchmesser, true};
    case Geometry::Kanal:
        if (formula != Formula::Frei && surface.durchmesser < 0.25)
            return {surface.durchmesser, true};
        return {surface.charaktLaenge, false};
    case Geometry::Wand:
    case Geometry::Sphaere:
        break;
    }
    return {surface.charaktLaenge, false};
}

} // namespace

void outerCoefficient(const OuterSurface &surface, const Ummantelung &Mantel, double tOberfl,
                      double TAussen, std::int32_t Verlegung, double vWind, double &AlphaAussen,
                      CalcStatus status)
{
    status.clear();
    const double deltaT = std::fabs(tOberfl - TAussen);
    const double c = Mantel.CStrahlung;
    const Formula formula = formulaOf(surface.geometry, Verlegung);
    switch (formula) {
    case Formula::Ungueltig:
        status.fail(FehlerVerlegung, 0);
        return;
    case Formula::Vorgabe:
        return;
    case Formula::Naeherung1:
        AlphaAussen = c + 0.1 + 0.09 * deltaT;
        return;
    case Formula::Naeherung4: {
        if (!secondApproximationHolds(surface.geometry)) {
            addWarning(status, WarnNaeherung, 0);
            return;
        }
        if (surface.durchmesser < 0.25 || surface.durchmesser > 1.0) {
            if (addWarning(status, WarnNaeherung, 0))
                return;
        }
        AlphaAussen = c - 0.1 + 0.05 * deltaT;
        return;
    }
    case Formula::Frei:
    case Formula::Frei5:
    case Formula::Wind:
        break;
    }

    const Dimension dimension = convectionDimension(surface, formula);
    if (!(dimension.value > 0) || (formula == Formula::Wind && vWind < 0)) {
        status.fail(FehlerLaenge);
        return;
    }
    double convection;
    if (formula == Formula::Wind) {
        if (vWind < 1 || vWind > 30) {
            if (addWarning(status, WarnWind, 0))
                return;
        }
        convection = dimension.diameterForm ? windPipe(dimension.value, vWind)
                                            : windFlat(dimension.value, vWind);
    } else if (formula == Formula::Frei5 && dimension.diameterForm) {
        convection = naturalPipe5(dimension.value, deltaT);
    } else {
        convection = naturalStandard(dimension.value, deltaT);
    }
    AlphaAussen = convection + radiation(Mantel, tOberfl, TAussen, deltaT);
}

bool outerCoefficientComputed(Geometry geometry, std::int32_t Verlegung)
{
    switch (formulaOf(geometry, Verlegung)) {
    case Formula::Vorgabe:
    case Formula::Ungueltig:
        return false;
    case Formula::Naeherung4:
        return secondApproximationHolds(geometry);
    default:
        return true;
    }
}

void ErmittlungAlphaAussen_R(const Ummantelung &Mantel, double tOberfl, double TAussen,
                             std::int32_t Verlegung, double dicke, double vWind, double /*Laenge*/,
                             double &AlphaAussen, std::int32_t &retcode,
                             RetCommentArray &RetComment, std::int32_t &warncount,
                             WarningArray &warning)
{
    outerCoefficient({Geometry::Rohr, dicke, 0}, Mantel, tOberfl, TAussen, Verlegung, vWind,
                     AlphaAussen, {retcode, RetComment, warncount, warning});
}

void ErmittlungAlphaAussen_W(double CharaktLaenge, std::int32_t /*Medium*/,
                             const Ummantelung &Mantel, double tOberfl, double TAussen,
                             std::int32_t Verlegung, double vWind, double &AlphaAussen,
                             double /*Flaeche*/, std::int32_t &retcode, RetCommentArray &RetComment,
                             std::int32_t &warncount, WarningArray &warning)
{
    outerCoefficient({Geometry::Wand, 0, CharaktLaenge}, Mantel, tOberfl, TAussen, Verlegung, vWind,
                     AlphaAussen, {retcode, RetComment, warncount, warning});
}

void ErmittlungAlphaAussen_S(double CharaktLaenge, std::int32_t /*Medium*/,
                             const Ummantelung &Mantel, double tOberfl, double TAussen,
                             std::int32_t Verlegung, double vWind, double &AlphaAussen,
                             double /*Flaeche*/, std::int32_t &retcode, RetCommentArray &RetComment,
                             std::int32_t &warncount, WarningArray &warning)
{
    outerCoefficient({Geometry::Sphaere, 0, CharaktLaenge}, Mantel, tOberfl, TAussen, Verlegung,
                     vWind, AlphaAussen, {retcode, RetComment, warncount, warning});
}

void ErmittlungAlphaAussen_K(double Hydrauldurchmesser, double CharaktLaenge,
                             std::int32_t /*Medium*/, const Ummantelung &Mantel, double tOberfl,
                             double TAussen, std::int32_t Verlegung, double vWind,
                             double &AlphaAussen, double /*Flaeche*/, std::int32_t &retcode,
                             RetCommentArray &RetComment, std::int32_t &warncount,
                             WarningArray &warning, std::int32_t Schichtanzahl,
                             const LayerArray &Schicht, const ThicknessArray &Schichtdicke,
                             DiameterArray &dicke, double &Daemmdicke)
{
    Dicken_K(Hydrauldurchmesser, Schicht, Schichtanzahl, Schichtdicke, Daemmdicke, dicke, retcode,
             RetComment, warncount, warning);
    outerCoefficient({Geometry::Kanal, dicke[Schichtanzahl], CharaktLaenge}, Mantel, tOberfl,
                     TAussen, Verlegung, vWind, AlphaAussen,
                     {retcode, RetComment, warncount, warning});
}

} // namespace quilora
