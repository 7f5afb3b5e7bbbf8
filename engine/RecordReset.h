#pragma once

#include "TDatensatz.h"

namespace quilora {

// A free project slot: texts empty, the selection codes and list positions -1
// (calculation item included), every other byte 0.
void resetSlot(TDatensatz &record);

// Turns a record whose every byte is 0 into a free slot: writes only the fields that a free
// slot holds apart from 0.
void markFreeSlot(TDatensatz &record);

// The working record of a fresh component: as a free slot, but with the default
// dimensions (dRohr 0.1 m, Laenge 1 m, LaengeW, BreiteW, HoeheW, DurchmesserW 1 m) and the
// given calculation item (-1 after a project reset, 0 after a component reset).
void resetWorkingRecord(TDatensatz &record, std::int32_t berechnungsitem);

// Every slot of the project becomes a free slot.
void resetProject(TDatavariants &project);

} // namespace quilora
