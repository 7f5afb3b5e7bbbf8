#include "Kinds.h"

namespace quilora::productdb {

namespace {

constexpr std::string_view mediumValues[] = {"Rohdichte", "Waermekapazitaet", "lambda",
                                             "Temperatur", "Druck"};
constexpr std::string_view claddingValues[] = {"Emissionsgrad", "Strahlungskoeffizient CH",
                                               "Strahlungskoeffizient CV"};
constexpr std::string_view climateValues[] = {"Temperatur", "Wind", "relFeuchte"};
constexpr std::string_view bridgeValues[] = {"Zuschlaglambda", "kWBAWB"};

constexpr KindTables kinds[] = {
    {Kind::Materials, "Sprache_Produktkatalog", "Sprache_Produkt", "Produktwerte", {}, true},
    {Kind::Media, "Sprache_Medienkatalog", "Sprache_Medien", "Medienwerte", mediumValues, false},
    {Kind::Claddings, "Sprache_Mantelkatalog", "Sprache_Mantel", "Mantelwerte", claddingValues,
     false},
    {Kind::Climates, "Sprache_Aussenklimakatalog", "Sprache_Aussenklima", "Aussenklimawerte",
     climateValues, false},
    {Kind::ThermalBridges, "Sprache_WBkatalog", "Sprache_WB", "WBwerte", bridgeValues, false},
};

} // namespace

const KindTables &kindTables(Kind kind)
{
    return kinds[static_cast<int>(kind)];
}

} // namespace quilora::productdb
