#include "CalculationKinds.h"

#include "engine/TDatensatz.h"

#include <array>
#include <span>

namespace quilora {

namespace {

using enum Rechenart;

constexpr std::array pipeKinds = {
    Waermestrom, AxialerAbfall,         ZeitlicherAbfall,
    Daemmdicke,  Oberflaechentauwasser, Feuchteanreicherung,
    UWert,       Betriebskosten,        Einsparung,
    Erdverlegt,  Einfrierzeit,          Innenkondensation,
};
constexpr std::array ductKinds = {
    Waermestrom,         AxialerAbfall, ZeitlicherAbfall, Daemmdicke, Oberflaechentauwasser,
    Feuchteanreicherung, UWert,         Betriebskosten,   Einsparung, Innenkondensation,
};
constexpr std::array wallKinds = {
    Waermestrom, ZeitlicherAbfall, Daemmdicke, Oberflaechentauwasser, Feuchteanreicherung,
    UWert,       Betriebskosten,   Einsparung,
};

std::span<const Rechenart> kindsOf(std::int32_t geometrie)
{
    switch (geometrie) {
    case GeoRohr:
        return pipeKinds;
    case GeoKanal:
        return ductKinds;
    case GeoWand:
    case GeoZylinder:
    case GeoQuader:
    case GeoKugel:
        return wallKinds;
    default:
        return {};
    }
}

} // namespace

std::optional<Rechenart> rechenart(std::int32_t geometrie, std::int32_t berechnung)
{
    const std::span<const Rechenart> kinds = kindsOf(geometrie);
    if (berechnung < 1 || static_cast<std::size_t>(berechnung) > kinds.size())
        return std::nullopt;
    return kinds[static_cast<std::size_t>(berechnung - 1)];
}

std::optional<std::int32_t> berechnungscode(std::int32_t geometrie, Rechenart art)
{
    const std::span<const Rechenart> kinds = kindsOf(geometrie);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] == art)
            return static_cast<std::int32_t>(i + 1);
    }
    return std::nullopt;
}

bool aendertEingaben(std::int32_t geometrie, std::int32_t berechnung)
{
    switch (rechenart(geometrie, berechnung).value_or(Waermestrom)) {
    case Daemmdicke:
    case Oberflaechentauwasser:
    case Innenkondensation:
    case Einfrierzeit:
        return true;
    default:
        return false;
    }
}

bool dickenAlsEingabe(std::int32_t geometrie, std::int32_t berechnung)
{
    // The duct's list differs from the kinds the other families search for (moisture
    // instead of the thickness search); it is kept as the product has always had it.
    switch (geometrie) {
    case GeoRohr:
        return berechnung != 4 && berechnung != 5 && berechnung != 12;
    case GeoKanal:
        return berechnung != 5 && berechnung != 6 && berechnung != 10;
    default:
        return berechnung != 3 && berechnung != 4;
    }
}

} // namespace quilora
