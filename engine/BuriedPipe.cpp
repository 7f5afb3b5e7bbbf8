#include "BuriedPipe.h"

#include "Conductivity.h"
#include "FaceDimensions.h"
#include "LimitTemperatures.h"
#include "NumberText.h"
#include "SurfaceCoefficients.h"
#include "WarningList.h"

#include <cmath>

namespace quilora {

namespace {

constexpr double faceTolerance = 0.05; // K, summed over all faces of a pass
constexpr int passLimit = 500;
constexpr int nonConvergenceMessage = 17;
constexpr double sandBedDiameterFactor = 1.073;

bool checkLayers(double dRohr, std::int32_t n, const LayerArray &Schicht,
                 const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke,
                 DiameterArray &D, CalcStatus status, RadialContext &context)
{
    if (!thicknessesGiven(n, Schichtdicke, status))
        return false;
    for (int k = 1; k <= n; ++k) {
        const double largest = ExistDicke[k][0].d;
        if (largest > 0 && largest + 1e-6 < Schichtdicke[k] && addWarning(status, WarnMaxDicke, k))
            return false;
    }
    DiameterArray effDicke{};
    double total = 0;
    Dicken_R(dRohr, Schicht, n, Schichtdicke, total, D, effDicke, status.retcode, status.RetComment,
             status.warncount, status.warning, ExistDicke, context.Ergebnis);
    return !status.failed();
}

} // namespace

bool soilResistance(double D, double tiefe, double leitferde, double &resistance, CalcStatus status)
{
    // An axis at half the diameter leaves the cylinder uncovered: no soil resistance at all.
    if (!(leitferde > 0) || !(D > 0) || !(2 * tiefe > D)) {
        status.fail(FehlerLaenge, 0);
        return false;
    }
    resistance = std::acosh(2 * tiefe / D) / (2 * leitferde);
    return true;
}

void Radial_R_Erdreich(double dRohr, std::int32_t Schichtanzahl, const LayerArray &Schicht,
                       const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke,
                       double TInnen, double /*TAussen*/, const Ummantelung & /*Mantel*/,
                       std::int32_t /*Verlegung*/, const Stuetzkonstruktion & /*Stuetze*/,
                       std::int32_t /*Aufhaengung*/, double /*Praxisfaktor*/, std::int32_t Medium,
                       double /*vWind*/, double Dichte, double vMedium, double Waermekap,
                       double MediumWaermeleit, double /*Laenge*/, double &AlphaAussen,
                       double &AlphaInnen, TempArray &Temp, double &Waermestrom,
                       double &Waermeverlust, ConductivityArray &waermeleit, std::int32_t &retcode,
                       RetCommentArray &RetComment, std::int32_t &warncount, WarningArray &warning,
                       double temperde, double leitferde, double tiefe, double Sandflaeche,
                       RadialContext &context)
{
    CalcStatus status{retcode, RetComment, warncount, warning};
    const int n = Schichtanzahl;
    status.clear();
    Temp[0] = TInnen;

    DiameterArray D{};
    if (!checkLayers(dRohr, n, Schicht, Schichtdicke, ExistDicke, D, status, context))
        return;
    // The soil begins at the sand bed when there is one, else at the insulation's surface.
    // A square sand bed narrower than the insulated pipe cannot hold it.
    if (Sandflaeche > 0 && Sandflaeche < D[n]) {
        status.fail(FehlerSandbett, 0);
        return;
    }
    const double soilBoundary = Sandflaeche > 0 ? sandBedDiameterFactor * Sandflaeche : D[n];
    double soil = 0;
    if (!soilResistance(soilBoundary, tiefe, leitferde, soil, status))
        return;

    // The ground drives the flow: a medium at the ground temperature loses nothing. The
    // soil's resistance depends on the geometry alone and is shown all the same.
    if (TInnen == temperde) {
        for (int k = 1; k <= n + 1; ++k)
            Temp[k] = TInnen;
        Waermestrom = 0;
        Waermeverlust = 0;
        AlphaAussen = soil / pi;
        return;
    }

    if (Medium == 2)
        AlphaInnen = innerCoefficient(dRohr, vMedium, Dichte, Waermekap, MediumWaermeleit);
    const double innerTerm =
        (Medium == 2 || Medium == 3) && AlphaInnen * D[0] > 0 ? 1 / (AlphaInnen * D[0]) : 0;

    const double deltaT = TInnen - temperde;
    const double surfaceGuess = temperde + deltaT / 9;
    Temp[1] = innerTerm > 0 ? TInnen - deltaT / 9 : TInnen;
    const double total = (D[n] - D[0]) / 2;
    for (int k = 1; k <= n; ++k)
        Temp[k + 1] = Temp[k] - (Temp[1] - surfaceGuess) * Schichtdicke[k] / total;

    IndexedArray<double, 1, 13> layerTerms{};
    int passes = 0;
    double change;
    do {
        double sum = innerTerm + soil;
        for (int k = 1; k <= n; ++k) {
            conductivity(Geometry::Rohr, Schicht, k, Temp[k], Temp[k + 1], waermeleit[k], status,
                         context.DatensatzSchicht);
            if (status.failed())
                return;
            layerTerms[k] = std::log(D[k] / D[k - 1]) / (2 * waermeleit[k]);
            sum += layerTerms[k];
        }
        context.Waermestromiteration = Waermestrom;
        Waermestrom = deltaT * pi / sum;
        // Bridges given as heat-loss coefficients have no place in the ground.
        Waermeverlust = Waermestrom * (1 + context.ZSumme + context.ZSternSumme);

        const double drop = Waermestrom / pi;
        double face = Temp[0] - drop * innerTerm;
        change = std::fabs(Temp[1] - face);
        Temp[1] = face;
        for (int k = 1; k <= n; ++k) {
            face = Temp[k] - drop * layerTerms[k];
            change += std::fabs(Temp[k + 1] - face);
            Temp[k + 1] = face;
        }
        ++passes;
    } while (change >= faceTolerance && passes <= passLimit);

    if (passes > passLimit) {
        status.fail(FehlerKonvergenz, 0);
        context.notifier.showMessage(context.texts.text(nonConvergenceMessage) +
                                     fixed(context.Waermestromiteration, 3, 2) + " W/m zu " +
                                     fixed(Waermestrom, 3, 2) + " W/m");
        return;
    }
    AlphaAussen = soil / pi;
    limitTemperatures(Schicht, n, Temp, status);
}

} // namespace quilora
