#include "engine/Radial.h"
#include "engine/WorkingSet.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace quilora {
namespace {

struct SilentTexts : MessageTexts {
    std::string text(int) const override { return {}; }
};
struct SilentNotifier : Notifier {
    void showMessage(const std::string &) override {}
};

// One solve of a three-layer hot pipe in still air with temperature-dependent layers.
void BM_RadialPipeThreeLayers(benchmark::State &state)
{
    auto ws = std::make_unique<WorkingSet>();
    WorkingSet &w = *ws;
    w.TInnen = 250;
    w.TAussen = 10;
    w.dRohr = 0.1143;
    w.Laenge = 1;
    w.Verlegung = 2;
    w.Medium = 1;
    w.Mantel.CStrahlung = 4;
    w.Mantel.Strahlungskoeff = 0.9;
    w.Schichtanzahl = 3;
    const double thickness[] = {0.04, 0.05, 0.03};
    for (int k = 1; k <= 3; ++k) {
        Daemmstoff &layer = w.Schicht[k];
        layer.Fkt = FktPolynom;
        layer.koeff1 = 0.03 + 0.002 * k;
        layer.koeff2 = 1.5e-4;
        layer.koeff3 = 8e-7;
        layer.koeff4 = 2e-9;
        layer.maxTempInnen = 1000;
        layer.maxTempAussen = 1000;
        w.Datensatz.Schicht[k].fgesWB.fges = 1;
        w.Schichtdicke[k] = thickness[k - 1];
    }
    SilentTexts texts;
    SilentNotifier notifier;
    RadialContext context = radialContext(w, texts, notifier);
    for (auto _ : state) {
        Radial_R(w.dRohr, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.Datensatz.ExistDicke,
                 w.TInnen, w.TAussen, w.Mantel, w.Verlegung, w.Stuetze, w.Aufhaengung,
                 w.Praxisfaktor, w.Medium, w.vWind, w.Dichte, w.vMedium, w.WaermeKap,
                 w.MediumWaermeleit, w.Laenge, w.AlphaAussen, w.AlphaInnen, w.RSummeOWU, w.Rsi,
                 w.Rse, w.Temp, w.Waermestrom, w.Waermeverlust, w.waermeleit, w.retcode,
                 w.RetComment, w.warncount, w.warning, context);
        benchmark::DoNotOptimize(w.Waermestrom);
    }
    if (w.retcode != 0)
        state.SkipWithError("the solve failed");
}
BENCHMARK(BM_RadialPipeThreeLayers)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quilora
