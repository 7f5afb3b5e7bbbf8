#include "ReferencePipeSolve.h"

#include "engine/Conductivity.h"
#include "engine/LimitTemperatures.h"
#include "engine/SurfaceCoefficients.h"

#include <cmath>

namespace quilora::bench {

namespace {

constexpr double faceTolerance = 1e-9; // K, summed over the faces of a pass
constexpr int passLimit = 500;

} // namespace

bool ReferencePipeSolve::solve(std::int32_t layers, const ThicknessArray &thickness,
                               CalcStatus status)
{
    WorkingSet &w = ws_;
    status.clear();
    DiameterArray faces{};
    faces[0] = w.dRohr;
    for (int k = 1; k <= layers; ++k)
        faces[k] = faces[k - 1] + 2 * thickness[k];
    IndexedArray<double, 1, 13> logs{};
    for (int k = 1; k <= layers; ++k)
        logs[k] = std::log(faces[k] / faces[k - 1]);

    // Faces first spread evenly over the drop to a surface near the ambient.
    const double tInner = w.TInnen;
    const double tOuter = w.TAussen;
    w.Temp[0] = w.Temp[1] = tInner;
    for (int k = 1; k <= layers; ++k)
        w.Temp[k + 1] = tInner - (tInner - tOuter) * 8 / 9 * k / layers;
    if (layers == 0)
        w.Temp[1] = tInner;

    const OuterSurface surface{Geometry::Rohr, faces[layers], 0};
    for (int pass = 0; pass < passLimit; ++pass) {
        outerCoefficient(surface, w.Mantel, w.Temp[layers + 1], tOuter, w.Verlegung, w.vWind,
                         w.AlphaAussen, status);
        if (status.failed() || !(w.AlphaAussen > 0))
            return false;
        double resistance = 1 / (w.AlphaAussen * faces[layers]);
        IndexedArray<double, 1, 13> terms{};
        for (int k = 1; k <= layers; ++k) {
            conductivity(Geometry::Rohr, w.Schicht, k, w.Temp[k], w.Temp[k + 1], w.waermeleit[k],
                         status, w.Datensatz.Schicht);
            if (status.failed())
                return false;
            terms[k] = logs[k] / (2 * w.waermeleit[k]);
            resistance += terms[k];
        }
        const double flow = pi * (tInner - tOuter) / resistance;
        w.Waermestrom = w.Waermeverlust = flow;
        double change = 0;
        for (int k = 1; k <= layers; ++k) {
            const double next = w.Temp[k] - flow / pi * terms[k];
            change += std::fabs(next - w.Temp[k + 1]);
            w.Temp[k + 1] = next;
        }
        if (change < faceTolerance) {
            // A solve also tells where a layer leaves its product's range, as the engine's does.
            supportRangeNotice(w.Schicht, layers, w.Temp, status);
            if (!status.failed())
                limitTemperatures(w.Schicht, layers, w.Temp, status);
            return !status.failed();
        }
    }
    return false;
}

} // namespace quilora::bench
