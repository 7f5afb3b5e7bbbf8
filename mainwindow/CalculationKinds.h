#pragma once

#include <cstdint>
#include <optional>

namespace quilora {

// The kinds of calculation. Each geometry family numbers the kinds it offers in the order
// of its calculation list: pipe 1..12, duct 1..10, wall, cylinder, cuboid and sphere 1..8.
enum class Rechenart {
    Waermestrom,      // heat flow and surface temperature
    AxialerAbfall,    // axial temperature drop of a flowing medium
    ZeitlicherAbfall, // temperature drop over time of a standing medium
    Daemmdicke,       // required insulation thickness
    Oberflaechentauwasser,
    Feuchteanreicherung,
    UWert,
    Betriebskosten,
    Einsparung,
    Erdverlegt,        // buried pipe
    Einfrierzeit,      // freezing time of water
    Innenkondensation, // inner condensation with flowing air
};

// The kind of a calculation-type code of a geometry; none for a code outside its list.
std::optional<Rechenart> rechenart(std::int32_t geometrie, std::int32_t berechnung);

// The code of a kind in a geometry's list; none when the geometry does not offer it.
std::optional<std::int32_t> berechnungscode(std::int32_t geometrie, Rechenart art);

// Whether a run of the calculation type changes inputs of the component: the thickness
// searches write the thicknesses they find, the freezing time sets the medium temperature.
// Such a type runs only when the user calculates, not when it is chosen.
bool aendertEingaben(std::int32_t geometrie, std::int32_t berechnung);

// Whether the layer thicknesses are inputs of the calculation type (false where the
// calculation determines them).
bool dickenAlsEingabe(std::int32_t geometrie, std::int32_t berechnung);

} // namespace quilora
