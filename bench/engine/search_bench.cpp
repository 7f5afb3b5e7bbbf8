/*
 * Times two calculations on a hot pipe with two layers of 0.04 each: a search for layer
 * thicknesses and a single solve for a buried pipe. Each benchmark fills one WorkingSet, builds a
 * RadialContext from it and passes the set's fields to the engine, then checks retcode once its
 * loop is over. The search is timed in pairs with a second search that calls a reference solver,
 * and the thicknesses of both must agree; the buried solve is timed alone.
 */
#include "HotPipe.h"
#include "ReferencePipeSolve.h"
#include "bench/PairedTiming.h"
#include "engine/BuriedPipe.h"
#include "engine/Daemmdicken.h"
#include "engine/ThicknessSearch.h"
#include "engine/WarningList.h"
#include "engine/WorkingSet.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace quilora {
namespace {

// The thickness a two-layer pipe needs for at most 60 W/m, against the same search over the
// plain fixed-point solve.
void BM_ThicknessSearchTwoLayerPipe(benchmark::State &state)
{
    auto ws = bench::hotPipe({0.04, 0.04});
    WorkingSet &w = *ws;
    bench::SilentTexts texts;
    bench::SilentNotifier notifier;
    RadialContext context = radialContext(w, texts, notifier);
    // Filled before `in` is built, because both searches are given this MaxTemp.
    for (int k = 0; k <= 2; ++k)
        w.MaxTemp[k] = w.TInnen;
    const CalcStatus status{w.retcode, w.RetComment, w.warncount, w.warning};
    // Has to describe the same task as the Daemmdicken_R call below: the criterion ArtWaermestrom
    // and the limit 60 are written out in both places, and changing only one makes the two
    // searches solve different problems.
    ThicknessSearchInput in{.geometry = Geometry::Rohr,
                            .Art = ArtWaermestrom,
                            .innerDimension = w.dRohr,
                            .Schichtanzahl = w.Schichtanzahl,
                            .Schicht = w.Schicht,
                            .Schichtdicke = w.Schichtdicke,
                            .ExistDicke = w.Datensatz.ExistDicke,
                            .TInnen = w.TInnen,
                            .TAussen = w.TAussen,
                            .MaxTemp = w.MaxTemp,
                            .MaxWaermestrom = 60};
    bench::ReferencePipeSolve reference(w);
    // Adapts the reference solver to the callback the search expects. A solve that returns false
    // becomes FehlerKonvergenz, but only if no failure is recorded yet, so an earlier error code
    // is kept.
    const auto referenceSolve = [&](std::int32_t count, const ThicknessArray &s,
                                    CalcStatus solveStatus) {
        if (!reference.solve(count, s, solveStatus) && !solveStatus.failed())
            solveStatus.fail(FehlerKonvergenz, 0);
    };
    const ThicknessSearchState searchState{
        w.Temp,          w.Waermestrom, w.Waermeverlust, w.waermeleit, context.DatensatzSchicht,
        context.Ergebnis};
    // Declared outside the loop so that the last pair of results is still there for the comparison
    // after it.
    ThicknessResult engineResult, referenceResult;
    bench::PairedTiming timing;
    for (auto _ : state) {
        timing.run(
            state,
            [&] {
                engineResult = Daemmdicken_R(
                    ArtWaermestrom, w.dRohr, w.Schichtanzahl, w.Schicht, w.Schichtdicke,
                    w.Datensatz.ExistDicke, w.TInnen, w.TAussen, w.Mantel, w.Verlegung, w.Stuetze,
                    w.Aufhaengung, w.Praxisfaktor, w.Medium, w.vWind, w.Dichte, w.vMedium,
                    w.WaermeKap, w.MediumWaermeleit, w.RelFeuchteAussen, w.RelFeuchteInnen,
                    w.Laenge, w.AlphaAussen, w.AlphaInnen, w.MaxTemp, 60, w.Temp, w.Waermestrom,
                    w.Waermeverlust, w.waermeleit, w.intern, 0, w.retcode, w.RetComment,
                    w.warncount, w.warning, context);
            },
            [&] { referenceResult = searchThickness(in, referenceSolve, searchState, status); });
    }
    timing.report(state);
    // Layers count from 1. Thicknesses are compared exactly, without a tolerance, and differing
    // counts already make `same` false, so no elements are then read.
    bool same = engineResult.Schichtanzahl == referenceResult.Schichtanzahl;
    for (int k = 1; k <= engineResult.Schichtanzahl; ++k)
        same = same && engineResult.Schichtdicke[k] == referenceResult.Schichtdicke[k];
    if (w.retcode != 0 || !same)
        state.SkipWithError("the engine and the plain solve find different thicknesses");
}
BENCHMARK(BM_ThicknessSearchTwoLayerPipe)->UseManualTime()->Iterations(bench::pairedRuns * 3);

// One solve of the same pipe laid in the ground.
void BM_BuriedPipeSolve(benchmark::State &state)
{
    auto ws = bench::hotPipe({0.04, 0.04});
    WorkingSet &w = *ws;
    bench::SilentTexts texts;
    bench::SilentNotifier notifier;
    RadialContext context = radialContext(w, texts, notifier);
    for (auto _ : state) {
        // Nothing resets `w` between iterations, so each solve finds the fields as the previous
        // one left them.
        Radial_R_Erdreich(
            w.dRohr, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.Datensatz.ExistDicke, w.TInnen,
            w.TAussen, w.Mantel, w.Verlegung, w.Stuetze, w.Aufhaengung, w.Praxisfaktor, w.Medium,
            w.vWind, w.Dichte, w.vMedium, w.WaermeKap, w.MediumWaermeleit, w.Laenge, w.AlphaAussen,
            w.AlphaInnen, w.Temp, w.Waermestrom, w.Waermeverlust, w.waermeleit, w.retcode,
            w.RetComment, w.warncount, w.warning, 8, 1.2, 1.0, 0.4, context);
        benchmark::DoNotOptimize(w.Waermestrom);
    }
    if (w.retcode != 0)
        state.SkipWithError("the solve failed");
}
// Without UseManualTime or a fixed iteration count, the library's own clock and its choice of
// repetitions apply here.
BENCHMARK(BM_BuriedPipeSolve)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quilora
