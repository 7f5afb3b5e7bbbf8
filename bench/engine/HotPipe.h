#pragma once

#include "engine/MessageTexts.h"
#include "engine/Notifier.h"
#include "engine/WorkingSet.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace quilora::bench {

struct SilentTexts : MessageTexts {
    std::string text(int) const override { return "label "; }
};
struct SilentNotifier : Notifier {
    void showMessage(const std::string &) override {}
};

// A DN 100 pipe at 250 °C in still air at 10 °C under layers whose conductivity is a
// polynomial of the temperature (cubic, or quartic with `quartic`).
inline std::unique_ptr<WorkingSet> hotPipe(std::initializer_list<double> thicknesses,
                                           bool quartic = false)
{
    auto ws = std::make_unique<WorkingSet>();
    WorkingSet &w = *ws;
    w.Datengeometrie = GeoRohr;
    w.TInnen = 250;
    w.TAussen = 10;
    w.dRohr = 0.1143;
    w.Laenge = 1;
    w.Verlegung = 2;
    w.Medium = 1;
    w.Mantel.CStrahlung = 4;
    w.Mantel.Strahlungskoeff = 0.9;
    int k = 0;
    for (const double thickness : thicknesses) {
        ++k;
        Daemmstoff &layer = w.Schicht[k];
        layer.Fkt = FktPolynom;
        layer.koeff1 = 0.03 + 0.002 * k;
        layer.koeff2 = 1.5e-4;
        layer.koeff3 = 8e-7;
        layer.koeff4 = quartic ? 2e-9 : 0;
        layer.maxTempInnen = 1000;
        layer.maxTempAussen = 1000;
        w.Datensatz.Schicht[k].fgesWB.fges = 1;
        w.Schichtdicke[k] = thickness;
    }
    w.Schichtanzahl = k;
    return ws;
}

} // namespace quilora::bench
