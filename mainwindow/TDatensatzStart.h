#pragma once

#include "engine/LayerParts.h"
#include "engine/RecordText.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace quilora {

// The record of default values, 8,064 bytes, stored as it is in the options file
// "QLOptions.cfg". Fields described as carried are never set by the program: they keep what
// was read, and a file the program creates holds zeros there.
struct TDatensatzStart {
    // project header
    Text256 Objektbezeichnung;
    Text256 Auftragsnummer;
    Text256 Datum; // carried
    Text256 Bearbeiter;
    Text256 Firma;
    Text256 Ansprechpartner;
    Text256 Strasse;
    Text256 Ort;
    Text256 Tel;
    Text256 Fax;
    Text256 email;
    Text256 Staat;
    std::int32_t Verlegung; // carried
    std::uint8_t pad6148[4];
    double TInnen;              // carried
    double TAussen;             // carried
    double Praxisfaktor;        // carried
    double vWind;               // carried
    Ummantelung Mantel;         // carried
    Stuetzkonstruktion Stuetze; // carried
    double waermepreiskWh;      // energy price per kWh
    double Betriebsstunden;     // operating hours per year
    double Waermekosten;        // carried
    double Daemmstoffkosten;    // carried
    ShortString255 item1;       // carried
    ShortString255 item2;       // carried
    ShortString255 item3;       // carried
    // Positions in the lists of operating time, energy carrier, plant and currency; -1 none.
    std::int32_t item1index;
    std::int32_t item2index;
    std::int32_t item3index;
    std::int32_t item4index;
    double anlage;      // plant expenditure factor shown in the dialog
    double nutzflaeche; // floor area, m²
};
static_assert(sizeof(TDatensatzStart) == 8064);
static_assert(std::is_trivially_copyable_v<TDatensatzStart> &&
              std::is_standard_layout_v<TDatensatzStart>);
static_assert(offsetof(TDatensatzStart, Objektbezeichnung) == 0);
static_assert(offsetof(TDatensatzStart, Auftragsnummer) == 512);
static_assert(offsetof(TDatensatzStart, Datum) == 1024);
static_assert(offsetof(TDatensatzStart, Bearbeiter) == 1536);
static_assert(offsetof(TDatensatzStart, Firma) == 2048);
static_assert(offsetof(TDatensatzStart, Ansprechpartner) == 2560);
static_assert(offsetof(TDatensatzStart, Strasse) == 3072);
static_assert(offsetof(TDatensatzStart, Ort) == 3584);
static_assert(offsetof(TDatensatzStart, Tel) == 4096);
static_assert(offsetof(TDatensatzStart, Fax) == 4608);
static_assert(offsetof(TDatensatzStart, email) == 5120);
static_assert(offsetof(TDatensatzStart, Staat) == 5632);
static_assert(offsetof(TDatensatzStart, Verlegung) == 6144);
static_assert(offsetof(TDatensatzStart, pad6148) == 6148);
static_assert(offsetof(TDatensatzStart, TInnen) == 6152);
static_assert(offsetof(TDatensatzStart, TAussen) == 6160);
static_assert(offsetof(TDatensatzStart, Praxisfaktor) == 6168);
static_assert(offsetof(TDatensatzStart, vWind) == 6176);
static_assert(offsetof(TDatensatzStart, Mantel) == 6184);
static_assert(offsetof(TDatensatzStart, Stuetze) == 6712);
static_assert(offsetof(TDatensatzStart, waermepreiskWh) == 7232);
static_assert(offsetof(TDatensatzStart, Betriebsstunden) == 7240);
static_assert(offsetof(TDatensatzStart, Waermekosten) == 7248);
static_assert(offsetof(TDatensatzStart, Daemmstoffkosten) == 7256);
static_assert(offsetof(TDatensatzStart, item1) == 7264);
static_assert(offsetof(TDatensatzStart, item2) == 7520);
static_assert(offsetof(TDatensatzStart, item3) == 7776);
static_assert(offsetof(TDatensatzStart, item1index) == 8032);
static_assert(offsetof(TDatensatzStart, item2index) == 8036);
static_assert(offsetof(TDatensatzStart, item3index) == 8040);
static_assert(offsetof(TDatensatzStart, item4index) == 8044);
static_assert(offsetof(TDatensatzStart, anlage) == 8048);
static_assert(offsetof(TDatensatzStart, nutzflaeche) == 8056);

// The record before anything was read or taken over: zero in all bytes, except that no list
// entry is chosen, so that a file made from it never selects the first operating time,
// energy carrier, plant or currency when it is read.
TDatensatzStart neuerDatensatzStart();

} // namespace quilora
