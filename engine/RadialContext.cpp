#include "RadialContext.h"

#include "WorkingSet.h"

namespace quilora {

RadialContext radialContext(WorkingSet &ws, const MessageTexts &texts, Notifier &notifier)
{
    return RadialContext{
        .DatensatzSchicht = ws.Datensatz.Schicht,
        .ZSumme = ws.ZSumme,
        .ZSternSumme = ws.ZSternSumme,
        .ZSternSummeohneU = ws.ZSternSummeohneU,
        .LaengeW = ws.LaengeW,
        .DurchmesserW = ws.Datensatz.DurchmesserW,
        .intern = ws.intern,
        .KanalPe = ws.Datensatz.KanalPe,
        .dicke = ws.dicke,
        .Daemmdicke = ws.Daemmdicke,
        .Ergebnis = ws.Ergebnis,
        .Waermestromiteration = ws.Waermestromiteration,
        .Hinweis = ws.Hinweis,
        .CharaktLaenge = ws.CharaktLaenge,
        .HydraulDurchmesser = ws.HydraulDurchmesser,
        .Dichte = ws.Dichte,
        .vMedium = ws.vMedium,
        .MediumWaermeleit = ws.MediumWaermeleit,
        .KanalPi = ws.KanalPi,
        .KanalPE = ws.KanalPe,
        .RSummeOWU = ws.RSummeOWU,
        .Rsi = ws.Rsi,
        .Rse = ws.Rse,
        .texts = texts,
        .notifier = notifier,
    };
}

} // namespace quilora
