#pragma once

#include "LayerParts.h"

namespace quilora {

// One row of a product's thickness list: an available thickness and its prices.
// Row k of the file carries the fields Dicke<k>, LPPreis<k>, Indiv1Preis<k>, ...
struct Dickenzeile {
    double Dicke;
    double LPPreis;
    double Indiv1Preis;
    double Indiv2Preis;
    double Indiv3Preis;
};
static_assert(sizeof(Dickenzeile) == 40);
static_assert(offsetof(Dickenzeile, Dicke) == 0);
static_assert(offsetof(Dickenzeile, LPPreis) == 8);
static_assert(offsetof(Dickenzeile, Indiv1Preis) == 16);
static_assert(offsetof(Dickenzeile, Indiv2Preis) == 24);
static_assert(offsetof(Dickenzeile, Indiv3Preis) == 32);

// Conductivity function codes of Fkt.
enum : std::int32_t { FktKonstant = 0, FktPolynom = 1, FktExponentiell = 2 };

// Position classes of LageSchicht.
enum : std::uint8_t { LageKeine = 0, LageInnen = 1, LageTraeger = 2, LageAussen = 3 };

// One insulation layer or product: 11,272 bytes.
struct Daemmstoff {
    Text256 aktiv;
    Text256 nam;
    ShortString255 Datenblatt;
    std::int32_t Fkt;
    std::uint8_t pad1284[4];
    double koeff1;
    double koeff2;
    double koeff3;
    double koeff4;
    double koeff5;
    double koeff6;
    double koeff7;
    double koeff8;
    double koeff9;
    double sdWert;
    double maxTempInnen;
    double maxTempAussen;
    std::int32_t Preistyp; // 1: preformed pipe section with its own inner diameter
    std::uint8_t pad1388[4];
    double dInnen; // mm
    IndexedArray<Dickenzeile, 1, 20> Dicken;
    std::uint8_t Rohrgeometrie;
    std::uint8_t Wandgeometrie;
    std::uint8_t Hersteller;
    std::uint8_t pad2203[5];
    double Mitteltemperatur1;
    double Mitteltemperatur2;
    double Mitteltemperatur3;
    double Mitteltemperatur4;
    double Waermeleitfaehigkeit1;
    double Waermeleitfaehigkeit2;
    double Waermeleitfaehigkeit3;
    double Waermeleitfaehigkeit4;
    Text256 MemoLine1;
    Text256 MemoLine2;
    Text256 MemoLine3;
    Text256 MemoLine4;
    Text256 MemoLine5;
    Text256 MemoLine6;
    std::int32_t Dickenanzahl;
    std::int32_t Memolineanzahl;
    std::int32_t EndPlatz;
    std::int32_t Eintragungsplatz; // product id of the layer's product
    Tfges fgesWB;
    IndexedArray<TRegelWB, 1, 10> RegelWB;
    double RegelWBSumme; // conductivity surcharge, W/(m·K)
    double faktorb;
    std::int32_t MitteltempWB;
    std::int32_t GeometrieWB;
    std::int32_t MantelWB;
    std::int32_t DaemmdickeWB;
    std::int32_t Direkteingabe;
    std::uint8_t LageSchicht;
    std::uint8_t pad11269[3];
};
static_assert(sizeof(Daemmstoff) == 11272);
static_assert(offsetof(Daemmstoff, aktiv) == 0);
static_assert(offsetof(Daemmstoff, nam) == 512);
static_assert(offsetof(Daemmstoff, Datenblatt) == 1024);
static_assert(offsetof(Daemmstoff, Fkt) == 1280);
static_assert(offsetof(Daemmstoff, koeff1) == 1288);
static_assert(offsetof(Daemmstoff, koeff2) == 1296);
static_assert(offsetof(Daemmstoff, koeff3) == 1304);
static_assert(offsetof(Daemmstoff, koeff4) == 1312);
static_assert(offsetof(Daemmstoff, koeff5) == 1320);
static_assert(offsetof(Daemmstoff, koeff6) == 1328);
static_assert(offsetof(Daemmstoff, koeff7) == 1336);
static_assert(offsetof(Daemmstoff, koeff8) == 1344);
static_assert(offsetof(Daemmstoff, koeff9) == 1352);
static_assert(offsetof(Daemmstoff, sdWert) == 1360);
static_assert(offsetof(Daemmstoff, maxTempInnen) == 1368);
static_assert(offsetof(Daemmstoff, maxTempAussen) == 1376);
static_assert(offsetof(Daemmstoff, Preistyp) == 1384);
static_assert(offsetof(Daemmstoff, dInnen) == 1392);
static_assert(offsetof(Daemmstoff, Dicken) == 1400);
static_assert(offsetof(Daemmstoff, Rohrgeometrie) == 2200);
static_assert(offsetof(Daemmstoff, Wandgeometrie) == 2201);
static_assert(offsetof(Daemmstoff, Hersteller) == 2202);
static_assert(offsetof(Daemmstoff, Mitteltemperatur1) == 2208);
static_assert(offsetof(Daemmstoff, Mitteltemperatur2) == 2216);
static_assert(offsetof(Daemmstoff, Mitteltemperatur3) == 2224);
static_assert(offsetof(Daemmstoff, Mitteltemperatur4) == 2232);
static_assert(offsetof(Daemmstoff, Waermeleitfaehigkeit1) == 2240);
static_assert(offsetof(Daemmstoff, Waermeleitfaehigkeit2) == 2248);
static_assert(offsetof(Daemmstoff, Waermeleitfaehigkeit3) == 2256);
static_assert(offsetof(Daemmstoff, Waermeleitfaehigkeit4) == 2264);
static_assert(offsetof(Daemmstoff, MemoLine1) == 2272);
static_assert(offsetof(Daemmstoff, MemoLine2) == 2784);
static_assert(offsetof(Daemmstoff, MemoLine3) == 3296);
static_assert(offsetof(Daemmstoff, MemoLine4) == 3808);
static_assert(offsetof(Daemmstoff, MemoLine5) == 4320);
static_assert(offsetof(Daemmstoff, MemoLine6) == 4832);
static_assert(offsetof(Daemmstoff, Dickenanzahl) == 5344);
static_assert(offsetof(Daemmstoff, Memolineanzahl) == 5348);
static_assert(offsetof(Daemmstoff, EndPlatz) == 5352);
static_assert(offsetof(Daemmstoff, Eintragungsplatz) == 5356);
static_assert(offsetof(Daemmstoff, fgesWB) == 5360);
static_assert(offsetof(Daemmstoff, RegelWB) == 5952);
static_assert(offsetof(Daemmstoff, RegelWBSumme) == 11232);
static_assert(offsetof(Daemmstoff, faktorb) == 11240);
static_assert(offsetof(Daemmstoff, MitteltempWB) == 11248);
static_assert(offsetof(Daemmstoff, GeometrieWB) == 11252);
static_assert(offsetof(Daemmstoff, MantelWB) == 11256);
static_assert(offsetof(Daemmstoff, DaemmdickeWB) == 11260);
static_assert(offsetof(Daemmstoff, Direkteingabe) == 11264);
static_assert(offsetof(Daemmstoff, LageSchicht) == 11268);

} // namespace quilora
