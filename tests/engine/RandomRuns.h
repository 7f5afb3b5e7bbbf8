#pragma once

// Random calculation runs with plausible inputs inside the ranges the input check accepts,
// over every geometry and calculation type, computed and formatted as the calculate button
// does. Every text a run produces is scanned for numbers without a value and for layer
// thicknesses beyond the bound of the thickness search.

#include "engine/CalculationRun.h"
#include "engine/WarningList.h"
#include "engine/WorkingSet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace quilora::testing {

struct RandomRunTotals {
    long runs = 0;
    long withError = 0;
    long nonFinite = 0;     // a text holding "nan" or "inf"
    long beyondBound = 0;   // a layer shown thicker than the search's bound
    long noConvergence = 0; // ended with "No convergence" although a balance exists
    long unbalanced = 0;    // numbers shown whose flows in and out differ by more than 1e-6
    std::string firstOffence;
};

class RandomRuns {
public:
    explicit RandomRuns(std::uint64_t seed) : rng(seed) {}

    void run()
    {
        draw();
        CalculationRun calculation(*ws, texts, notifier);
        ResultLines lines = calculation.begin();
        lines.append(calculation.calculate(surfaceField));
        lines.append(calculation.results());
        lines.append(calculation.notices());
        ++totals.runs;
        totals.withError += ws->retcode > 0;
        for (const ResultLine &line : lines.lines())
            scan(line);
        // Every drawn build-up conducts and every surface coefficient the draw allows is
        // positive, so a balance always exists.
        if (ws->retcode == FehlerKonvergenz)
            offence(totals.noConvergence, "no convergence");
        else if (ws->retcode == 0)
            checkBalance();
    }

    RandomRunTotals totals;

private:
    struct Texts : MessageTexts {
        std::string text(int number) const override { return "M" + std::to_string(number); }
    };
    struct SilentNotifier : Notifier {
        void showMessage(const std::string &) override {}
    };

    double uniform(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(rng);
    }
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    bool chance(double p) { return uniform(0, 1) < p; }

    void offence(long &count, const std::string &text)
    {
        if (count++ == 0 && totals.firstOffence.empty())
            totals.firstOffence = "geometry " + std::to_string(ws->Datengeometrie) + " type " +
                                  std::to_string(ws->Datenberechnung) + ": " + text;
    }

    void scan(const ResultLine &line)
    {
        for (const std::string *text : {&line.text, &line.value}) {
            if (text->find("nan") != std::string::npos || text->find("inf") != std::string::npos)
                offence(totals.nonFinite, *text);
        }
        // The thickness list and the drawing's layer list, in mm.
        const bool layerList = line.drawing && line.drawing->x == 650 && line.drawing->y >= 175;
        if (line.field != ResultField::ListBox2 && !layerList)
            return;
        std::string number = line.value;
        std::replace(number.begin(), number.end(), ',', '.');
        if (!number.empty() && std::stod(number) > bound * 1000)
            offence(totals.beyondBound, line.text + line.value);
    }

    // The flow through each layer at its solved faces and conductivity, and the flow the
    // outer coefficient takes away, against the heat flow shown: each within 1e-6 relative.
    // The buried pipe gives its heat to the ground, not to a surface coefficient; the
    // searches for a dew point on a face leave the faces of their search in the set.
    void checkBalance()
    {
        const WorkingSet &w = *ws;
        const int n = w.Schichtanzahl;
        const bool pipe = w.Datengeometrie == GeoRohr, duct = w.Datengeometrie == GeoKanal;
        const int type = w.Datenberechnung;
        const bool dewPointSearch = ((pipe || duct) && type == 5) || (pipe && type == 12) ||
                                    (duct && type == 10) || (!pipe && !duct && type == 4);
        if (n < 1 || (pipe && type == 10) || dewPointSearch)
            return;
        const bool sphere = w.Datengeometrie == GeoKugel;
        const double piFactor = pipe || sphere ? 3.141593 : 1.0;
        double face = pipe ? w.dRohr : duct ? w.KanalPi : sphere ? w.Datensatz.DurchmesserW : 0;
        std::vector<double> flows;
        for (int k = 1; k <= n; ++k) {
            const double s = w.Schichtdicke[k], lambda = w.waermeleit[k];
            const double next = face + (duct ? 8 : 2) * s;
            double resistance = s / lambda;
            if (pipe)
                resistance = std::log(next / face) / (2 * lambda);
            else if (duct)
                resistance = s / ((face + 4 * s) * lambda);
            else if (sphere)
                resistance = (1 / face - 1 / next) / (2 * lambda);
            flows.push_back(piFactor * (w.Temp[k] - w.Temp[k + 1]) / resistance);
            face = next;
        }
        const double measure = pipe || duct ? face : sphere ? face * face : 1.0;
        flows.push_back(piFactor * w.AlphaAussen * measure * (w.Temp[n + 1] - w.TAussen));
        for (double flow : flows) {
            if (!(std::fabs(flow - w.Waermestrom) <= 1e-6 * std::fabs(w.Waermestrom))) {
                offence(totals.unbalanced,
                        "flow " + std::to_string(flow) + " shown " + std::to_string(w.Waermestrom));
                return;
            }
        }
    }

