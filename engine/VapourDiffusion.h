#pragma once

#include "CalcStatus.h"
#include "LayerArrays.h"

namespace quilora {

// Water-vapour diffusion resistance of still air, m·h·Pa/kg: the flow through a layer of
// equivalent air thickness sd (m) under the pressure difference Δp (Pa) is
// Δp / (diffusionResistanceOfAir · sd) kg/(m²·h).
inline constexpr double diffusionResistanceOfAir = 1.5e6;

// The diffusion resistance factor μ a layer's koeff9 stands for: 0 (not given) is 1,
// −1 (no resistance) is 0.
double diffusionFactor(const Daemmstoff &layer);

// Diffusion flow through a pipe's build-up, per metre of pipe, by the VDI method over
// Betriebsstunden hours (kg/m) and by AGI Q112 (outside minus inside). The detail and the
// warning list are the caller's copies: only retcode reaches the caller. A run that already
// failed (retcode > 0) keeps its error and gets no flows.
void Diffusionsstrom_R(double dRohr, std::int32_t Schichtanzahl, const LayerArray &Schicht,
                       const ThicknessArray &Schichtdicke, double Temp1, double TAussen,
                       double RelFeuchteInnen, double RelFeuchteAussen, double Betriebsstunden,
                       double &DiffStromVDI, double &DiffStromAGI, std::int32_t &retcode,
                       RetCommentArray RetComment, std::int32_t warncount, WarningArray warning);

// Diffusion flow through a plane build-up by the VDI method, kg/m² over Betriebsstunden
// hours; the same for wall, duct and sphere.
void Diffusionsstrom_W(std::int32_t Schichtanzahl, const LayerArray &Schicht,
                       const ThicknessArray &Schichtdicke, double Temp1, double TAussen,
                       double RelFeuchteInnen, double RelFeuchteAussen, double Betriebsstunden,
                       double &DiffStromVDI, std::int32_t &retcode, RetCommentArray RetComment,
                       std::int32_t warncount, WarningArray warning);
void Diffusionsstrom_K(std::int32_t Schichtanzahl, const LayerArray &Schicht,
                       const ThicknessArray &Schichtdicke, double Temp1, double TAussen,
                       double RelFeuchteInnen, double RelFeuchteAussen, double Betriebsstunden,
                       double &DiffStromVDI, std::int32_t &retcode, RetCommentArray RetComment,
                       std::int32_t warncount, WarningArray warning);
void Diffusionsstrom_S(std::int32_t Schichtanzahl, const LayerArray &Schicht,
                       const ThicknessArray &Schichtdicke, double Temp1, double TAussen,
                       double RelFeuchteInnen, double RelFeuchteAussen, double Betriebsstunden,
                       double &DiffStromVDI, std::int32_t &retcode, RetCommentArray RetComment,
                       std::int32_t warncount, WarningArray warning);

} // namespace quilora
