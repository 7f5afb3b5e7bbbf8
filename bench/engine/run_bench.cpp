#include "HotPipe.h"
#include "ReferencePipeSolve.h"
#include "bench/PairedTiming.h"
#include "engine/CalculationRun.h"

#include <benchmark/benchmark.h>

namespace quilora {
namespace {

// Runs per timed batch, too short to time alone.
constexpr int batch = 50;

// A hot pipe in still air under three temperature-dependent layers, computed and formatted
// as the calculate button does (radial heat flow), against the plain fixed-point solve of the
// same pipe: the ratio is what the run costs beyond its solve, and grows as the solve slows.
void BM_PipeRunThreeLayers(benchmark::State &state)
{
    auto ws = bench::hotPipe({0.03, 0.03, 0.03});
    WorkingSet &w = *ws;
    w.Datenberechnung = 1;
    w.Laenge = 20;
    w.Flaeche = 3.141593 * 0.1143 * 20;
    bench::SilentTexts texts;
    bench::SilentNotifier notifier;
    bench::ReferencePipeSolve reference(w);
    const CalcStatus status{w.retcode, w.RetComment, w.warncount, w.warning};
    bench::PairedTiming timing;
    for (auto _ : state) {
        timing.run(
            state,
            [&] {
                for (int i = 0; i < batch; ++i) {
                    CalculationRun run(w, texts, notifier);
                    ResultLines lines = run.begin();
                    lines.append(run.calculate({}));
                    lines.append(run.results());
                    lines.append(run.notices());
                    benchmark::DoNotOptimize(lines.lines().data());
                }
            },
            [&] {
                for (int i = 0; i < batch; ++i)
                    reference.solve(w.Schichtanzahl, w.Schichtdicke, status);
            });
    }
    timing.report(state);
}
BENCHMARK(BM_PipeRunThreeLayers)->UseManualTime()->Iterations(51);

} // namespace
} // namespace quilora
