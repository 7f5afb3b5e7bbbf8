#include "OlderLayouts.h"

#include "Codepage1252.h"
#include "ProjectImage.h"
#include "RecordReset.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <string_view>

namespace quilora {

namespace {

enum class Version { V40, V50 };

// Where a field lies in the 4.0 record, the 5.0 record and the current record.
struct Place {
    std::size_t v40;
    std::size_t v50;
    std::size_t now;

    std::size_t in(Version version) const { return version == Version::V40 ? v40 : v50; }
};

enum class Kind {
    Numbers,    // `length` bytes of numbers whose layout is the same in all three records
    Text,       // string[`length`] in 4.0, string[255] in 5.0, Text256 now
    Datenblatt, // string[`length`] in 4.0, string[255] in 5.0 and now, copied as it is
    Records,    // `count` nested records of `record`'s layout, one after the other
};

struct Layout;

struct Field {
    Kind kind;
    Place at;
    std::size_t length = 0;
    int count = 1;
    const Layout *record = nullptr;
};

struct Layout {
    Place size;
    std::span<const Field> fields;
};

constexpr std::size_t longString = 255;

Field numbers(Place at, std::size_t length)
{
    return {Kind::Numbers, at, length};
}

Field text(Place at, std::size_t capacity40)
{
    return {Kind::Text, at, capacity40};
}

Field records(Place at, int count, const Layout &record)
{
    return {Kind::Records, at, 0, count, &record};
}

const Field tfgesFields[] = {
    numbers({0, 0, offsetof(Tfges, fges)}, 8),
    text({8, 8, offsetof(Tfges, fgesAnhang2)}, 40),
    numbers({52, 264, offsetof(Tfges, fgesAuswahl)}, 4),
    numbers({56, 272, offsetof(Tfges, fnichtlinear)}, 16), // fnichtlinear, fFugen
    numbers({72, 288, offsetof(Tfges, fFugenwahl)}, 4),
    numbers({80, 296, offsetof(Tfges, fRohdichte)}, 40), // fRohdichte .. fStrahlung
};
const Layout tfgesLayout{{120, 336, sizeof(Tfges)}, tfgesFields};

const Field regelWBFields[] = {
    text({0, 0, offsetof(TRegelWB, StegWB)}, 60),
    numbers({64, 256, offsetof(TRegelWB, StegWBWert)}, 12), // StegWBWert, Anzahl
};
const Layout regelWBLayout{{80, 272, sizeof(TRegelWB)}, regelWBFields};

const Field daemmstoffFields[] = {
    text({0, 0, offsetof(Daemmstoff, aktiv)}, 1),
    text({2, 256, offsetof(Daemmstoff, nam)}, 40),
    {Kind::Datenblatt, {43, 512, offsetof(Daemmstoff, Datenblatt)}, 12},
    numbers({56, 768, offsetof(Daemmstoff, Fkt)}, 4),
    // koeff1 .. koeff9, sdWert, maxTempInnen, maxTempAussen, Preistyp, dInnen and the 20
    // thickness rows with their prices
    numbers({64, 776, offsetof(Daemmstoff, koeff1)}, 912),
    numbers({976, 1688, offsetof(Daemmstoff, Rohrgeometrie)}, 3), // .. Hersteller
    // Mitteltemperatur1..4, Waermeleitfaehigkeit1..4
    numbers({984, 1696, offsetof(Daemmstoff, Mitteltemperatur1)}, 64),
    text({1048, 1760, offsetof(Daemmstoff, MemoLine1)}, 60),
    text({1109, 2016, offsetof(Daemmstoff, MemoLine2)}, 60),
    text({1170, 2272, offsetof(Daemmstoff, MemoLine3)}, 60),
    text({1231, 2528, offsetof(Daemmstoff, MemoLine4)}, 60),
    text({1292, 2784, offsetof(Daemmstoff, MemoLine5)}, 60),
    text({1353, 3040, offsetof(Daemmstoff, MemoLine6)}, 60),
    // Dickenanzahl, Memolineanzahl, EndPlatz, Eintragungsplatz
    numbers({1416, 3296, offsetof(Daemmstoff, Dickenanzahl)}, 16),
    records({1432, 3312, offsetof(Daemmstoff, fgesWB)}, 1, tfgesLayout),
    records({1552, 3648, offsetof(Daemmstoff, RegelWB)}, 10, regelWBLayout),
    // RegelWBSumme, faktorb, MitteltempWB, GeometrieWB, MantelWB, DaemmdickeWB,
    // Direkteingabe, LageSchicht
    numbers({2352, 6368, offsetof(Daemmstoff, RegelWBSumme)}, 37),
};
const Layout daemmstoffLayout{{2392, 6408, sizeof(Daemmstoff)}, daemmstoffFields};

const Field ummantelungFields[] = {
    text({0, 0, offsetof(Ummantelung, nam)}, 40),
    numbers({48, 256, offsetof(Ummantelung, Strahlungskoeff)}, 16), // .. CStrahlung
};
const Layout ummantelungLayout{{64, 272, sizeof(Ummantelung)}, ummantelungFields};

const Field stuetzeFields[] = {
    text({0, 0, offsetof(Stuetzkonstruktion, nam)}, 40),
    numbers({48, 256, offsetof(Stuetzkonstruktion, Zuschlag)}, 8),
};
const Layout stuetzeLayout{{56, 264, sizeof(Stuetzkonstruktion)}, stuetzeFields};

const Field anlageWBFields[] = {
    text({0, 0, offsetof(TanlageWB, anlageWBname)}, 60),
    // anlageWBTyp .. anlageWBAnhang14DN
    numbers({64, 256, offsetof(TanlageWB, anlageWBTyp)}, 52),
    text({116, 308, offsetof(TanlageWB, anlageWBAnhang14LBereich)}, 40),
    numbers({160, 568, offsetof(TanlageWB, anlageWBAnhang14Laenge)}, 8),
    text({168, 576, offsetof(TanlageWB, anlageWBAnhang14Anzahl)}, 40),
};
const Layout anlageWBLayout{{216, 832, sizeof(TanlageWB)}, anlageWBFields};

constexpr std::size_t headerText40 = 61;
constexpr std::size_t headerText50 = 256;

// The fourteen texts from Objektbezeichnung to Name lie one after the other.
constexpr Place headerText(std::size_t index)
{
    return {index * headerText40, index * headerText50,
            offsetof(TDatensatz, Objektbezeichnung) + index * sizeof(Text256)};
}

const Field datensatzFields[] = {
    text(headerText(0), 60),
    text(headerText(1), 60),
    text(headerText(2), 60),
    text(headerText(3), 60),
    text(headerText(4), 60),
    text(headerText(5), 60),
    text(headerText(6), 60),
    text(headerText(7), 60),
    text(headerText(8), 60),
    text(headerText(9), 60),
    text(headerText(10), 60),
    text(headerText(11), 60),
    text(headerText(12), 60),
    text(headerText(13), 60),
    numbers({856, 3584, offsetof(TDatensatz, Geometrie)}, 12), // .. Verlegung
    // dRohr .. AxialDeltaTemp, RetComment, warning, Schichtnr
    numbers({872, 3600, offsetof(TDatensatz, dRohr)}, 1072),
    records({1944, 4672, offsetof(TDatensatz, Schicht)}, maxSchichten, daemmstoffLayout),
    records({33040, 87976, offsetof(TDatensatz, Mantel)}, 1, ummantelungLayout),
    records({33104, 88248, offsetof(TDatensatz, Stuetze)}, 1, stuetzeLayout),
    // Abschreibungsdauer .. Daemmstoffkosten, ExistDicke, Aufhaengung .. Sandflaeche
    numbers({33160, 88512, offsetof(TDatensatz, Abschreibungsdauer)}, 11312),
    records({44472, 99824, offsetof(TDatensatz, AnlageWB)}, 10, anlageWBLayout),
    numbers({46632, 108144, offsetof(TDatensatz, KanalPe)}, 48), // .. DurchmesserW
    text({46680, 108192, offsetof(TDatensatz, Mediumstr)}, 60),
    text({46741, 108448, offsetof(TDatensatz, Mantelstr)}, 60),
    text({46802, 108704, offsetof(TDatensatz, Klimastr)}, 60),
    numbers({46863, 108960, offsetof(TDatensatz, LageSchichten)}, 13),
    // ZSumme, ZSternSumme, ZSternSummeohneU, Flaechewaermestrom, Flaechewaermeverlust
    numbers({46880, 108976, offsetof(TDatensatz, ZSumme)}, 40),
};
const Layout datensatzLayout{{sizeofTDatensatz40, sizeofTDatensatz50, sizeof(TDatensatz)},
                             datensatzFields};

// The characters of a short string, or nothing when its length byte exceeds the field.
std::string_view shortString(const std::byte *field, std::size_t capacity)
{
    const auto length = static_cast<std::size_t>(field[0]);
    if (length > capacity)
        return {};
    return {reinterpret_cast<const char *>(field + 1), length};
}

void convert(const Layout &layout, Version version, const std::byte *from, std::byte *to)
{
    for (const Field &field : layout.fields) {
        const std::byte *source = from + field.at.in(version);
        std::byte *target = to + field.at.now;
        const std::size_t capacity = version == Version::V40 ? field.length : longString;
        switch (field.kind) {
        case Kind::Numbers:
            std::memcpy(target, source, field.length);
            break;
        case Kind::Text: {
            Text256 converted{};
            writeText(converted, fromCodepage1252(shortString(source, capacity)));
            std::memcpy(target, &converted, sizeof converted);
            break;
        }
        case Kind::Datenblatt: {
            ShortString255 copied{};
            const std::string_view characters = shortString(source, capacity);
            copied.length = static_cast<std::uint8_t>(characters.size());
            std::copy(characters.begin(), characters.end(), copied.bytes);
            std::memcpy(target, &copied, sizeof copied);
            break;
        }
        case Kind::Records:
            for (int i = 0; i < field.count; ++i)
                convert(*field.record, version,
                        source + static_cast<std::size_t>(i) * field.record->size.in(version),
                        target + static_cast<std::size_t>(i) * field.record->size.now);
            break;
        }
    }
}

// Two fields of the older generations meant something else there: Abschreibungsdauer was a
// depreciation period in years, where this program keeps the plant expenditure factor, and
// MaxTemp a search profile, whose outer face this program reads as the typed surface
// limit. Copied, a period of 10 years would multiply cost, CO2 and energy by 10 and a
// profile would become a limit nobody typed; the converted component starts without both.
void forgetOlderMeanings(TDatensatz &slot)
{
    slot.Abschreibungsdauer = 0;
    for (double &limit : slot.MaxTemp)
        limit = 0;
}

void convertRecord(const std::byte *record, Version version, TDatensatz &slot)
{
    resetSlot(slot);
    convert(datensatzLayout, version, record, reinterpret_cast<std::byte *>(&slot));
    forgetOlderMeanings(slot);
    sanitizeRecord(slot);
}

void convertProject(std::span<const std::byte> image, Version version, TDatavariants &project)
{
    const std::size_t recordSize = datensatzLayout.size.in(version);
    assert(image.size() >= recordSize * (letzteVariante + 1) * (letzteKomponente + 1));
    std::size_t offset = 0;
    for (auto &variant : project) {
        for (TDatensatz &slot : variant) {
            convertRecord(image.data() + offset, version, slot);
            offset += recordSize;
        }
    }
}

} // namespace

void Datensatz40(std::span<const std::byte> record, TDatensatz &slot)
{
    assert(record.size() >= sizeofTDatensatz40);
    convertRecord(record.data(), Version::V40, slot);
}

void Datensatz50(std::span<const std::byte> record, TDatensatz &slot)
{
    assert(record.size() >= sizeofTDatensatz50);
    convertRecord(record.data(), Version::V50, slot);
}

void Uebertragung40(std::span<const std::byte> image, TDatavariants &project)
{
    convertProject(image, Version::V40, project);
}

void Uebertragung50(std::span<const std::byte> image, TDatavariants &project)
{
    convertProject(image, Version::V50, project);
}

} // namespace quilora
