#include "engine/BuriedPipe.h"
#include "engine/Daemmdicken.h"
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

// A hot pipe in still air under two temperature-dependent layers.
std::unique_ptr<WorkingSet> twoLayerPipe()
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
    w.Schichtanzahl = 2;
    for (int k = 1; k <= 2; ++k) {
        Daemmstoff &layer = w.Schicht[k];
        layer.Fkt = FktPolynom;
        layer.koeff1 = 0.03 + 0.002 * k;
        layer.koeff2 = 1.5e-4;
        layer.koeff3 = 8e-7;
        layer.maxTempInnen = 1000;
        layer.maxTempAussen = 1000;
        w.Datensatz.Schicht[k].fgesWB.fges = 1;
        w.Schichtdicke[k] = 0.04;
    }
    return ws;
}

// The thickness a two-layer pipe needs for at most 60 W/m.
void BM_ThicknessSearchTwoLayerPipe(benchmark::State &state)
{
    auto ws = twoLayerPipe();
    WorkingSet &w = *ws;
    SilentTexts texts;
    SilentNotifier notifier;
    RadialContext context = radialContext(w, texts, notifier);
    for (int k = 0; k <= 2; ++k)
        w.MaxTemp[k] = w.TInnen;
    for (auto _ : state) {
        const ThicknessResult r = Daemmdicken_R(
            ArtWaermestrom, w.dRohr, w.Schichtanzahl, w.Schicht, w.Schichtdicke,
            w.Datensatz.ExistDicke, w.TInnen, w.TAussen, w.Mantel, w.Verlegung, w.Stuetze,
            w.Aufhaengung, w.Praxisfaktor, w.Medium, w.vWind, w.Dichte, w.vMedium, w.WaermeKap,
            w.MediumWaermeleit, w.RelFeuchteAussen, w.RelFeuchteInnen, w.Laenge, w.AlphaAussen,
            w.AlphaInnen, w.MaxTemp, 60, w.Temp, w.Waermestrom, w.Waermeverlust, w.waermeleit,
            w.intern, 0, w.retcode, w.RetComment, w.warncount, w.warning, context);
        benchmark::DoNotOptimize(r.Schichtdicke[1]);
    }
    if (w.retcode != 0)
        state.SkipWithError("the search failed");
}
BENCHMARK(BM_ThicknessSearchTwoLayerPipe)->Unit(benchmark::kMillisecond);

// One solve of the same pipe laid in the ground.
void BM_BuriedPipeSolve(benchmark::State &state)
{
    auto ws = twoLayerPipe();
    WorkingSet &w = *ws;
    SilentTexts texts;
    SilentNotifier notifier;
    RadialContext context = radialContext(w, texts, notifier);
    for (auto _ : state) {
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
BENCHMARK(BM_BuriedPipeSolve)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quilora
