#pragma once

#include "Daemmstoff.h"

#include <type_traits>

namespace quilora {

// Geometry codes of Geometrie.
enum : std::int32_t {
    GeoRohr = 1,
    GeoWand = 2,
    GeoKanal = 3,
    GeoZylinder = 4,
    GeoQuader = 5,
    GeoKugel = 6,
};

inline constexpr int maxSchichten = 13;

// The record of one component: 184,792 bytes, stored as it is in the project file.
// Fields described as not maintained keep their place and are touched only by a reset.
struct TDatensatz {
    // project header; meaningful only in variant 0, component 0
    Text256 Objektbezeichnung;
    Text256 Auftragsnummer;
    Text256 Datum;
    Text256 Bearbeiter;
    Text256 Firma;
    Text256 Ansprechpartner;
    Text256 Strasse;
    Text256 Ort;
    Text256 Tel;
    Text256 Fax;
    Text256 email;
    Text256 Staat;
    Text256 Komponente; // "Pipe", "Wall", "Duct", "Cylinder", "Cube", "Sphere"; empty: free slot
    Text256 Name;
    std::int32_t Geometrie;
    std::int32_t Berechnung;
    std::int32_t Verlegung;
    std::uint8_t pad7180[4];
    double dRohr;
    IndexedArray<double, 1, 13> Schichtdicke;
    IndexedArray<double, 0, 13> dicke;
    double Daemmdicke;
    double TInnen;
    double TAussen;
    double Praxisfaktor;
    double vWind;
    double AlphaAussen;
    double Flaeche;
    double Masse;
    double Laenge;
    double Massenstrom;
    double WaermeKap;
    IndexedArray<double, 0, 14> Temp;
    double Waermeverlust;
    double UWert;
    double RWert;
    double NullWaermeverlust;
    double Waermestrom;
    double NullWaermestrom;
    IndexedArray<double, 0, 14> MaxTemp;
    double MaxWaermestrom;
    IndexedArray<double, 0, 13> waermeleit;
    double AxialDeltaTemp;
    IndexedArray<std::int32_t, 0, 50> RetComment;
    IndexedArray<warntyp, 0, 10> warning;
    IndexedArray<std::int32_t, 1, 13> Schichtnr;
    IndexedArray<Daemmstoff, 1, 13> Schicht;
    Ummantelung Mantel;
    Stuetzkonstruktion Stuetze;
    double Abschreibungsdauer;
    double waermepreiskWh;
    double Betriebsstunden;
    std::int32_t Preiskategorie;
    std::uint8_t pad155868[4];
    double Ersparnis;
    double QErsparnis;
    double Waermekosten;
    double Daemmstoffkosten;
    // per layer, element 0: largest available thickness of the product and their count
    IndexedArray<IndexedArray<ExistTyp, 0, 20>, 1, 13> ExistDicke;
    std::int32_t Aufhaengung;
    std::uint8_t pad166828[4];
    double Gesamtkostenminimum;
    double Daemmungskosten;
    IndexedArray<double, 1, 14> EinKosten;
    double CharaktLaenge;
    double Zeit;
    double Dichte;
    double HydraulDurchmesser;
    double MediumWaermeleit;
    double vMedium;
    double AlphaInnen;
    double ZeitlDeltaTemp;
    double RelFeuchteInnen;
    double RelFeuchteAussen;
    double DiffStromVDI;
    double DiffStromAGI;
    std::int32_t Medium; // 1 inner face at medium temperature, 2 computed, 3 given coefficient
    std::int32_t Mantelitem;
    std::int32_t stuetzitem;
    std::int32_t mediumitem;
    std::int32_t verlegungitem;
    std::int32_t geometrieitem;
    std::int32_t berechnungsitem;
    std::int32_t Schichtanzahl;
    std::uint8_t Geometrie_Wand;
    std::uint8_t Volumenstrom;
    std::uint8_t pad167090[6];
    double Amortisation;
    double Eisansatz;
    double Temperde;
    double Tiefe;
    double Leitferde;
    double Einfrierzeit;
    double Sandflaeche;
    IndexedArray<TanlageWB, 1, 10> AnlageWB;
    double KanalPe;
    double KanalPi;
    double LaengeW;
    double BreiteW;
    double HoeheW;
    double DurchmesserW;
    Text256 Mediumstr;
    Text256 Mantelstr;
    Text256 Klimastr;
    IndexedArray<std::uint8_t, 1, 13> LageSchichten;
    std::uint8_t pad184749[3];
    double ZSumme;
    double ZSternSumme;
    double ZSternSummeohneU;
    double Flaechewaermestrom;
    double Flaechewaermeverlust;
};
static_assert(sizeof(TDatensatz) == 184792);
// Records are copied, stored and loaded as raw bytes: no hidden members, no copy of their own.
static_assert(std::is_trivially_copyable_v<TDatensatz> && std::is_standard_layout_v<TDatensatz>);
static_assert(offsetof(TDatensatz, Objektbezeichnung) == 0);
static_assert(offsetof(TDatensatz, Auftragsnummer) == 512);
static_assert(offsetof(TDatensatz, Datum) == 1024);
static_assert(offsetof(TDatensatz, Bearbeiter) == 1536);
static_assert(offsetof(TDatensatz, Firma) == 2048);
static_assert(offsetof(TDatensatz, Ansprechpartner) == 2560);
static_assert(offsetof(TDatensatz, Strasse) == 3072);
static_assert(offsetof(TDatensatz, Ort) == 3584);
static_assert(offsetof(TDatensatz, Tel) == 4096);
static_assert(offsetof(TDatensatz, Fax) == 4608);
static_assert(offsetof(TDatensatz, email) == 5120);
static_assert(offsetof(TDatensatz, Staat) == 5632);
static_assert(offsetof(TDatensatz, Komponente) == 6144);
static_assert(offsetof(TDatensatz, Name) == 6656);
static_assert(offsetof(TDatensatz, Geometrie) == 7168);
static_assert(offsetof(TDatensatz, Berechnung) == 7172);
static_assert(offsetof(TDatensatz, Verlegung) == 7176);
static_assert(offsetof(TDatensatz, dRohr) == 7184);
static_assert(offsetof(TDatensatz, Schichtdicke) == 7192);
static_assert(offsetof(TDatensatz, dicke) == 7296);
static_assert(offsetof(TDatensatz, Daemmdicke) == 7408);
static_assert(offsetof(TDatensatz, TInnen) == 7416);
static_assert(offsetof(TDatensatz, TAussen) == 7424);
static_assert(offsetof(TDatensatz, Praxisfaktor) == 7432);
static_assert(offsetof(TDatensatz, vWind) == 7440);
static_assert(offsetof(TDatensatz, AlphaAussen) == 7448);
static_assert(offsetof(TDatensatz, Flaeche) == 7456);
static_assert(offsetof(TDatensatz, Masse) == 7464);
static_assert(offsetof(TDatensatz, Laenge) == 7472);
static_assert(offsetof(TDatensatz, Massenstrom) == 7480);
static_assert(offsetof(TDatensatz, WaermeKap) == 7488);
static_assert(offsetof(TDatensatz, Temp) == 7496);
static_assert(offsetof(TDatensatz, Waermeverlust) == 7616);
static_assert(offsetof(TDatensatz, UWert) == 7624);
static_assert(offsetof(TDatensatz, RWert) == 7632);
static_assert(offsetof(TDatensatz, NullWaermeverlust) == 7640);
static_assert(offsetof(TDatensatz, Waermestrom) == 7648);
static_assert(offsetof(TDatensatz, NullWaermestrom) == 7656);
static_assert(offsetof(TDatensatz, MaxTemp) == 7664);
static_assert(offsetof(TDatensatz, MaxWaermestrom) == 7784);
static_assert(offsetof(TDatensatz, waermeleit) == 7792);
static_assert(offsetof(TDatensatz, AxialDeltaTemp) == 7904);
static_assert(offsetof(TDatensatz, RetComment) == 7912);
static_assert(offsetof(TDatensatz, warning) == 8116);
static_assert(offsetof(TDatensatz, Schichtnr) == 8204);
static_assert(offsetof(TDatensatz, Schicht) == 8256);
static_assert(offsetof(TDatensatz, Mantel) == 154792);
static_assert(offsetof(TDatensatz, Stuetze) == 155320);
static_assert(offsetof(TDatensatz, Abschreibungsdauer) == 155840);
static_assert(offsetof(TDatensatz, waermepreiskWh) == 155848);
static_assert(offsetof(TDatensatz, Betriebsstunden) == 155856);
static_assert(offsetof(TDatensatz, Preiskategorie) == 155864);
static_assert(offsetof(TDatensatz, Ersparnis) == 155872);
static_assert(offsetof(TDatensatz, QErsparnis) == 155880);
static_assert(offsetof(TDatensatz, Waermekosten) == 155888);
static_assert(offsetof(TDatensatz, Daemmstoffkosten) == 155896);
static_assert(offsetof(TDatensatz, ExistDicke) == 155904);
static_assert(offsetof(TDatensatz, Aufhaengung) == 166824);
static_assert(offsetof(TDatensatz, Gesamtkostenminimum) == 166832);
static_assert(offsetof(TDatensatz, Daemmungskosten) == 166840);
static_assert(offsetof(TDatensatz, EinKosten) == 166848);
static_assert(offsetof(TDatensatz, CharaktLaenge) == 166960);
static_assert(offsetof(TDatensatz, Zeit) == 166968);
static_assert(offsetof(TDatensatz, Dichte) == 166976);
static_assert(offsetof(TDatensatz, HydraulDurchmesser) == 166984);
static_assert(offsetof(TDatensatz, MediumWaermeleit) == 166992);
static_assert(offsetof(TDatensatz, vMedium) == 167000);
static_assert(offsetof(TDatensatz, AlphaInnen) == 167008);
static_assert(offsetof(TDatensatz, ZeitlDeltaTemp) == 167016);
static_assert(offsetof(TDatensatz, RelFeuchteInnen) == 167024);
static_assert(offsetof(TDatensatz, RelFeuchteAussen) == 167032);
static_assert(offsetof(TDatensatz, DiffStromVDI) == 167040);
static_assert(offsetof(TDatensatz, DiffStromAGI) == 167048);
static_assert(offsetof(TDatensatz, Medium) == 167056);
static_assert(offsetof(TDatensatz, Mantelitem) == 167060);
static_assert(offsetof(TDatensatz, stuetzitem) == 167064);
static_assert(offsetof(TDatensatz, mediumitem) == 167068);
static_assert(offsetof(TDatensatz, verlegungitem) == 167072);
static_assert(offsetof(TDatensatz, geometrieitem) == 167076);
static_assert(offsetof(TDatensatz, berechnungsitem) == 167080);
static_assert(offsetof(TDatensatz, Schichtanzahl) == 167084);
static_assert(offsetof(TDatensatz, Geometrie_Wand) == 167088);
static_assert(offsetof(TDatensatz, Volumenstrom) == 167089);
static_assert(offsetof(TDatensatz, Amortisation) == 167096);
static_assert(offsetof(TDatensatz, Eisansatz) == 167104);
static_assert(offsetof(TDatensatz, Temperde) == 167112);
static_assert(offsetof(TDatensatz, Tiefe) == 167120);
static_assert(offsetof(TDatensatz, Leitferde) == 167128);
static_assert(offsetof(TDatensatz, Einfrierzeit) == 167136);
static_assert(offsetof(TDatensatz, Sandflaeche) == 167144);
static_assert(offsetof(TDatensatz, AnlageWB) == 167152);
static_assert(offsetof(TDatensatz, KanalPe) == 183152);
static_assert(offsetof(TDatensatz, KanalPi) == 183160);
static_assert(offsetof(TDatensatz, LaengeW) == 183168);
static_assert(offsetof(TDatensatz, BreiteW) == 183176);
static_assert(offsetof(TDatensatz, HoeheW) == 183184);
static_assert(offsetof(TDatensatz, DurchmesserW) == 183192);
static_assert(offsetof(TDatensatz, Mediumstr) == 183200);
static_assert(offsetof(TDatensatz, Mantelstr) == 183712);
static_assert(offsetof(TDatensatz, Klimastr) == 184224);
static_assert(offsetof(TDatensatz, LageSchichten) == 184736);
static_assert(offsetof(TDatensatz, ZSumme) == 184752);
static_assert(offsetof(TDatensatz, ZSternSumme) == 184760);
static_assert(offsetof(TDatensatz, ZSternSummeohneU) == 184768);
static_assert(offsetof(TDatensatz, Flaechewaermestrom) == 184776);
static_assert(offsetof(TDatensatz, Flaechewaermeverlust) == 184784);

// The open project: 11 variants of 31 component slots, variant-major.
inline constexpr int letzteVariante = 10;
inline constexpr int letzteKomponente = 30;
using TDatavariants =
    IndexedArray<IndexedArray<TDatensatz, 0, letzteKomponente>, 0, letzteVariante>;
static_assert(sizeof(TDatavariants) == 63014072);

// The language-independent component keys stored in Komponente, by geometry code 1..6.
std::u16string_view komponentenSchluessel(std::int32_t geometrie);

// Copies the twelve project-header texts (object to country) of one record into another.
void copyProjectHeader(TDatensatz &to, const TDatensatz &from);

// True when the slot holds a component, i.e. its key is one of the six kind words.
bool belegt(const TDatensatz &record);

} // namespace quilora
