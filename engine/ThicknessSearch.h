#pragma once

#include "CalcStatus.h"
#include "Geometry.h"
#include "LayerArrays.h"

#include <functional>

namespace quilora {

// What a thickness search asks for.
enum ThicknessMode : std::int32_t {
    ArtWaermestrom = 2,     // heat-flow limit, optionally a surface-temperature limit
    ArtOberflaechentau = 3, // no condensation on the outer surface
    ArtInnentau = 4,        // no condensation of the medium inside
};

// The result of a search: the thicknesses found for the layers, and whether the component
// needs no insulation at all (the solve outputs then hold the bare component's results and
// the layers keep their count).
struct ThicknessResult {
    ThicknessArray Schichtdicke{};
    std::int32_t Schichtanzahl = 0;
    bool keineDaemmungNoetig = false;
    // No heat-flow limit was given, so the search held the component to the heat flow of
    // the bare component.
    bool bareFlowLimit = false;
};

struct WorkingSet;

// Takes a search result into the working set, the same for every geometry. When no insulation
// is needed the component keeps its layers and their thicknesses as entered, so that its
// next heat-flow run works on them; every face shown lies at the temperature of the bare
// surface the search solved last.
void takeThicknessResult(WorkingSet &ws, const ThicknessResult &result);

// The inputs of a search, whatever the geometry.
struct ThicknessSearchInput {
    Geometry geometry;
    std::int32_t Art = ArtWaermestrom;
    // Where the first estimate starts: the diameter of the carrier pipe or of the sphere,
    // the inner perimeter of the duct; the wall has none.
    double innerDimension = 0;
    std::int32_t Schichtanzahl = 0;
    const LayerArray &Schicht;
    const ThicknessArray &Schichtdicke; // as given; kept when no insulation is needed
    const ExistDickeArray &ExistDicke;  // [k][0].d: largest thickness of layer k, 0 = no limit
    double TInnen = 0;
    double TAussen = 0;
    TempArray MaxTemp{}; // limit temperature per face, filled by the caller as far as given
    std::int32_t TempBegrenzung = 0; // 1: MaxTemp is complete and used as it stands
    double MaxWaermestrom = 0;       // signed as the heat flow; rounding to 0 means none
    double RelFeuchteAussen = 0;
    double RelFeuchteInnen = 0;
};

// The solve a search repeats: the component with `Schichtanzahl` layers of the given
// thicknesses (0 layers: the bare component), leaving its face temperatures and heat flow
// where the search reads them.
using ThicknessSolve = std::function<void(std::int32_t Schichtanzahl,
                                          const ThicknessArray &Schichtdicke, CalcStatus status)>;

// Where the solve leaves its results, and where the first estimate keeps the conductivity
// of each layer between its limit temperatures.
struct ThicknessSearchState {
    TempArray &Temp;
    double &Waermestrom;
    double &Waermeverlust;
    ConductivityArray &waermeleit;
    LayerArray &DatensatzSchicht; // fges and surcharge of the component record's layers
    std::int32_t &Ergebnis;       // pipe: verdict of the pipe-section fit check
};

// Finds the thicknesses, in steps of 1 mm from a first estimate, at which every face keeps
// its limit and the heat flow its maximum; each layer keeps to its product's largest
// thickness as long as another layer can still grow. A layer that would have to be thicker
// than 2 m (or its product's largest thickness, where that is more) is error 5, the search
// that does not reach its goal.
ThicknessResult searchThickness(const ThicknessSearchInput &in, const ThicknessSolve &solve,
                                const ThicknessSearchState &state, CalcStatus status);

} // namespace quilora
