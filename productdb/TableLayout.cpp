#include "TableLayout.h"

#include <stdexcept>
#include <string>

namespace quilora::productdb {

namespace {

using enum ColumnType;

constexpr Column spracheProdukt[] = {
    {"Material", Text}, {"Produkt_ID", Integer}, {"Sprache_ID", Integer}, {"Kennung", Integer}};
constexpr Column spracheProduktkatalog[] = {{"Materialkatalog", Text},
                                            {"Katalog_ID", Integer},
                                            {"Sprache_ID", Integer},
                                            {"Kennung", Integer}};
constexpr Column dicken[] = {{"Dicke", Number}, {"Produkt_ID", Integer}};
constexpr Column spracheMedienkatalog[] = {{"Mediumkatalogname", Text},
                                           {"Katalog_ID", Integer},
                                           {"Sprache_ID", Integer},
                                           {"Kennung", Integer}};
constexpr Column spracheMedien[] = {{"Mediumname", Text},
                                    {"Produkt_ID", Integer},
                                    {"Sprache_ID", Integer},
                                    {"Infotext", Text},
                                    {"Kennung", Integer}};
constexpr Column spracheMantelkatalog[] = {
    {"Katalogname", Text}, {"Katalog_ID", Integer}, {"Sprache_ID", Integer}, {"Kennung", Integer}};
constexpr Column spracheMantel[] = {{"Mantelname", Text},
                                    {"Produkt_ID", Integer},
                                    {"Sprache_ID", Integer},
                                    {"Infotext", Text},
                                    {"Kennung", Integer}};
constexpr Column zuordnung[] = {{"Katalog_ID", Integer}, {"Produkt_ID", Integer}};
constexpr Column mantelwerte[] = {{"Produkt_ID", Integer},
                                  {"Emissionsgrad", Number},
                                  {"Strahlungskoeffizient CH", Number},
                                  {"Strahlungskoeffizient CV", Number}};
constexpr Column produktwerte[] = {
    {"Produkt_ID", Integer},
    {"Funktion", Integer},
    {"K1", Number},
    {"K2", Number},
    {"K3", Number},
    {"K4", Number},
    {"K5", Number},
    {"K6", Number},
    {"K7", Number},
    {"K8", Number},
    {"K9", Number},
    {"sd", Number},
    {"mue", Number},
    {"maxtempaussen", Number},
    {"maxtempinnen", Number},
    {"dinnen", Number},
    {"Hersteller", Boolean},
    {"Rohrgeometrie", Boolean},
    {"Wandgeometrie", Boolean},
    {"Mitteltemp1", Number},
    {"Mitteltemp2", Number},
    {"Mitteltemp3", Number},
    {"Mitteltemp4", Number},
    {"Mitteltemp5", Number},
    {"Mitteltemp6", Number},
    {"Wltf1", Number},
    {"Wltf2", Number},
    {"Wltf3", Number},
    {"Wltf4", Number},
    {"Wltf5", Number},
    {"Wltf6", Number},
    {"Memo1", Text},
    {"Memo2", Text},
    {"Memo3", Text},
    {"Memo4", Text},
    {"Memo5", Text},
    {"Memo6", Text},
    {"Dickenanzahl", Integer},
    {"Dickennummer", Integer},
    {"Eintragungsplatz", Integer},
    {"Endplatz", Integer},
    {"Memoanzahl", Integer},
    {"Preistyp", Integer},
    {"Direkteingabe", Integer},
};
static_assert(std::size(produktwerte) == 44);
constexpr Column medienwerte[] = {{"Produkt_ID", Integer}, {"Auswahl", Integer},
                                  {"Rohdichte", Number},   {"Waermekapazitaet", Number},
                                  {"lambda", Number},      {"Temperatur", Number},
                                  {"Druck", Number}};
constexpr Column spracheAussenklimakatalog[] = {{"Aussenklimakatalogname", Text},
                                                {"Katalog_ID", Integer},
                                                {"Sprache_ID", Integer},
                                                {"Kennung", Integer}};
constexpr Column spracheAussenklima[] = {{"Aussenklimaname", Text},
                                         {"Produkt_ID", Integer},
                                         {"Sprache_ID", Integer},
                                         {"Infotext", Text},
                                         {"Kennung", Integer}};
constexpr Column aussenklimawerte[] = {
    {"Produkt_ID", Integer}, {"Temperatur", Number}, {"Wind", Number}, {"relFeuchte", Number}};
constexpr Column spracheWBkatalog[] = {{"WBkatalogname", Text},
                                       {"Katalog_ID", Integer},
                                       {"Sprache_ID", Integer},
                                       {"Kennung", Integer}};
constexpr Column spracheWB[] = {{"WBname", Text},        {"Produkt_ID", Integer},
                                {"Sprache_ID", Integer}, {"Infotext", Text},
                                {"Kennung", Integer},    {"Auswahl", Integer}};
constexpr Column wbwerte[] = {{"Produkt_ID", Integer},
                              {"Auswahl", Integer},
                              {"Zuschlaglambda", Number},
                              {"kWBAWB", Number},
                              {"bmp", Binary}};

constexpr TableLayout layouts[] = {
    {"Sprache_Produkt", spracheProdukt},
    {"Sprache_Produktkatalog", spracheProduktkatalog},
    {"Dicken", dicken},
    {"Sprache_Medienkatalog", spracheMedienkatalog},
    {"Sprache_Medien", spracheMedien},
    {"Sprache_Mantelkatalog", spracheMantelkatalog},
    {"Sprache_Mantel", spracheMantel},
    {"Zuordung_Produkt_Katalog", zuordnung},
    {"Mantelwerte", mantelwerte},
    {"Produktwerte", produktwerte},
    {"Medienwerte", medienwerte},
    {"Sprache_Aussenklimakatalog", spracheAussenklimakatalog},
    {"Sprache_Aussenklima", spracheAussenklima},
    {"Aussenklimawerte", aussenklimawerte},
    {"Sprache_WBkatalog", spracheWBkatalog},
    {"Sprache_WB", spracheWB},
    {"WBwerte", wbwerte},
};
static_assert(std::size(layouts) == 17);

} // namespace

int TableLayout::position(std::string_view column) const
{
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name == column)
            return static_cast<int>(i);
    }
    return -1;
}

std::span<const TableLayout> tableLayouts()
{
    return layouts;
}

const TableLayout *findTableLayout(std::string_view name)
{
    for (const TableLayout &layout : layouts) {
        if (layout.name == name)
            return &layout;
    }
    return nullptr;
}

const TableLayout &tableLayout(std::string_view name)
{
    if (const TableLayout *layout = findTableLayout(name))
        return *layout;
    throw std::invalid_argument("no product database table " + std::string(name));
}

} // namespace quilora::productdb
