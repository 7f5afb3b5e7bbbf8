#include "CalculationCases.h"

#include <optional>

namespace quilora::testing {

namespace {

const char *const geometryNames[] = {"Pipe", "Wall", "Duct", "Cylinder", "Cuboid", "Sphere"};

} // namespace

std::string kindName(Rechenart kind)
{
    switch (kind) {
    case Rechenart::Waermestrom:
        return "HeatFlow";
    case Rechenart::AxialerAbfall:
        return "AxialDrop";
    case Rechenart::ZeitlicherAbfall:
        return "DropOverTime";
    case Rechenart::Daemmdicke:
        return "Thickness";
    case Rechenart::Oberflaechentauwasser:
        return "SurfaceCondensation";
    case Rechenart::Feuchteanreicherung:
        return "MoistureBuildUp";
    case Rechenart::UWert:
        return "UValue";
    case Rechenart::Betriebskosten:
        return "OperatingCost";
    case Rechenart::Einsparung:
        return "Savings";
    case Rechenart::Erdverlegt:
        return "Buried";
    case Rechenart::Einfrierzeit:
        return "FreezingTime";
    case Rechenart::Innenkondensation:
        return "InnerCondensation";
    }
    return "Unknown";
}

std::vector<CalculationCase> calculationTypesOf(int typeIndex)
{
    std::vector<CalculationCase> cases;
    for (int position = 0;; ++position) {
        const std::optional<Rechenart> kind = rechenart(typeIndex + 1, position + 1);
        if (!kind)
            break;
        cases.push_back({typeIndex, position, *kind});
    }
    return cases;
}

std::vector<CalculationCase> everyCalculationType()
{
    std::vector<CalculationCase> cases;
    for (int typeIndex = 0; typeIndex < 6; ++typeIndex) {
        const std::vector<CalculationCase> ofGeometry = calculationTypesOf(typeIndex);
        cases.insert(cases.end(), ofGeometry.begin(), ofGeometry.end());
    }
    return cases;
}

std::string caseName(const CalculationCase &c)
{
    return std::string(geometryNames[c.typeIndex]) + kindName(c.kind);
}

} // namespace quilora::testing
