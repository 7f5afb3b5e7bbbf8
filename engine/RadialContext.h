#pragma once

#include "LayerArrays.h"
#include "MessageTexts.h"
#include "Notifier.h"

#include <string>

namespace quilora {

struct WorkingSet;

// What a radial solve reads and writes beyond its parameter list: the correction data of
// the component record's layers, the plant thermal-bridge sums with the extent they refer
// to, the sphere's inner diameter, and the places its side results go.
struct RadialContext {
    LayerArray &DatensatzSchicht; // fgesWB.fges and RegelWBSumme per layer; fges 0 becomes 1
    double ZSumme = 0;            // surcharge factors on the heat flow
    double ZSternSumme = 0;
    double ZSternSummeohneU = 0;  // bridges given as heat-loss coefficients, W/K
    double LaengeW = 0;           // duct length, the extent of the duct's bridges
    double DurchmesserW = 0;      // inner diameter of the sphere
    std::uint8_t intern = 0;      // handed to the pipe's limit check
    double &KanalPe;              // the duct's outer perimeter, of the component record
    DiameterArray &dicke;         // duct: equivalent diameters; sphere: face diameters
    double &Daemmdicke;           // duct: total thickness of the evaluated stack
    std::int32_t &Ergebnis;       // pipe: verdict of the pipe-section fit check
    double &Waermestromiteration; // the heat flow of the pass before the last
    std::string &Hinweis;         // wall, duct, sphere: notice number on non-convergence
    // The medium and duct data and the resistance outputs of the working set, for the
    // procedures whose parameter lists leave them out (temperature drops, thickness search).
    double CharaktLaenge = 0;
    double HydraulDurchmesser = 0;
    double Dichte = 0;
    double vMedium = 0;
    double MediumWaermeleit = 0;
    double KanalPi = 0; // the duct's inner perimeter
    double KanalPE = 0; // the bare duct's outer perimeter as given
    double &RSummeOWU;
    double &Rsi;
    double &Rse;
    const MessageTexts &texts;
    Notifier &notifier;
};

// The context over a working set, as the calculation run hands it to the solvers.
RadialContext radialContext(WorkingSet &ws, const MessageTexts &texts, Notifier &notifier);

} // namespace quilora
