#pragma once

#include "CalcStatus.h"
#include "Geometry.h"
#include "LayerArrays.h"

namespace quilora {

// Inner surface coefficient of a flowing medium, from the Peclet number over the
// diameter d; 0 when d or the medium's conductivity is not positive. No status.
double innerCoefficient(double d, double vMedium, double Dichte, double Waermekap,
                        double MediumWaermeleit);

void ErmittlungAlphaInnen_R(double dRohr, double vMedium, double Dichte, double Waermekap,
                            double MediumWaermeleit, double &AlphaInnen, std::int32_t &retcode,
                            RetCommentArray &RetComment, std::int32_t &warncount,
                            WarningArray &warning);
void ErmittlungAlphaInnen_W(double Hydrauldurchmesser, double vMedium, double Dichte,
                            double Waermekap, double MediumWaermeleit, double &AlphaInnen,
                            std::int32_t &retcode, RetCommentArray &RetComment,
                            std::int32_t &warncount, WarningArray &warning);
void ErmittlungAlphaInnen_K(double Hydrauldurchmesser, double vMedium, double Dichte,
                            double Waermekap, double MediumWaermeleit, double &AlphaInnen,
                            std::int32_t &retcode, RetCommentArray &RetComment,
                            std::int32_t &warncount, WarningArray &warning);
void ErmittlungAlphaInnen_S(double Hydrauldurchmesser, double vMedium, double Dichte,
                            double Waermekap, double MediumWaermeleit, double &AlphaInnen,
                            std::int32_t &retcode, RetCommentArray &RetComment,
                            std::int32_t &warncount, WarningArray &warning);

// The outer surface as the outer coefficient sees it: the pipe by its outer diameter, the
// wall and the sphere by their characteristic length, the duct by both its outer
// equivalent diameter and its characteristic length.
struct OuterSurface {
    Geometry geometry;
    double durchmesser = 0;   // pipe: outer diameter; duct: outer equivalent diameter
    double charaktLaenge = 0; // wall, duct, sphere
};

// Whether the laying code computes the outer coefficient rather than keep the one given.
bool outerCoefficientComputed(Geometry geometry, std::int32_t Verlegung);

// Outer surface coefficient by laying code: approximations, natural or wind convection
// plus radiation, or the given coefficient left as it is. A characteristic dimension not
// above 0 or a negative wind speed is error 29.
void outerCoefficient(const OuterSurface &surface, const Ummantelung &Mantel, double tOberfl,
                      double TAussen, std::int32_t Verlegung, double vWind, double &AlphaAussen,
                      CalcStatus status);

// The laying code of a given outer coefficient.
inline constexpr std::int32_t verlegungVorgabeRohr = 7;
inline constexpr std::int32_t verlegungVorgabe = 8;

void ErmittlungAlphaAussen_R(const Ummantelung &Mantel, double tOberfl, double TAussen,
                             std::int32_t Verlegung, double dicke, double vWind, double Laenge,
                             double &AlphaAussen, std::int32_t &retcode,
                             RetCommentArray &RetComment, std::int32_t &warncount,
                             WarningArray &warning);
void ErmittlungAlphaAussen_W(double CharaktLaenge, std::int32_t Medium, const Ummantelung &Mantel,
                             double tOberfl, double TAussen, std::int32_t Verlegung, double vWind,
                             double &AlphaAussen, double Flaeche, std::int32_t &retcode,
                             RetCommentArray &RetComment, std::int32_t &warncount,
                             WarningArray &warning);
void ErmittlungAlphaAussen_S(double CharaktLaenge, std::int32_t Medium, const Ummantelung &Mantel,
                             double tOberfl, double TAussen, std::int32_t Verlegung, double vWind,
                             double &AlphaAussen, double Flaeche, std::int32_t &retcode,
                             RetCommentArray &RetComment, std::int32_t &warncount,
                             WarningArray &warning);
// The duct derives its outer equivalent diameter from the layer stack it is given (the
// stack under evaluation) and leaves the diameters in dicke and Daemmdicke.
void ErmittlungAlphaAussen_K(double Hydrauldurchmesser, double CharaktLaenge, std::int32_t Medium,
                             const Ummantelung &Mantel, double tOberfl, double TAussen,
                             std::int32_t Verlegung, double vWind, double &AlphaAussen,
                             double Flaeche, std::int32_t &retcode, RetCommentArray &RetComment,
                             std::int32_t &warncount, WarningArray &warning,
                             std::int32_t Schichtanzahl, const LayerArray &Schicht,
                             const ThicknessArray &Schichtdicke, DiameterArray &dicke,
                             double &Daemmdicke);

} // namespace quilora
