#include "CategoryNames.h"

namespace quilora::productdb {

namespace {

constexpr CategoryNames categories[] = {
    {Kind::Materials, "Schichtmaterial", "BitBtn1", "Materialien", "Label76", "Panel5", "DBGrid2",
     "DBNavigator2", "Kataloge Materialien", "DBGrid1", "DBNavigator1", "Schichtmaterial",
     "DBGrid10", "Panel1", "Button13"},
    {Kind::Media, "Medien", "BitBtn2", "Medien", "Label79", "Panel6", "DBGrid4", "DBNavigator4",
     "Kataloge Medien", "DBGrid5", "DBNavigator5", "Medien", "DBGrid11", "Panel8", "Button11"},
    {Kind::Claddings, "Mantel", "BitBtn3", "Mantel", "Label85", "Panel7", "DBGrid6", "DBNavigator6",
     "Kataloge Mantel", "DBGrid7", "DBNavigator7", "Mantelmaterial", "DBGrid9", "Panel9",
     "Button10"},
    {Kind::Climates, "Klimadaten", "BitBtn4", "Klima", "Label86", "Panel10", "DBGrid12",
     "DBNavigator8", "Kataloge Klimadaten", "DBGrid13", "DBNavigator9", "Klimadaten", "DBGrid14",
     "Panel11", "Button12"},
    {Kind::ThermalBridges, "Wärmebrücken", "BitBtn5", "Wärmebrücken", "Label87", "Panel14",
     "DBGrid15", "DBNavigator10", "Kataloge Wärmebrücken", "DBGrid16", "DBNavigator11",
     "Wärmebrücken", "DBGrid17", "Panel13", nullptr},
};

} // namespace

const CategoryNames &categoryNames(Kind kind)
{
    return categories[static_cast<int>(kind)];
}

} // namespace quilora::productdb
