#include "HotPipe.h"
#include "ReferencePipeSolve.h"
#include "bench/PairedTiming.h"
#include "engine/Radial.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace quilora {
namespace {

// Solves per timed batch: one solve takes about a microsecond, far too short to time alone.
constexpr int batch = 200;

// One solve of a three-layer hot pipe in still air with temperature-dependent layers, against
// the plain fixed-point solve of the same pipe.
void BM_RadialPipeThreeLayers(benchmark::State &state)
{
    auto ws = bench::hotPipe({0.04, 0.05, 0.03}, true);
    WorkingSet &w = *ws;
    bench::SilentTexts texts;
    bench::SilentNotifier notifier;
    RadialContext context = radialContext(w, texts, notifier);
    bench::ReferencePipeSolve reference(w);
    const CalcStatus status{w.retcode, w.RetComment, w.warncount, w.warning};
    double engineFlow = 0;
    bool referenceSolved = true;
    bench::PairedTiming timing;
    for (auto _ : state) {
        timing.run(
            state,
            [&] {
                for (int i = 0; i < batch; ++i)
                    Radial_R(w.dRohr, w.Schichtanzahl, w.Schicht, w.Schichtdicke,
                             w.Datensatz.ExistDicke, w.TInnen, w.TAussen, w.Mantel, w.Verlegung,
                             w.Stuetze, w.Aufhaengung, w.Praxisfaktor, w.Medium, w.vWind, w.Dichte,
                             w.vMedium, w.WaermeKap, w.MediumWaermeleit, w.Laenge, w.AlphaAussen,
                             w.AlphaInnen, w.RSummeOWU, w.Rsi, w.Rse, w.Temp, w.Waermestrom,
                             w.Waermeverlust, w.waermeleit, w.retcode, w.RetComment, w.warncount,
                             w.warning, context);
                engineFlow = w.Waermestrom;
            },
            [&] {
                for (int i = 0; i < batch; ++i)
                    referenceSolved = reference.solve(w.Schichtanzahl, w.Schichtdicke, status);
            });
    }
    timing.report(state);
    if (!referenceSolved || std::fabs(engineFlow - w.Waermestrom) > 1e-9 * std::fabs(engineFlow))
        state.SkipWithError("the engine and the plain solve do not agree");
}
BENCHMARK(BM_RadialPipeThreeLayers)->UseManualTime()->Iterations(51);

} // namespace
} // namespace quilora
