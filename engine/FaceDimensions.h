#pragma once

#include "CalcStatus.h"
#include "LayerArrays.h"

namespace quilora {

// Pipe diameters: dicke[k] is the outer diameter of layer k over the pipe dRohr. effDicke
// follows preformed sections on their own inner diameter; a section more than 10 % wider
// than its base is warning 7, one too narrow error 24. The status is not cleared first.
// The fit check reads ExistDicke and leaves its verdict in Ergebnis.
void Dicken_R(double dRohr, const LayerArray &Schicht, std::int32_t Schichtanzahl,
              const ThicknessArray &Schichtdicke, double &Daemmdicke, DiameterArray &dicke,
              DiameterArray &effDicke, std::int32_t &retcode, RetCommentArray &RetComment,
              std::int32_t &warncount, WarningArray &warning, const ExistDickeArray &ExistDicke,
              std::int32_t &Ergebnis);

// Fit check of preformed pipe sections: Ergebnis is the number of the first section whose
// inner diameter is smaller than what lies beneath it, 0 when all fit.
void Innendurchmesser_R(const LayerArray &Schicht, double dRohr, std::int32_t Schichtanzahl,
                        const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke,
                        std::int32_t &Ergebnis, std::int32_t &retcode, RetCommentArray &RetComment,
                        std::int32_t &warncount, WarningArray &warning);

// Duct equivalent diameters over the hydraulic diameter; no checks, no status change.
void Dicken_K(double Hydrauldurchmesser, const LayerArray &Schicht, std::int32_t Schichtanzahl,
              const ThicknessArray &Schichtdicke, double &Daemmdicke, DiameterArray &dicke,
              std::int32_t &retcode, RetCommentArray &RetComment, std::int32_t &warncount,
              WarningArray &warning);

// m: no length, width, height, diameter or layer thickness of a component is larger.
// Beyond it the surfaces, volumes and flows of a component are no numbers to show.
constexpr double largestDimension = 1000;

// A layer thickness that a calculation takes: above 0 and not beyond the largest.
bool calculableThickness(double s);

// The thicknesses of a build-up that a heat-flow solve takes as given: layers whose
// thicknesses are all 0 are error 12 (nothing entered); any other layer whose thickness
// is not calculable is error 11 with its number. Sets the status only on failure.
bool thicknessesGiven(std::int32_t Schichtanzahl, const ThicknessArray &Schichtdicke,
                      CalcStatus status);

// Face diameters of a build-up over an inner diameter: faces[0] = inner, faces[k] = inner
// plus twice the thicknesses of layers 1..k; returns the total thickness.
double faceDiameters(double inner, std::int32_t Schichtanzahl, const ThicknessArray &Schichtdicke,
                     DiameterArray &faces);

} // namespace quilora
