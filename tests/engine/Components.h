#pragma once

#include "engine/WorkingSet.h"

#include <cstdint>
#include <vector>

namespace quilora::testing {

// The dimensions of a plausible component of each geometry, as the main window stores
// them: a DN 100 pipe of 10 m, a 0.5 m square duct of 10 m, 10 m² of wall, cylinder or
// cuboid, a sphere of 1 m; with what the drops, the freezing time and the ground need.
inline void plausibleDimensions(WorkingSet &w, std::int32_t geometry)
{
    w.Datengeometrie = geometry;
    w.Massenstrom = 1000;
    w.Dichte = 1000;
    w.Masse = 1000;
    w.Eisansatz = 50;
    w.Temperde = 10;
    w.Leitferde = 1.5;
    w.Tiefe = 1;
    w.CharaktLaenge = 1;
    switch (geometry) {
    case GeoRohr:
        w.dRohr = 0.1;
        w.Laenge = 10;
        w.Flaeche = 3.141593 * 0.1 * 10;
        break;
    case GeoKanal:
        w.HydraulDurchmesser = 0.5;
        w.KanalPi = 2;
        w.KanalPe = 2;
        w.LaengeW = 10;
        w.Flaeche = 20;
        w.dRohr = 0.5;
        break;
    default:
        w.Flaeche = 10;
        w.Datensatz.DurchmesserW = 1;
        break;
    }
}

// The calculation types of a geometry that run the build-up as entered (not a search).
inline std::vector<int> heatFlowTypes(std::int32_t geometry)
{
    switch (geometry) {
    case GeoRohr:
        return {1, 2, 3, 6, 7, 8, 9, 10, 11};
    case GeoKanal:
        return {1, 2, 3, 6, 7, 8, 9};
    default:
        return {1, 2, 5, 6, 7, 8};
    }
}

inline const std::vector<std::int32_t> allGeometries{GeoRohr,     GeoWand,   GeoKanal,
                                                     GeoZylinder, GeoQuader, GeoKugel};

} // namespace quilora::testing
