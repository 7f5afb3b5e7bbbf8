#include "RecordReset.h"

#include <cstring>

namespace quilora {

void resetSlot(TDatensatz &record)
{
    std::memset(&record, 0, sizeof record);
    markFreeSlot(record);
}

void markFreeSlot(TDatensatz &record)
{
    record.Berechnung = -1;
    record.Verlegung = -1;
    record.Medium = -1;
    record.Mantelitem = -1;
    record.stuetzitem = -1;
    record.mediumitem = -1;
    record.verlegungitem = -1;
    record.geometrieitem = -1;
    record.berechnungsitem = -1;
    for (Daemmstoff &layer : record.Schicht)
        layer.Fkt = -1;
    for (TanlageWB &bridge : record.AnlageWB)
        bridge.anlagepauschalwahl = -1;
}

void resetWorkingRecord(TDatensatz &record, std::int32_t berechnungsitem)
{
    resetSlot(record);
    record.berechnungsitem = berechnungsitem;
    record.dRohr = 0.1;
    record.Laenge = 1.0;
    record.LaengeW = 1.0;
    record.BreiteW = 1.0;
    record.HoeheW = 1.0;
    record.DurchmesserW = 1.0;
}

void resetProject(TDatavariants &project)
{
    for (auto &variant : project) {
        for (TDatensatz &slot : variant)
            resetSlot(slot);
    }
}

} // namespace quilora
