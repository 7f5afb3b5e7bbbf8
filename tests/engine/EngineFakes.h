#pragma once

#include "engine/BuriedPipe.h"
#include "engine/Daemmdicken.h"
#include "engine/MessageTexts.h"
#include "engine/Notifier.h"
#include "engine/Radial.h"
#include "engine/RadialContext.h"
#include "engine/TemperatureDrop.h"
#include "engine/WorkingSet.h"

#include <memory>
#include <string>
#include <vector>

namespace quilora::testing {

// A message table whose entry n reads "M<n>", remembering which entries were read.
struct FakeTexts : MessageTexts {
    mutable std::vector<int> asked;
    std::string text(int number) const override
    {
        asked.push_back(number);
        return "M" + std::to_string(number);
    }
};

struct RecordingNotifier : Notifier {
    std::vector<std::string> shown;
    void showMessage(const std::string &text) override { shown.push_back(text); }
};

// A working set with a constant-conductivity build-up, a plain cladding and the solver
// context over it.
struct SolverBench {
    std::unique_ptr<WorkingSet> ws = std::make_unique<WorkingSet>();
    FakeTexts texts;
    RecordingNotifier notifier;

    SolverBench()
    {
        ws->Mantel.CStrahlung = 4.0;
        ws->Mantel.Strahlungskoeff = 0.9;
        ws->Medium = 1;
        ws->TInnen = 100;
        ws->TAussen = 20;
    }

    // Appends a layer of thickness s (m) whose conductivity is constant.
    Daemmstoff &addLayer(double s, double lambda)
    {
        const int k = ++ws->Schichtanzahl;
        Daemmstoff &layer = ws->Schicht[k];
        layer.Fkt = FktKonstant;
        layer.koeff1 = lambda;
        layer.maxTempInnen = 1000;
        layer.maxTempAussen = 1000;
        ws->Datensatz.Schicht[k].fgesWB.fges = 1.0;
        ws->Schichtdicke[k] = s;
        return layer;
    }
    // Appends a layer whose conductivity is the cubic c0 + c1·T + c2·T² + c3·T³.
    Daemmstoff &addCubicLayer(double s, double c0, double c1, double c2, double c3)
    {
        Daemmstoff &layer = addLayer(s, c0);
        layer.Fkt = FktPolynom;
        layer.koeff2 = c1;
        layer.koeff3 = c2;
        layer.koeff4 = c3;
        return layer;
    }

    RadialContext context() { return radialContext(*ws, texts, notifier); }

