#pragma once

#include "TDatensatz.h"

#include <type_traits>

namespace quilora {

// Calls visit(Text256 &) for every UTF-16 text of a component record: the header texts,
// key and name, the texts of each layer, its conductivity factor and regular thermal
// bridges, cladding, support, plant thermal bridges and the three source names. The
// data sheet of a layer is a single-byte string and not among them.
template <class Record, class Visit>
requires std::is_same_v<std::remove_const_t<Record>, TDatensatz>
void forEachText(Record &record, Visit visit)
{
    for (auto *text :
         {&record.Objektbezeichnung, &record.Auftragsnummer, &record.Datum, &record.Bearbeiter,
          &record.Firma, &record.Ansprechpartner, &record.Strasse, &record.Ort, &record.Tel,
          &record.Fax, &record.email, &record.Staat, &record.Komponente, &record.Name})
        visit(*text);
    for (auto &layer : record.Schicht) {
        for (auto *text :
             {&layer.aktiv, &layer.nam, &layer.MemoLine1, &layer.MemoLine2, &layer.MemoLine3,
              &layer.MemoLine4, &layer.MemoLine5, &layer.MemoLine6, &layer.fgesWB.fgesAnhang2})
            visit(*text);
        for (auto &bridge : layer.RegelWB)
            visit(bridge.StegWB);
    }
    visit(record.Mantel.nam);
    visit(record.Stuetze.nam);
    for (auto &bridge : record.AnlageWB) {
        visit(bridge.anlageWBname);
        visit(bridge.anlageWBAnhang14LBereich);
        visit(bridge.anlageWBAnhang14Anzahl);
    }
    visit(record.Mediumstr);
    visit(record.Mantelstr);
    visit(record.Klimastr);
}

} // namespace quilora
