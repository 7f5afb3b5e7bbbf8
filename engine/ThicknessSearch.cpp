#include "ThicknessSearch.h"

#include "WorkingSet.h"

#include "Conductivity.h"
#include "DewPoint.h"
#include "FaceDimensions.h"
#include "LimitTemperatures.h"
#include "WarningList.h"

#include <algorithm>
#include <cmath>

namespace quilora {

namespace {

constexpr double growthStep = 0.001; // m of layer thickness per pass
constexpr double equalLimits = 5e-5; // K: limit temperatures this close count as equal
constexpr double tolerance = 1e-6;
constexpr double largestFlatResistance = 5; // m²K/W of one wall layer in the first estimate
constexpr int passLimit = 500;
// m: no layer of a search result is thicker, unless its product is made thicker. A
// requirement beyond it is not reached.
constexpr double largestLayer = 2.0;

enum class Profile { Search, NoInsulationNeeded, Failed };

// Mode 2 steps the limits by a small amount per face, downwards for a hot medium.
void heatFlowProfile(const ThicknessSearchInput &in, TempArray &MaxTemp)
{
    const int n = in.Schichtanzahl;
    const double difference = std::fabs(in.TInnen - in.TAussen);
    // The pipe compares the difference itself, the others its nearest whole number.
    const double compared = in.geometry == Geometry::Rohr ? difference : std::nearbyint(difference);
    const double step = compared <= n ? 0.2 : 1.0;
    for (int k = 1; k <= n; ++k)
        MaxTemp[k + 1] = in.TInnen > in.TAussen ? MaxTemp[k] - step : MaxTemp[k] + step;
}

// Mode 3: every face from the outermost facing out stays at or above the ambient dew
// point; the faces inside it rise towards it.
Profile surfaceCondensationProfile(const ThicknessSearchInput &in, TempArray &MaxTemp,
                                   CalcStatus status)
{
    const int n = in.Schichtanzahl;
    double dew = 0;
    dewPoint(in.TAussen, in.RelFeuchteAussen, DewPointScan::Aufwaerts, dew, status);
    if (status.failed())
        return Profile::Failed;
    if (in.TInnen >= dew)
        return Profile::NoInsulationNeeded;
    std::int32_t facing = 0;
    AeussersteKaschierung_R(n, in.Schicht, facing);
    for (int k = 1; k <= facing - 1; ++k)
        MaxTemp[k + 1] = MaxTemp[k] + (dew - in.TInnen) / n;
    for (int j = std::max(facing, 1) + 1; j <= n + 1; ++j)
        MaxTemp[j] = dew;
    return Profile::Search;
}

// Mode 4: the medium's own dew point; the limits fall from the medium by the margin of the
// ambient air below that dew point.
Profile innerCondensationProfile(const ThicknessSearchInput &in, TempArray &MaxTemp,
                                 double &mediumDewPoint, CalcStatus status)
{
    const int n = in.Schichtanzahl;
    dewPoint(in.TInnen, in.RelFeuchteInnen, DewPointScan::Aufwaerts, mediumDewPoint, status);
    if (status.failed())
        return Profile::Failed;
    if (in.TAussen >= mediumDewPoint)
        return Profile::NoInsulationNeeded;
    for (int k = 1; k <= n; ++k)
        MaxTemp[k] = MaxTemp[k - 1] + (in.TAussen - mediumDewPoint) / n;
    MaxTemp[n + 1] = in.TAussen;
    return Profile::Search;
}

// The direction comes from the first pair of unequal limits; a later pair the other way is
// error 18 with its face number. An even profile counts as falling.
bool profileDirection(const TempArray &MaxTemp, int n, bool &rising, CalcStatus status)
{
    bool decided = false;
    rising = false;
    for (int k = 1; k <= n; ++k) {
        if (MaxTemp[k] == MaxTemp[k + 1])
            continue;
        const bool up = MaxTemp[k] < MaxTemp[k + 1];
        if (!decided) {
            rising = up;
            decided = true;
        } else if (up != rising) {
            status.fail(FehlerTemperaturverlauf, k);
            return false;
        }
    }
    return true;
}

bool fitsPipeSections(const ThicknessSearchInput &in, const ThicknessArray &s,
                      const ThicknessSearchState &state, CalcStatus status)
{
    if (in.geometry != Geometry::Rohr)
        return true;
    Innendurchmesser_R(in.Schicht, in.innerDimension, in.Schichtanzahl, s, in.ExistDicke,
                       state.Ergebnis, status.retcode, status.RetComment, status.warncount,
                       status.warning);
    if (state.Ergebnis == 0)
        return true;
    status.fail(FehlerRohrschale, state.Ergebnis);
    return false;
}

// The thickness of a layer that passes the heat flow qMax across the temperature span at
// the conductivity lambda, in the unit of the geometry's heat flow: the wall per m², the
// pipe and the duct per metre, the sphere for the whole vessel. The curved layers start at
// `inner` (diameter of pipe and sphere, perimeter of the duct). False when no thickness
// passes that little: the duct's and the sphere's flow through an ever thicker layer falls
// only to a floor (4·λ·span per metre of duct, 2π·λ·span·D for a sphere of diameter D).
bool layerForFlow(Geometry geometry, double inner, double span, double lambda, double qMax,
                  double &s)
{
    switch (geometry) {
    case Geometry::Wand:
        s = span * lambda / qMax;
        return true;
    case Geometry::Rohr:
        s = inner * (std::exp(span * 2 * pi * lambda / qMax) - 1) / 2;
        return std::isfinite(s);
    case Geometry::Kanal: {
        const double excess = qMax - 4 * span * lambda;
        s = excess > 0 ? span * lambda * inner / excess : 0;
        return excess > 0 && std::isfinite(s);
    }
    case Geometry::Sphaere: {
        const double outerInverse = 1 / inner - 2 * pi * lambda * span / qMax;
        s = outerInverse > 0 ? (1 / outerInverse - inner) / 2 : 0;
        return outerInverse > 0 && std::isfinite(s);
    }
    }
    return false;
}

// How far a layer of thickness s moves the next layer's inner dimension out.
double outerDimension(Geometry geometry, double inner, double s)
{
    return inner + (geometry == Geometry::Kanal ? 8 : 2) * s;
}

// Each layer as thick as its share of the limit profile needs at the heat flow qMax, at
// least 1 mm. A share that no thickness of the layer meets is error 25 with the layer's
// number; the wall, whose flow falls without floor, takes a share of more than 5 m²K/W
// as beyond what a layer is meant to carry.
bool firstEstimate(const ThicknessSearchInput &in, const TempArray &MaxTemp, double qMax,
                   ThicknessArray &s, const ThicknessSearchState &state, CalcStatus status)
{
    const bool flat = in.geometry == Geometry::Wand;
    double inner = in.innerDimension;
    for (int k = 1; k <= in.Schichtanzahl; ++k) {
        const double span = std::fabs(MaxTemp[k] - MaxTemp[k + 1]);
        if (flat && span / qMax > largestFlatResistance) {
            status.fail(FehlerDickensucheSchicht, k);
            return false;
        }
        s[k] = growthStep;
        if (span > equalLimits) {
            conductivity(in.geometry, in.Schicht, k, MaxTemp[k], MaxTemp[k + 1],
                         state.waermeleit[k], status, state.DatensatzSchicht);
            if (status.failed())
                return false;
            if (!layerForFlow(in.geometry, inner, span, state.waermeleit[k], qMax, s[k])) {
                status.fail(FehlerDickensucheSchicht, k);
                return false;
            }
        }
        s[k] = std::max(s[k], growthStep);
        inner = outerDimension(in.geometry, inner, s[k]);
    }
    return fitsPipeSections(in, s, state, status);
}

// Every layer within the bound; a thickness that is no number is beyond it.
bool withinBound(const ThicknessSearchInput &in, const ThicknessArray &s)
{
    for (int k = 1; k <= in.Schichtanzahl; ++k) {
        if (!(s[k] <= std::max(largestLayer, in.ExistDicke[k][0].d)))
            return false;
    }
    return true;
}

// A face keeps a limit it meets within the solver's accuracy. Where the outer coefficient
// jumps between its two convection forms the solver leaves the surface a hair to either side
// of the switch, so a limit set at the switch must not be judged by that hair.
bool above(double t, double limit)
{
    return t > limit + tolerance;
}
bool below(double t, double limit)
{
    return t < limit - tolerance;
}

bool exceedsMaterialLimits(const Daemmstoff &layer, double inner, double outer)
{
    return above(inner, layer.maxTempInnen) || above(outer, layer.maxTempAussen);
}

// The layer to grow for the first face, counted from the inside, that breaks its limit; 0
// when all keep them. A face kept below a ceiling (modes 2 and 3, and mode 4 on a rising
// profile) comes nearer the medium when the layer under it grows. A face of a hot medium
// kept above a floor (mode 4 on a falling profile) moves the other way: it rises only when
// the insulation outside it grows, so the layer beyond the face grows. Condensation inside
// (mode 4) also needs the inner surface at or above the medium's dew point.
int layerToGrow(const ThicknessSearchInput &in, const TempArray &MaxTemp, bool rising,
                double mediumDewPoint, const TempArray &Temp)
{
    const int n = in.Schichtanzahl;
    const bool innerCondensation = in.Art == ArtInnentau;
    if (innerCondensation && n > 0 && below(Temp[1], mediumDewPoint))
        return 1;
    for (int j = 2; j <= n + 1; ++j) {
        const int L = j - 1;
        const bool material = exceedsMaterialLimits(in.Schicht[L], Temp[j - 1], Temp[j]);
        if (innerCondensation && !rising) {
            if (below(Temp[j], MaxTemp[j]))
                return std::min(j, n);
            continue;
        }
        const bool broken = innerCondensation ? above(Temp[j], MaxTemp[j]) || material
                                              : (rising ? below(Temp[j], MaxTemp[j]) || material
                                                        : above(Temp[j], MaxTemp[j]));
        if (broken)
            return L;
    }
    return 0;
}

// One layer grows by 1 mm, taking turns from the pointer on. A layer at its product's
// largest thickness (0: none given) lets the next one grow; only when every layer is at
// its largest does the layer under the pointer grow beyond it.
bool growInTurn(const ThicknessSearchInput &in, ThicknessArray &s, int &pointer)
{
    const int n = in.Schichtanzahl;
    if (n == 0)
        return false;
    for (int tries = 0; tries < n; ++tries) {
        const int p = pointer;
        pointer = p % n + 1;
        const double largest = in.ExistDicke[p][0].d;
        if (!(largest > 0) || s[p] + growthStep <= largest + tolerance) {
            s[p] += growthStep;
            return true;
        }
    }
    s[pointer] += growthStep;
    pointer = pointer % n + 1;
    return true;
}

// A heat-flow limit that rounds to 0 is none: the search then holds the component to the
// heat flow it has without insulation.
bool heatFlowLimitGiven(double MaxWaermestrom)
{
    return std::nearbyint(MaxWaermestrom) != 0;
}

} // namespace

ThicknessResult searchThickness(const ThicknessSearchInput &in, const ThicknessSolve &solve,
                                const ThicknessSearchState &state, CalcStatus status)
{
    const int n = in.Schichtanzahl;
    ThicknessResult result{.Schichtdicke = in.Schichtdicke, .Schichtanzahl = n};
    status.clear();

    // The bare component, shown when the component needs no insulation.
    const auto noInsulationNeeded = [&]() {
        result.keineDaemmungNoetig = true;
        solve(0, in.Schichtdicke, status);
        if (in.TInnen == in.TAussen) {
            state.Waermestrom = 0;
            state.Waermeverlust = 0;
        }
        return result;
    };
    if (in.TInnen == in.TAussen)
        return noInsulationNeeded();

    TempArray MaxTemp = in.MaxTemp;
    double mediumDewPoint = -INFINITY;
    if (in.TempBegrenzung == 0) {
        Profile profile = Profile::Search;
        if (in.Art == ArtWaermestrom)
            heatFlowProfile(in, MaxTemp);
        else if (in.Art == ArtOberflaechentau)
            profile = surfaceCondensationProfile(in, MaxTemp, status);
        else if (in.Art == ArtInnentau)
            profile = innerCondensationProfile(in, MaxTemp, mediumDewPoint, status);
        if (profile == Profile::Failed)
            return result;
        if (profile == Profile::NoInsulationNeeded)
            return noInsulationNeeded();
    }

    bool rising = false;
    if (!profileDirection(MaxTemp, n, rising, status))
        return result;
    double qMax = in.MaxWaermestrom;
    if ((!rising && qMax < 0) || (rising && qMax > 0)) {
        status.fail(FehlerWaermestromVorzeichen, 0);
        return result;
    }
    if (!heatFlowLimitGiven(qMax)) {
        // No limit given: the insulated component must lose no more than the bare one.
        solve(0, in.Schichtdicke, status);
        if (status.failed())
            return result;
        qMax = state.Waermestrom;
        result.bareFlowLimit = true;
    }
    if (qMax == 0)
        return noInsulationNeeded();
    qMax = std::fabs(qMax);

    ThicknessArray &s = result.Schichtdicke;
    if (!firstEstimate(in, MaxTemp, qMax, s, state, status))
        return result;
    if (!withinBound(in, s)) {
        status.fail(FehlerDickensuche, 0);
        return result;
    }

    int pointer = 1;
    int pass = 1;
    bool done = false;
    do {
        solve(n, s, status);
        if (status.failed())
            return result;
        const int layer = layerToGrow(in, MaxTemp, rising, mediumDewPoint, state.Temp);
        if (layer > 0) {
            s[layer] += growthStep;
        } else if (qMax >= std::fabs(state.Waermestrom)) {
            done = true;
        } else if (!growInTurn(in, s, pointer)) {
            break; // nothing to grow: the limit cannot be met
        }
        if (!done && !fitsPipeSections(in, s, state, status))
            return result;
        ++pass;
    } while (!done && pass <= passLimit);

    if (!done || pass > passLimit || !withinBound(in, s)) {
        status.fail(FehlerDickensuche, 0);
        return result;
    }
    limitTemperatures(in.Schicht, n, state.Temp, status);
    if (status.failed())
        return result;
    for (int k = 1; k <= n; ++k) {
        const double largest = in.ExistDicke[k][0].d;
        if (largest > 0 && largest + tolerance < s[k] && addWarning(status, WarnMaxDicke, k))
            return result;
    }
    return result;
}

void takeThicknessResult(WorkingSet &ws, const ThicknessResult &result)
{
    if (!result.keineDaemmungNoetig) {
        ws.Schichtdicke = result.Schichtdicke;
        ws.Schichtanzahl = result.Schichtanzahl;
        return;
    }
    // The component keeps its build-up for its next heat-flow run; the faces shown are
    // those of the bare surface the search solved last.
    const int n = std::clamp(ws.Schichtanzahl, 0, maxSchichten);
    for (int k = 1; k <= n; ++k)
        ws.Temp[k + 1] = ws.Temp[1];
}

} // namespace quilora
