#pragma once

#include "WorkingSet.h"

#include <string_view>

namespace quilora {

// The layer stack of the current component as the layer table edits it. Every operation
// works on the record Datensatz (layers, thicknesses, the products' thickness limits
// ExistDicke and the class copy LageSchichten) and leaves the working set's Schicht,
// Schichtdicke and Schichtanzahl equal to the record's, so the record and the inputs of
// the next calculation never disagree. Layer slots are numbered 1..13, 1 the innermost.

struct LayerClassCounts {
    int inner = 0;
    int carrier = 0;
};

// The inner (class 1) and carrier (class 2) layers among the record's layers.
LayerClassCounts countLayerClasses(const TDatensatz &record);

// Writes the class of every layer of the record into LageSchichten; the slots beyond the
// layer count get 0, so the copy describes exactly the arrangement the component has.
void refreshLageSchichten(TDatensatz &record);

// True when one more layer may be added: the component exists, at most `layerLimit`
// layers would be neither inner nor carrier layers, and a slot is free.
bool layerMayBeAdded(const TDatensatz &record, int layerLimit);

// Sets the partial factors and the total factor F of a layer that are 0 to 1, the value
// that means "no correction".
void neutralCorrections(Daemmstoff &layer);

// A layer before its material is chosen: nothing but its name, neutral corrections and no
// surcharge. It takes over nothing from a layer that used its slot before.
Daemmstoff newLayer(std::u16string_view name);

// Puts a new layer (named `name`, thickness 0, no thickness limit) into slot `slot`
// (1..count + 1; count + 1 appends); the layers from `slot` on move out by one. Returns false and
// changes nothing when the layer may not be added or the slot is outside.
bool insertLayer(WorkingValues &ws, int slot, int layerLimit, std::u16string_view name);

// Removes the layer in slot `slot` (1..count): every layer above moves in by one with its
// thickness, thickness limit and class, and the last slot becomes empty. Returns false and
// changes nothing when there is no such layer.
bool removeLayer(WorkingValues &ws, int slot);

} // namespace quilora
