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
        .texts = texts,
        .notifier = notifier,
    };
}

} // namespace quilora
