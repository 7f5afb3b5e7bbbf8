#include "CategoryNames.h"

namespace quilora::productdb {

namespace {

constexpr CategoryNames categories[] = {
    {Kind::Materials, QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Schichtmaterial"), "BitBtn1",
     QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Materialien"), "Label76", "Panel5", "DBGrid2",
     "DBNavigator2", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Kataloge Materialien"),
     "DBGrid1", "DBNavigator1", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Schichtmaterial"),
     "DBGrid10", "Panel1", "Button13"},
    {Kind::Media, QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Medien"), "BitBtn2",
     QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Medien"), "Label79", "Panel6", "DBGrid4",
     "DBNavigator4", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Kataloge Medien"), "DBGrid5",
     "DBNavigator5", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Medien"), "DBGrid11",
     "Panel8", "Button11"},
    {Kind::Claddings, QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Mantel"), "BitBtn3",
     QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Mantel"), "Label85", "Panel7", "DBGrid6",
     "DBNavigator6", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Kataloge Mantel"), "DBGrid7",
     "DBNavigator7", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Mantelmaterial"), "DBGrid9",
     "Panel9", "Button10"},
    {Kind::Climates, QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Klimadaten"), "BitBtn4",
     QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Klima"), "Label86", "Panel10", "DBGrid12",
     "DBNavigator8", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Kataloge Klimadaten"),
     "DBGrid13", "DBNavigator9", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Klimadaten"),
     "DBGrid14", "Panel11", "Button12"},
    {Kind::ThermalBridges, QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Wärmebrücken"),
     "BitBtn5", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Wärmebrücken"), "Label87",
     "Panel14", "DBGrid15", "DBNavigator10",
     QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Kataloge Wärmebrücken"), "DBGrid16",
     "DBNavigator11", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Wärmebrücken"), "DBGrid17",
     "Panel13", nullptr},
};

} // namespace

const CategoryNames &categoryNames(Kind kind)
{
    return categories[static_cast<int>(kind)];
}

} // namespace quilora::productdb
