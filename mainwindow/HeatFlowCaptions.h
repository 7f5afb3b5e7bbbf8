#pragma once

#include "engine/HeatFlowLabels.h"

#include <QtGlobal>

namespace quilora {

// The main window's captions of a heat-flow result without and with the thermal bridges and
// of the limit a thickness search is given, as German sources of the window's translations.
// Each unit has captions of its own, so that a value in W/m is named by the per-length term,
// one in W/m² by the heat flux density and one in W by the heat flow rate, as the sketch and
// the reports name them; the second value keeps the first value's noun.
struct HeatFlowCaptions {
    const char *without;
    const char *with;
    const char *limit;
};

constexpr HeatFlowCaptions heatFlowCaptions(HeatFlowUnit unit)
{
    switch (unit) {
    case HeatFlowUnit::PerMetre:
        return {QT_TRANSLATE_NOOP("quilora::TForm1", "Längenbezogene Wärmestromdichte"),
                QT_TRANSLATE_NOOP("quilora::TForm1",
                                  "Längenbezogene Wärmestromdichte mit Wärmebrücken"),
                QT_TRANSLATE_NOOP("quilora::TForm1", "max. längenbezogene Wärmestromdichte")};
    case HeatFlowUnit::PerSquareMetre:
        return {QT_TRANSLATE_NOOP("quilora::TForm1", "Wärmestromdichte"),
                QT_TRANSLATE_NOOP("quilora::TForm1", "Wärmestromdichte mit Wärmebrücken"),
                QT_TRANSLATE_NOOP("quilora::TForm1", "max. Wärmestromdichte")};
    case HeatFlowUnit::Whole:
        break;
    }
    return {QT_TRANSLATE_NOOP("quilora::TForm1", "Wärmestrom"),
            QT_TRANSLATE_NOOP("quilora::TForm1", "Wärmestrom mit Wärmebrücken"),
            QT_TRANSLATE_NOOP("quilora::TForm1", "max. Wärmestrom")};
}

// The unit written beside a heat-flow result and its limit.
constexpr const char *heatFlowUnitText(HeatFlowUnit unit)
{
    switch (unit) {
    case HeatFlowUnit::PerMetre:
        return "W/m";
    case HeatFlowUnit::PerSquareMetre:
        return "W/m²";
    case HeatFlowUnit::Whole:
        break;
    }
    return "W";
}

} // namespace quilora
