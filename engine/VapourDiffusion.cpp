#include "VapourDiffusion.h"

#include "FaceDimensions.h"
#include "VapourPressure.h"
#include "WarningList.h"

#include <cmath>

namespace quilora {

namespace {

// AGI Q112 counts a year of 8760 hours over the fourfold ratio of its cylinder form.
constexpr double agiFactor = 4 * 8760 / diffusionResistanceOfAir;

double partialPressure(double t, double relFeuchte)
{
    return Dampfdruck(t) * relFeuchte / 100;
}

// Equivalent air thickness of a facing; a layer without one has none.
double facingThickness(const Daemmstoff &layer)
{
    return layer.sdWert > 0 ? layer.sdWert : 0;
}

void planeFlow(std::int32_t Schichtanzahl, const LayerArray &Schicht,
               const ThicknessArray &Schichtdicke, double Temp1, double TAussen,
               double RelFeuchteInnen, double RelFeuchteAussen, double Betriebsstunden,
               double &DiffStromVDI, std::int32_t &retcode)
{
    DiffStromVDI = 0;
    if (retcode > 0)
        return;
    double resistance = 0; // equivalent air thickness, m
    for (int k = 1; k <= Schichtanzahl; ++k)
        resistance += facingThickness(Schicht[k]) + diffusionFactor(Schicht[k]) * Schichtdicke[k];
    if (resistance * Betriebsstunden == 0) {
        retcode = FehlerDiffusion;
        return;
    }
    const double dp =
        partialPressure(Temp1, RelFeuchteInnen) - partialPressure(TAussen, RelFeuchteAussen);
    DiffStromVDI = dp * Betriebsstunden / (diffusionResistanceOfAir * resistance);
}

} // namespace

double diffusionFactor(const Daemmstoff &layer)
{
    if (layer.koeff9 == 0)
        return 1.0;
    if (layer.koeff9 == -1)
        return 0.0;
    return layer.koeff9;
}

void Diffusionsstrom_R(double dRohr, std::int32_t Schichtanzahl, const LayerArray &Schicht,
                       const ThicknessArray &Schichtdicke, double Temp1, double TAussen,
                       double RelFeuchteInnen, double RelFeuchteAussen, double Betriebsstunden,
                       double &DiffStromVDI, double &DiffStromAGI, std::int32_t &retcode,
                       RetCommentArray RetComment, std::int32_t warncount, WarningArray warning)
{
    DiffStromVDI = 0;
    DiffStromAGI = 0;
    if (retcode > 0)
        return;
    static const ExistDickeArray noLimits{};
    DiameterArray D{};
    DiameterArray effDicke{};
    double total = 0;
    std::int32_t fit = 0;
    Dicken_R(dRohr, Schicht, Schichtanzahl, Schichtdicke, total, D, effDicke, retcode, RetComment,
             warncount, warning, noLimits, fit);
    if (retcode > 0)
        return;

    // The cylinder form: a layer counts by the log of its diameter ratio, a facing at
    // diameter D by 2·sd/D, both per 2π of the circumference.
    double resistance = 0;
    for (int k = 1; k <= Schichtanzahl; ++k) {
        if (Schicht[k].sdWert > 0)
            resistance += 2 * Schicht[k].sdWert / D[k];
        resistance += diffusionFactor(Schicht[k]) * std::log(D[k] / D[k - 1]);
    }
    const double pInnen = partialPressure(Temp1, RelFeuchteInnen);
    const double pAussen = partialPressure(TAussen, RelFeuchteAussen);
    const double ratio = D[0] / D[Schichtanzahl];
    // A facing on a build-up without thickness has a resistance but no AGI form.
    const double agiForm = (1 - ratio * ratio) * resistance * D[Schichtanzahl];
    if (resistance == 0 || agiForm == 0) {
        retcode = FehlerDiffusion;
        return;
    }
    DiffStromVDI =
        2 * pi * (pInnen - pAussen) * Betriebsstunden / (diffusionResistanceOfAir * resistance);
    DiffStromAGI = agiFactor * (pAussen - pInnen) / agiForm;
}

void Diffusionsstrom_W(std::int32_t Schichtanzahl, const LayerArray &Schicht,
                       const ThicknessArray &Schichtdicke, double Temp1, double TAussen,
                       double RelFeuchteInnen, double RelFeuchteAussen, double Betriebsstunden,
                       double &DiffStromVDI, std::int32_t &retcode, RetCommentArray, std::int32_t,
                       WarningArray)
{
    planeFlow(Schichtanzahl, Schicht, Schichtdicke, Temp1, TAussen, RelFeuchteInnen,
              RelFeuchteAussen, Betriebsstunden, DiffStromVDI, retcode);
}

void Diffusionsstrom_K(std::int32_t Schichtanzahl, const LayerArray &Schicht,
                       const ThicknessArray &Schichtdicke, double Temp1, double TAussen,
                       double RelFeuchteInnen, double RelFeuchteAussen, double Betriebsstunden,
                       double &DiffStromVDI, std::int32_t &retcode, RetCommentArray, std::int32_t,
                       WarningArray)
{
    planeFlow(Schichtanzahl, Schicht, Schichtdicke, Temp1, TAussen, RelFeuchteInnen,
              RelFeuchteAussen, Betriebsstunden, DiffStromVDI, retcode);
}

void Diffusionsstrom_S(std::int32_t Schichtanzahl, const LayerArray &Schicht,
                       const ThicknessArray &Schichtdicke, double Temp1, double TAussen,
                       double RelFeuchteInnen, double RelFeuchteAussen, double Betriebsstunden,
                       double &DiffStromVDI, std::int32_t &retcode, RetCommentArray, std::int32_t,
                       WarningArray)
{
    planeFlow(Schichtanzahl, Schicht, Schichtdicke, Temp1, TAussen, RelFeuchteInnen,
              RelFeuchteAussen, Betriebsstunden, DiffStromVDI, retcode);
}

} // namespace quilora