    // A plausible component and calculation type; the pairs the input check refuses (a
    // warm medium's moisture, a cold medium's drops, a freezing time above 0 °C, a pipe
    // deeper in the ground than its cover) are not drawn.
    void draw()
    {
        static const WorkingValues start{};
        static_cast<WorkingValues &>(*ws) = start;
        WorkingSet &w = *ws;
        const std::int32_t geometry = pick(GeoRohr, GeoKugel);
        const bool pipe = geometry == GeoRohr;
        const bool duct = geometry == GeoKanal;
        const int types = pipe ? 12 : duct ? 10 : 8;
        const int type = pick(1, types);
        w.Datengeometrie = geometry;
        w.Datenberechnung = type;

        const bool moisture = ((pipe || duct) && type == 6) || (!pipe && !duct && type == 5);
        const bool drop =
            ((pipe || duct) && (type == 2 || type == 3)) || (!pipe && !duct && type == 2);
        const bool freezing = pipe && type == 11;
        const bool surfaceSearch = ((pipe || duct) && type == 5) || (!pipe && !duct && type == 4);
        w.TAussen = freezing ? uniform(-30, -1) : uniform(-30, 45);
        if (moisture)
            w.TInnen = uniform(-20, w.TAussen);
        else if (drop || freezing)
            w.TInnen = uniform(w.TAussen + 1, freezing ? 90 : 600);
        else if (surfaceSearch)
            w.TInnen = uniform(-20, 60);
        else
            w.TInnen = uniform(-50, 600);
        const bool cold = w.TInnen < w.TAussen;
        w.RelFeuchteAussen = cold ? uniform(1, 99) : 0;
        w.RelFeuchteInnen = uniform(1, 99);

        w.Verlegung = pick(1, pipe ? 7 : 8);
        w.vWind = uniform(0.5, 30);
        w.AlphaAussen = uniform(1, 100);
        w.Medium = pick(1, 3);
        w.AlphaInnen = uniform(0.01, 1000);
        w.Dichte = uniform(0.5, 1000);
        w.vMedium = uniform(0.01, 30);
        w.WaermeKap = uniform(0.5, 5);
        w.MediumWaermeleit = uniform(0.01, 1);
        w.Massenstrom = uniform(1, 100000);
        w.Zeit = uniform(1, 10000);
        w.Masse = uniform(1, 100000);
        w.Eisansatz = uniform(1, 100);
        w.Betriebsstunden = uniform(1, 8760);
        w.waermepreiskWh = uniform(0.01, 0.5);
        w.egwert = uniform(1, 2);
        w.faktorCO2 = uniform(0, 1);
        w.Daemmstoffkosten = uniform(0, 100000);
        w.Mantel.CStrahlung = 4;
        w.Mantel.Strahlungskoeff = uniform(0.05, 0.95);
        w.CharaktLaenge = uniform(0.25, 100);
        w.Flaeche = uniform(0.1, 10000);
        w.Datensatz.DurchmesserW = uniform(0.5, 1000);
        w.dRohr = uniform(0.0011, 1.25);
        w.Laenge = uniform(1, 1000);
        const double width = uniform(0.05, 5), height = uniform(0.05, 5);
        w.KanalPi = 2 * (width + height);
        w.KanalPe = w.KanalPi;
        w.HydraulDurchmesser = std::clamp(2 * width * height / (width + height), 0.01, 2.0);
        w.LaengeW = uniform(0.05, 1000);
        w.Temperde = uniform(-5, 25);
        w.Leitferde = uniform(0.3, 3);
        w.Tiefe = uniform(std::max(0.5, w.dRohr), 5);
        w.Sandflaeche = chance(0.5) ? 0 : uniform(0.1, 2 * w.Tiefe / 1.073);
        const double sign = w.TInnen < w.TAussen ? -1 : 1;
        w.MaxWaermestrom = chance(0.5) ? 0 : sign * uniform(1, 500);
        surfaceField = chance(0.2) ? std::to_string(pick(20, 60)) : "";

        w.Schichtanzahl = pick(1, 4);
        bound = 2.0;
        for (int k = 1; k <= w.Schichtanzahl; ++k) {
            Daemmstoff &layer = w.Schicht[k];
            layer = Daemmstoff{};
            layer.Fkt = chance(0.5) ? FktKonstant : FktPolynom;
            layer.koeff1 = uniform(0.02, 0.2);
            layer.koeff2 = layer.Fkt == FktPolynom ? uniform(0, 4e-4) : 0;
            layer.koeff3 = layer.Fkt == FktPolynom ? uniform(0, 1e-6) : 0;
            layer.maxTempInnen = 1000;
            layer.maxTempAussen = 1000;
            w.Datensatz.Schicht[k] = layer;
            w.Datensatz.Schicht[k].fgesWB.fges = uniform(1, 1.3);
            w.Schichtdicke[k] = uniform(0.01, 0.3);
            const double largest = chance(0.3) ? uniform(0.05, 0.3) : 0;
            w.Datensatz.ExistDicke[k][0].d = largest;
            bound = std::max(bound, largest);
        }
    }

    std::mt19937_64 rng;
    std::unique_ptr<WorkingSet> ws = std::make_unique<WorkingSet>();
    Texts texts;
    SilentNotifier notifier;
    std::string surfaceField;
    double bound = 2.0;
};

} // namespace quilora::testing
