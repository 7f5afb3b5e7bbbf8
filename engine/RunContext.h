#pragma once

#include "FirstError.h"
#include "MessageTexts.h"
#include "Notifier.h"
#include "RadialContext.h"
#include "ResultLines.h"
#include "WorkingSet.h"

#include <string>

namespace quilora {

// What a geometry branch of the calculation run works with: the working set, the message
// table, the notifier of the solvers, the first error of the run, and the run's counts of
// special layers.
struct RunContext {
    WorkingSet &ws;
    const MessageTexts &texts;
    Notifier &notifier;
    FirstError &firstError;
    int innenindex = 0; // layers inside the carrier
    int wandindex = 0;  // carrier layers (the pipe wall)
    // The surface-temperature field as the user left it: the limit of a thickness search.
    std::string oberflaechentemperatur;
    // The calculation type refused to run; its notice is all the run shows.
    bool abgelehnt = false;

    std::string msg(int number) const { return texts.text(number); }
    RadialContext radial() { return radialContext(ws, texts, notifier); }
    // After every procedure: an error it found is kept for the notice of the run.
    void noteError() { firstError.note(ws.retcode, ws.RetComment); }
    // A notice: kept as Hinweis and shown in the notice area.
    void hinweis(ResultLines &lines, std::string text)
    {
        ws.Hinweis = text;
        lines.notice(std::move(text));
    }
};

// What a branch leaves for the epilogue besides its lines.
struct BranchResult {
    ResultLines lines;
    // The calculation type reads the surface-temperature field as its limit, so the run
    // does not write the computed surface temperature into it.
    bool oberflaechentemperaturIstEingabe = false;
    // The type refused to run: the lines hold its notice alone, and no result of an
    // earlier calculation is shown as this one's.
    bool abgelehnt = false;
};

} // namespace quilora