    void radialR()
    {
        WorkingSet &w = *ws;
        RadialContext c = context();
        Radial_R(w.dRohr, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.Datensatz.ExistDicke,
                 w.TInnen, w.TAussen, w.Mantel, w.Verlegung, w.Stuetze, w.Aufhaengung,
                 w.Praxisfaktor, w.Medium, w.vWind, w.Dichte, w.vMedium, w.WaermeKap,
                 w.MediumWaermeleit, w.Laenge, w.AlphaAussen, w.AlphaInnen, w.RSummeOWU, w.Rsi,
                 w.Rse, w.Temp, w.Waermestrom, w.Waermeverlust, w.waermeleit, w.retcode,
                 w.RetComment, w.warncount, w.warning, c);
    }
    void radialW()
    {
        WorkingSet &w = *ws;
        RadialContext c = context();
        Radial_W(w.CharaktLaenge, w.Schichtanzahl, w.Schicht, w.Schichtdicke,
                 w.Datensatz.ExistDicke, w.TInnen, w.TAussen, w.Mantel, w.Verlegung, w.Aufhaengung,
                 w.Praxisfaktor, w.Medium, w.vWind, w.AlphaInnen, w.RSummeOWU, w.AlphaAussen,
                 w.Flaeche, w.Dichte, w.vMedium, w.HydraulDurchmesser, w.WaermeKap,
                 w.MediumWaermeleit, w.Temp, w.Waermestrom, w.Waermeverlust, w.waermeleit, w.intern,
                 w.retcode, w.RetComment, w.warncount, w.warning, c);
    }
    // layerCount < 0: the working set's own count.
    void radialK(int layerCount = -1)
    {
        WorkingSet &w = *ws;
        RadialContext c = context();
        Radial_K(w.CharaktLaenge, layerCount < 0 ? w.Schichtanzahl : layerCount, w.Schicht,
                 w.Schichtdicke, w.Datensatz.ExistDicke, w.TInnen, w.TAussen, w.Mantel, w.Verlegung,
                 w.Aufhaengung, w.Praxisfaktor, w.Medium, w.vWind, w.AlphaInnen, w.RSummeOWU,
                 w.AlphaAussen, w.Flaeche, w.Dichte, w.vMedium, w.HydraulDurchmesser, w.WaermeKap,
                 w.MediumWaermeleit, w.Temp, w.KanalPe, w.KanalPi, w.Waermestrom, w.Waermeverlust,
                 w.waermeleit, w.intern, w.retcode, w.RetComment, w.warncount, w.warning, c);
    }
    void radialS()
    {
        WorkingSet &w = *ws;
        RadialContext c = context();
        Radial_S(w.CharaktLaenge, w.Schichtanzahl, w.Schicht, w.Schichtdicke,
                 w.Datensatz.ExistDicke, w.TInnen, w.TAussen, w.Mantel, w.Verlegung, w.Aufhaengung,
                 w.Praxisfaktor, w.Medium, w.vWind, w.AlphaInnen, w.RSummeOWU, w.Rsi, w.Rse,
                 w.AlphaAussen, w.Flaeche, w.Dichte, w.vMedium, w.HydraulDurchmesser, w.WaermeKap,
                 w.MediumWaermeleit, w.Temp, w.Waermestrom, w.Waermeverlust, w.waermeleit, w.intern,
                 w.retcode, w.RetComment, w.warncount, w.warning, c);
    }
    void axialR()
    {
        WorkingSet &w = *ws;
        RadialContext c = context();
        Axial_R(w.dRohr, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.Datensatz.ExistDicke,
                w.TInnen, w.TAussen, w.Mantel, w.Verlegung, w.Stuetze, w.Aufhaengung,
                w.Praxisfaktor, w.Medium, w.vWind, w.Laenge, w.Massenstrom, w.Dichte, w.vMedium,
                w.WaermeKap, w.MediumWaermeleit, w.AlphaAussen, w.AlphaInnen, w.Temp, w.Waermestrom,
                w.Waermeverlust, w.waermeleit, w.AxialDeltaTemp, w.intern, w.retcode, w.RetComment,
                w.warncount, w.warning, c);
    }
    void axialK()
    {
        WorkingSet &w = *ws;
        RadialContext c = context();
        Axial_K(w.dRohr, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.Datensatz.ExistDicke,
                w.TInnen, w.TAussen, w.Mantel, w.Verlegung, w.Stuetze, w.Aufhaengung,
                w.Praxisfaktor, w.Medium, w.vWind, w.LaengeW, w.Massenstrom, w.Dichte, w.vMedium,
                w.WaermeKap, w.MediumWaermeleit, w.AlphaAussen, w.AlphaInnen, w.Temp, w.Waermestrom,
                w.Waermeverlust, w.waermeleit, w.AxialDeltaTemp, w.intern, w.retcode, w.RetComment,
                w.warncount, w.warning, c);
    }
    void zeitR()
    {
        WorkingSet &w = *ws;
        RadialContext c = context();
        ZeitlicherTemperaturAbfall_R(
            w.dRohr, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.Datensatz.ExistDicke, w.TInnen,
            w.TAussen, w.Mantel, w.Verlegung, w.Stuetze, w.Aufhaengung, w.Praxisfaktor, w.Medium,
            w.vWind, w.WaermeKap, w.Zeit, w.Dichte, w.vMedium, w.MediumWaermeleit, w.Laenge,
            w.intern, w.AlphaAussen, w.AlphaInnen, w.Temp, w.Waermestrom, w.Waermeverlust,
            w.waermeleit, w.ZeitlDeltaTemp, w.retcode, w.RetComment, w.warncount, w.warning, c);
    }
    // The time-wise drop of wall, duct or sphere, chosen by geometry.
    void zeitWKS(Geometry geometry)
    {
        WorkingSet &w = *ws;
        RadialContext c = context();
        const auto drop = geometry == Geometry::Wand    ? ZeitlicherTemperaturabfall_W
                          : geometry == Geometry::Kanal ? ZeitlicherTemperaturabfall_K
                                                        : ZeitlicherTemperaturabfall_S;
        drop(w.CharaktLaenge, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.Datensatz.ExistDicke,
             w.TInnen, w.TAussen, w.Mantel, w.Verlegung, w.Aufhaengung, w.Praxisfaktor, w.Medium,
             w.vWind, w.Flaeche, w.Masse, w.WaermeKap, w.Zeit, w.AlphaInnen, w.AlphaAussen, w.Temp,
             w.Waermestrom, w.Waermeverlust, w.waermeleit, w.ZeitlDeltaTemp, w.retcode,
             w.RetComment, w.warncount, w.warning, c);
    }
    ThicknessResult daemmdickenR(std::int32_t Art)
    {
        WorkingSet &w = *ws;
        RadialContext c = context();
        return Daemmdicken_R(
            Art, w.dRohr, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.Datensatz.ExistDicke,
            w.TInnen, w.TAussen, w.Mantel, w.Verlegung, w.Stuetze, w.Aufhaengung, w.Praxisfaktor,
            w.Medium, w.vWind, w.Dichte, w.vMedium, w.WaermeKap, w.MediumWaermeleit,
            w.RelFeuchteAussen, w.RelFeuchteInnen, w.Laenge, w.AlphaAussen, w.AlphaInnen, w.MaxTemp,
            w.MaxWaermestrom, w.Temp, w.Waermestrom, w.Waermeverlust, w.waermeleit, w.intern,
            w.Tempbegrenzung, w.retcode, w.RetComment, w.warncount, w.warning, c);
    }
    ThicknessResult daemmdickenW(std::int32_t Art) { return wallOrSphere(Daemmdicken_W, Art); }
    ThicknessResult daemmdickenK(std::int32_t Art)
    {
        WorkingSet &w = *ws;
        RadialContext c = context();
        return Daemmdicken_K(Art, w.CharaktLaenge, w.Schichtanzahl, w.Schicht, w.Schichtdicke,
                             w.Datensatz.ExistDicke, w.TInnen, w.TAussen, w.Mantel, w.Verlegung,
                             w.Aufhaengung, w.Praxisfaktor, w.Medium, w.vWind, w.AlphaInnen,
                             w.AlphaAussen, w.Flaeche, w.Dichte, w.vMedium, w.HydraulDurchmesser,
                             w.WaermeKap, w.MediumWaermeleit, w.RelFeuchteAussen, w.RelFeuchteInnen,
                             w.MaxTemp, w.MaxWaermestrom, w.Temp, w.Waermestrom, w.Waermeverlust,
                             w.waermeleit, w.intern, w.Tempbegrenzung, w.retcode, w.RetComment,
                             w.warncount, w.warning, c);
    }
    ThicknessResult daemmdickenS(std::int32_t Art) { return wallOrSphere(Daemmdicken_S, Art); }
    // Wall and sphere share their search's parameter list.
    ThicknessResult wallOrSphere(decltype(Daemmdicken_W) &search, std::int32_t Art)
    {
        WorkingSet &w = *ws;
        RadialContext c = context();
        return search(Art, w.CharaktLaenge, w.Schichtanzahl, w.Schicht, w.Schichtdicke,
                      w.Datensatz.ExistDicke, w.TInnen, w.TAussen, w.Mantel, w.Verlegung,
                      w.Aufhaengung, w.Praxisfaktor, w.Medium, w.vWind, w.AlphaInnen, w.AlphaAussen,
                      w.Flaeche, w.Dichte, w.vMedium, w.HydraulDurchmesser, w.WaermeKap,
                      w.MediumWaermeleit, w.RelFeuchteAussen, w.MaxTemp, w.MaxWaermestrom, w.Temp,
                      w.Waermestrom, w.Waermeverlust, w.waermeleit, w.intern, w.Tempbegrenzung,
                      w.retcode, w.RetComment, w.warncount, w.warning, c);
    }
    void erdreich()
    {
        WorkingSet &w = *ws;
        RadialContext c = context();
        Radial_R_Erdreich(w.dRohr, w.Schichtanzahl, w.Schicht, w.Schichtdicke,
                          w.Datensatz.ExistDicke, w.TInnen, w.TAussen, w.Mantel, w.Verlegung,
                          w.Stuetze, w.Aufhaengung, w.Praxisfaktor, w.Medium, w.vWind, w.Dichte,
                          w.vMedium, w.WaermeKap, w.MediumWaermeleit, w.Laenge, w.AlphaAussen,
                          w.AlphaInnen, w.Temp, w.Waermestrom, w.Waermeverlust, w.waermeleit,
                          w.retcode, w.RetComment, w.warncount, w.warning, w.Temperde, w.Leitferde,
                          w.Tiefe, w.Sandflaeche, c);
    }
};

} // namespace quilora::testing
