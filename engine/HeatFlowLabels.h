#pragma once

namespace quilora {

// What a heat-flow result is referred to: a metre of pipe or duct, a square metre of
// surface, or the whole component.
enum class HeatFlowUnit { PerMetre, PerSquareMetre, Whole };

// The message-table labels of a heat-flow result without and with the thermal bridges, and
// the unit written after the value. Each quantity has labels of its own, so that every
// language names it by one term; the per-area labels end in their unit, so nothing follows
// the value there.
struct HeatFlowLabels {
    int without;
    int with;
    const char *unit;
};

constexpr HeatFlowLabels heatFlowLabels(HeatFlowUnit unit)
{
    switch (unit) {
    case HeatFlowUnit::PerMetre:
        return {115, 116, " W/m"};
    case HeatFlowUnit::PerSquareMetre:
        return {118, 119, ""};
    case HeatFlowUnit::Whole:
        break;
    }
    return {323, 324, " W"};
}

} // namespace quilora
