#pragma once

#include "FirstError.h"
#include "MessageTexts.h"
#include "Notifier.h"
#include "ResultLines.h"
#include "RunContext.h"
#include "WorkingSet.h"

#include <functional>
#include <string>

namespace quilora {

// The geometry branches of the run: pipe, wall family (wall, cylinder, cuboid), duct,
// sphere. A branch not given leaves the run straight to its epilogue.
using Branch = std::function<BranchResult(RunContext &)>;
struct Branches {
    Branch rohr;
    Branch wand;
    Branch kanal;
    Branch kugel;
};
Branches standardBranches();

// The engine's part of the calculation run of the calculate button, for inputs that the
// validation accepted. The main window stores the inputs first, then calls, in order:
// begin, calculate, results; writes the lines into its windows; stores again; then calls
// notices and, when totalsDue, sumTotals.
class CalculationRun {
public:
    CalculationRun(WorkingSet &ws, const MessageTexts &texts, Notifier &notifier,
                   Branches branches = standardBranches());

    // Starts the run afresh: counts the inner and carrier layers, makes a plant
    // expenditure factor of 0 a 1, clears the error, the warnings and the condensation
    // verdicts. Returns the header of the drawing window and the start of the listing.
    ResultLines begin();

    // Runs the branch of the geometry and the calculation type. `oberflaechentemperatur`
    // is the text of the surface-temperature field, the limit of a thickness search. A run
    // with a result that is not finite ends with error 4; after that error, or one that
    // refused the build-up (3, 11, 12), the run returns no line and results() writes no
    // number: every number a run shows had a finite value of this run.
    ResultLines calculate(const std::string &oberflaechentemperatur);

    // The layer list of the drawing window, the surface coefficients, the heat flows and
    // the surface temperature into the main window's fields; after a refused calculation
    // type the layer list and empty heat-flow fields.
    ResultLines results() const;

    // The warning text and then the error text of the run, the error being the first
    // one the run met.
    ResultLines notices();

    // The totals are summed only after a run without error.
    bool totalsDue() const { return !firstError.occurred(); }

private:
    WorkingSet &ws;
    const MessageTexts &texts;
    Notifier &notifier;
    Branches branches;
    FirstError firstError;
    int innen = 0;
    int wand = 0;
    bool surfaceTemperatureIsInput = false;
    bool refused = false;
};

// The totals of the Situation (variant 0) and the Alternative (variant 1) over their
// components, and what the Alternative saves: the difference of the magnitudes when the
// Alternative's is smaller, else 0.
void sumTotals(WorkingSet &ws);

// The totals alone.
void sumVariantTotals(WorkingSet &ws);

// What the Alternative saves against the Situation: flows are signed by their direction,
// so the magnitudes are compared; 0 when the Alternative's is not smaller.
double flowSaved(double situation, double alternative);

} // namespace quilora
