#pragma once

// The small records that a layer and a component are built of. Every struct matches the
// project file byte for byte; the asserts pin each size and offset.

#include "IndexedArray.h"
#include "RecordText.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace quilora {

static_assert(std::endian::native == std::endian::little,
              "records are stored as little-endian memory images");

// Operating-conductivity factor of a layer and its partial factors.
struct Tfges {
    double fges; // 0 is read as 1.0
    Text256 fgesAnhang2;
    std::int32_t fgesAuswahl;
    std::uint8_t pad524[4];
    double fnichtlinear;
    double fFugen;
    std::int32_t fFugenwahl;
    std::uint8_t pad548[4];
    double fRohdichte; // holds the factor for convection in vertical insulation
    double fKompression;
    double fFeuchte;
    double fAlterung;
    double fStrahlung;
};
static_assert(sizeof(Tfges) == 592);
static_assert(offsetof(Tfges, fges) == 0);
static_assert(offsetof(Tfges, fgesAnhang2) == 8);
static_assert(offsetof(Tfges, fgesAuswahl) == 520);
static_assert(offsetof(Tfges, fnichtlinear) == 528);
static_assert(offsetof(Tfges, fFugen) == 536);
static_assert(offsetof(Tfges, fFugenwahl) == 544);
static_assert(offsetof(Tfges, fRohdichte) == 552);
static_assert(offsetof(Tfges, fKompression) == 560);
static_assert(offsetof(Tfges, fFeuchte) == 568);
static_assert(offsetof(Tfges, fAlterung) == 576);
static_assert(offsetof(Tfges, fStrahlung) == 584);

// One regular thermal bridge of a layer.
struct TRegelWB {
    Text256 StegWB;
    double StegWBWert;   // surcharge of one bridge, W/(m·K)
    std::int32_t Anzahl; // per metre of pipe or per square metre
    std::uint8_t pad524[4];
};
static_assert(sizeof(TRegelWB) == 528);
static_assert(offsetof(TRegelWB, StegWB) == 0);
static_assert(offsetof(TRegelWB, StegWBWert) == 512);
static_assert(offsetof(TRegelWB, Anzahl) == 520);

// Cladding of the outer surface.
struct Ummantelung {
    Text256 nam;
    double Strahlungskoeff;
    double CStrahlung;
};
static_assert(sizeof(Ummantelung) == 528);
static_assert(offsetof(Ummantelung, nam) == 0);
static_assert(offsetof(Ummantelung, Strahlungskoeff) == 512);
static_assert(offsetof(Ummantelung, CStrahlung) == 520);

// Support construction.
struct Stuetzkonstruktion {
    Text256 nam;
    double Zuschlag;
};
static_assert(sizeof(Stuetzkonstruktion) == 520);
static_assert(offsetof(Stuetzkonstruktion, nam) == 0);
static_assert(offsetof(Stuetzkonstruktion, Zuschlag) == 512);

// One available thickness of a product with its prices. In a component's table only
// element 0 of a layer is used: d = largest thickness in m (0: no limit), p1 = count.
struct ExistTyp {
    double d;
    double p1;
    double p2;
    double p3;
    double lpp;
};
static_assert(sizeof(ExistTyp) == 40);
static_assert(offsetof(ExistTyp, d) == 0);
static_assert(offsetof(ExistTyp, p1) == 8);
static_assert(offsetof(ExistTyp, p2) == 16);
static_assert(offsetof(ExistTyp, p3) == 24);
static_assert(offsetof(ExistTyp, lpp) == 32);

// One plant thermal bridge of a component.
struct TanlageWB {
    Text256 anlageWBname;
    std::int32_t anlageWBTyp; // 1 equivalent length, 2 lump-sum/direct/catalogue, 3 row not chosen
    std::int32_t anlageWBAnzahl;
    double anlageWBWert;
    double anlageeqlaenge;
    double anlagerohrlaenge;
    std::int32_t anlagepauschalwahl;
    std::int32_t anlageWBAnhang14flansch;
    std::int32_t anlageWBAnhang14armatur;
    std::int32_t anlageWBAnhang14temperatur;
    std::int32_t anlageWBAnhang14DN;
    Text256 anlageWBAnhang14LBereich;
    std::uint8_t pad1076[4];
    double anlageWBAnhang14Laenge;
    Text256 anlageWBAnhang14Anzahl;
};
static_assert(sizeof(TanlageWB) == 1600);
static_assert(offsetof(TanlageWB, anlageWBname) == 0);
static_assert(offsetof(TanlageWB, anlageWBTyp) == 512);
static_assert(offsetof(TanlageWB, anlageWBAnzahl) == 516);
static_assert(offsetof(TanlageWB, anlageWBWert) == 520);
static_assert(offsetof(TanlageWB, anlageeqlaenge) == 528);
static_assert(offsetof(TanlageWB, anlagerohrlaenge) == 536);
static_assert(offsetof(TanlageWB, anlagepauschalwahl) == 544);
static_assert(offsetof(TanlageWB, anlageWBAnhang14flansch) == 548);
static_assert(offsetof(TanlageWB, anlageWBAnhang14armatur) == 552);
static_assert(offsetof(TanlageWB, anlageWBAnhang14temperatur) == 556);
static_assert(offsetof(TanlageWB, anlageWBAnhang14DN) == 560);
static_assert(offsetof(TanlageWB, anlageWBAnhang14LBereich) == 564);
static_assert(offsetof(TanlageWB, anlageWBAnhang14Laenge) == 1080);
static_assert(offsetof(TanlageWB, anlageWBAnhang14Anzahl) == 1088);

// One warning: a code 1..8 and the layer concerned (0 for none).
struct warntyp {
    std::int32_t code;
    std::int32_t comment;
};
static_assert(sizeof(warntyp) == 8);
static_assert(offsetof(warntyp, code) == 0);
static_assert(offsetof(warntyp, comment) == 4);

} // namespace quilora
