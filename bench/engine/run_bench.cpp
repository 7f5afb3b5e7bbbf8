#include "engine/CalculationRun.h"
#include "engine/WorkingSet.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace quilora {
namespace {

struct SilentTexts : MessageTexts {
    std::string text(int) const override { return "label "; }
};
struct SilentNotifier : Notifier {
    void showMessage(const std::string &) override {}
};

// A hot pipe in still air under three temperature-dependent layers, computed and
// formatted as the calculate button does (radial heat flow).
void BM_PipeRunThreeLayers(benchmark::State &state)
{
    auto ws = std::make_unique<WorkingSet>();
    WorkingSet &w = *ws;
    w.Datengeometrie = GeoRohr;
    w.Datenberechnung = 1;
    w.TInnen = 250;
    w.TAussen = 10;
    w.dRohr = 0.1143;
    w.Laenge = 20;
    w.Flaeche = 3.141593 * 0.1143 * 20;
    w.Verlegung = 2;
    w.Medium = 1;
    w.Mantel.CStrahlung = 4;
    w.Mantel.Strahlungskoeff = 0.9;
    w.Schichtanzahl = 3;
    for (int k = 1; k <= 3; ++k) {
        Daemmstoff &layer = w.Schicht[k];
        layer.Fkt = FktPolynom;
        layer.koeff1 = 0.03 + 0.002 * k;
        layer.koeff2 = 1.5e-4;
        layer.koeff3 = 8e-7;
        layer.maxTempInnen = 1000;
        layer.maxTempAussen = 1000;
        w.Datensatz.Schicht[k].fgesWB.fges = 1;
        w.Schichtdicke[k] = 0.03;
    }
    SilentTexts texts;
    SilentNotifier notifier;
    for (auto _ : state) {
        CalculationRun run(w, texts, notifier);
        ResultLines lines = run.begin();
        lines.append(run.calculate({}));
        lines.append(run.results());
        lines.append(run.notices());
        benchmark::DoNotOptimize(lines.lines().data());
    }
}
BENCHMARK(BM_PipeRunThreeLayers)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quilora
