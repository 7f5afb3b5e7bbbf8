#pragma once

#include "Row.h"

#include "engine/WorkingSet.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace quilora::productdb {

// What the database window's transfer buttons carry into the component: each function
// writes the working set and the record from the current entry's rows and returns the texts
// the main window shows. Values come from the stored rows, never from edit fields.

// Items of "Lage des Materials" (RadioGroup4); -1 when none is chosen.
enum PositionItem : int {
    PositionNone = -1,
    PositionInnen = 0,
    PositionAussen = 1,
    PositionWandung = 2
};

// Where a new layer in slot `slot` may go: the class it gets (LageKeine: it stays
// unclassified) or the message that refuses it (104 carrier, 105 inner, 106 outer).
struct Placement {
    std::uint8_t lage = LageKeine;
    int refusal = 0;
};
// A carrier layer only directly behind all inner layers and only once; an inner layer only
// as layer 1, or as layer 2 behind one inner layer; an outer layer behind every inner and
// carrier layer, when there is no inner layer or there is a carrier. "außen" among the inner
// and carrier layers leaves the layer unclassified.
Placement placeNewLayer(const TDatensatz &record, int slot, int item);

struct MaterialChoice {
    QString name; // the entry's material name
    int produktId = 0;
    QList<Row> valueRows;     // Produktwerte rows of the entry; of several, the last counts
    QList<Row> thicknessRows; // Dicken rows of the entry
    std::optional<double> chosenThicknessMm; // the current thickness row
    int positionItem = PositionNone;
    bool newLayer = true;      // a layer that already exists keeps its class
    bool Dickenanzeige = true; // the calculation takes thicknesses as inputs
};

struct MaterialTransfer {
    bool taken = false;
    int refusal = 0;        // 104, 105, 106, or 89 for a material without a conductivity
    int geometryNotice = 0; // 350: not released for the component's geometry (taken anyway)
    // The thickness the thickness list shows (mm); none: the list keeps its text.
    std::optional<double> thicknessMm;
};

// Puts the material into the layer of slot `slot` (1..Schichtanzahl) of the record and the
// working set: function and coefficients in the engine's form, product data, thickness and
// the product's thickness range in ExistDicke. A refused transfer, or one for a slot
// without a layer, changes nothing.
MaterialTransfer transferMaterial(WorkingValues &ws, int slot, const MaterialChoice &choice);

// A medium: density, heat capacity, conductivity and temperature into the record and the
// working set; Auswahl 0 (liquid) makes Medium 1, 1 (gaseous) makes it 2, others leave it.
void transferMedium(WorkingValues &ws, const Row &values);

// A climate: ambient temperature, wind speed and outside humidity.
void transferClimate(WorkingValues &ws, const Row &values);

// A cladding into Mantel, Datenmantel and the record: its name, the emissivity and, as
// CStrahlung, the mean of the radiation coefficients CH and CV.
void transferCladding(WorkingValues &ws, const QString &name, const Row &values);

} // namespace quilora::productdb
