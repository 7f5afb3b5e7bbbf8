#pragma once

#include "TDatensatz.h"

namespace quilora {

// What a heat-flow result is referred to: a metre of pipe or duct, a square metre of
// surface, or the whole component.
enum class HeatFlowUnit { PerMetre, PerSquareMetre, Whole };

// The message-table labels of a heat-flow result without and with the thermal bridges, the
// unit written after the value, and the label of the limit a thickness search was given in
// that unit. Each quantity has labels of its own, so that every language names it by one
// term; the per-area labels end in their unit, so nothing follows the value there.
struct HeatFlowLabels {
    int without;
    int with;
    const char *unit;
    int limit;
};

constexpr HeatFlowLabels heatFlowLabels(HeatFlowUnit unit)
{
    switch (unit) {
    case HeatFlowUnit::PerMetre:
        return {115, 116, " W/m", 183};
    case HeatFlowUnit::PerSquareMetre:
        return {118, 119, "", 410};
    case HeatFlowUnit::Whole:
        break;
    }
    return {323, 324, " W", 411};
}

// The labels of a pipe's or a duct's heat flow per square metre of its own surface (the
// area that the inputs give it and that the run divides by), not of the insulation's.
constexpr HeatFlowLabels surfaceHeatFlowLabels(int geometrie)
{
    return geometrie == GeoRohr ? HeatFlowLabels{420, 421, "", 410}
                                : HeatFlowLabels{422, 423, "", 410};
}

// A pipe's and a duct's heat flow is per metre, a sphere's the whole vessel's, and that of a
// wall, cylinder or cuboid per square metre of surface.
constexpr HeatFlowUnit heatFlowUnitOf(int geometrie)
{
    return geometrie == GeoRohr || geometrie == GeoKanal ? HeatFlowUnit::PerMetre
           : geometrie == GeoKugel                       ? HeatFlowUnit::Whole
                                                         : HeatFlowUnit::PerSquareMetre;
}

} // namespace quilora
