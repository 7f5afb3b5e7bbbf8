#include "OlderImageBuilder.h"

#include "engine/OlderLayouts.h"
#include "engine/ProjectImage.h"
#include "engine/RecordText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quilora {
namespace {

using testing::OlderImage;
using testing::OlderOffset;
using testing::OlderVersion;

constexpr OlderVersion versions[] = {OlderVersion::V40, OlderVersion::V50};

const char *versionName(OlderVersion version)
{
    return version == OlderVersion::V40 ? "4.0" : "5.0";
}

// Offsets of the nested records inside a component record, from the file description.
constexpr OlderOffset layer(int k, std::size_t in40, std::size_t in50)
{
    return {1944 + static_cast<std::size_t>(k - 1) * 2392 + in40,
            4672 + static_cast<std::size_t>(k - 1) * 6408 + in50};
}
constexpr OlderOffset plantBridge(int k, std::size_t in40, std::size_t in50)
{
    return {44472 + static_cast<std::size_t>(k - 1) * 216 + in40,
            99824 + static_cast<std::size_t>(k - 1) * 832 + in50};
}

std::unique_ptr<TDatavariants> converted(const OlderImage &image)
{
    auto project = std::make_unique<TDatavariants>();
    if (image.version() == OlderVersion::V40)
        Uebertragung40(image.bytes(), *project);
    else
        Uebertragung50(image.bytes(), *project);
    return project;
}

// Numbers travel with their bit patterns. Codes and counts that the loader checks get
// values in their ranges; everything else a pattern that no conversion would produce.
struct NumberField {
    const char *name;
    OlderOffset at;
    std::size_t size;
    std::uint64_t value;
    const void *(*field)(const TDatensatz &);
};

#define FIELD(expression) [](const TDatensatz &r) -> const void * { return &r.expression; }

constexpr std::uint64_t oddDouble = 0x40934A456D5CFAADull; // 1234.5678
constexpr std::uint64_t nanPayload = 0x7FF8DEADBEEF0001ull;

const NumberField numberFields[] = {
    {"Geometrie", {856, 3584}, 4, 3, FIELD(Geometrie)},
    {"Verlegung", {864, 3592}, 4, 5, FIELD(Verlegung)},
    {"dRohr", {872, 3600}, 8, oddDouble, FIELD(dRohr)},
    {"Schichtdicke[13]", {976, 3704}, 8, oddDouble + 1, FIELD(Schichtdicke[13])},
    {"Temp[14]", {1296, 4024}, 8, nanPayload, FIELD(Temp[14])},
    {"RetComment[50]", {1800, 4528}, 4, 0x12345678, FIELD(RetComment[50])},
    {"warning[10].comment", {1888, 4616}, 4, 7, FIELD(warning[10].comment)},
    {"Schichtnr[13]", {1940, 4668}, 4, 0x0A0B0C0D, FIELD(Schichtnr[13])},
    {"Schicht[1].Fkt", layer(1, 56, 768), 4, 2, FIELD(Schicht[1].Fkt)},
    {"Schicht[13].koeff9", layer(13, 128, 840), 8, oddDouble + 2, FIELD(Schicht[13].koeff9)},
    {"Schicht[13].Preistyp", layer(13, 160, 872), 4, 1, FIELD(Schicht[13].Preistyp)},
    {"Schicht[13].dInnen", layer(13, 168, 880), 8, oddDouble + 3, FIELD(Schicht[13].dInnen)},
    {"Schicht[13].Indiv3Preis20", layer(13, 176 + 19 * 40 + 32, 888 + 19 * 40 + 32), 8,
     oddDouble + 4, FIELD(Schicht[13].Dicken[20].Indiv3Preis)},
    {"Schicht[2].Hersteller", layer(2, 978, 1690), 1, 1, FIELD(Schicht[2].Hersteller)},
    {"Schicht[2].Waermeleitfaehigkeit4", layer(2, 1040, 1752), 8, oddDouble + 5,
     FIELD(Schicht[2].Waermeleitfaehigkeit4)},
    {"Schicht[2].Dickenanzahl", layer(2, 1416, 3296), 4, 12, FIELD(Schicht[2].Dickenanzahl)},
    {"Schicht[2].EndPlatz", layer(2, 1424, 3304), 4, 0x01020304, FIELD(Schicht[2].EndPlatz)},
    {"fgesWB.fgesAuswahl", layer(3, 1432 + 52, 3312 + 264), 4, 1,
     FIELD(Schicht[3].fgesWB.fgesAuswahl)},
    {"fgesWB.fnichtlinear", layer(3, 1432 + 56, 3312 + 272), 8, oddDouble + 6,
     FIELD(Schicht[3].fgesWB.fnichtlinear)},
    {"fgesWB.fFugenwahl", layer(3, 1432 + 72, 3312 + 288), 4, 2,
     FIELD(Schicht[3].fgesWB.fFugenwahl)},
    {"fgesWB.fStrahlung", layer(3, 1432 + 112, 3312 + 328), 8, oddDouble + 7,
     FIELD(Schicht[3].fgesWB.fStrahlung)},
    {"RegelWB[10].StegWBWert", layer(4, 1552 + 9 * 80 + 64, 3648 + 9 * 272 + 256), 8, oddDouble + 8,
     FIELD(Schicht[4].RegelWB[10].StegWBWert)},
    {"RegelWB[10].Anzahl", layer(4, 1552 + 9 * 80 + 72, 3648 + 9 * 272 + 264), 4, 9,
     FIELD(Schicht[4].RegelWB[10].Anzahl)},
    {"Schicht[4].faktorb", layer(4, 2360, 6376), 8, oddDouble + 9, FIELD(Schicht[4].faktorb)},
    {"Schicht[4].Direkteingabe", layer(4, 2384, 6400), 4, 1, FIELD(Schicht[4].Direkteingabe)},
    {"Schicht[4].LageSchicht", layer(4, 2388, 6404), 1, 2, FIELD(Schicht[4].LageSchicht)},
    {"Mantel.CStrahlung", {33096, 88240}, 8, oddDouble + 10, FIELD(Mantel.CStrahlung)},
    {"Stuetze.Zuschlag", {33152, 88504}, 8, oddDouble + 11, FIELD(Stuetze.Zuschlag)},
    {"Preiskategorie", {33184, 88536}, 4, 3, FIELD(Preiskategorie)},
    {"ExistDicke[13][20].lpp",
     {33224 + 272 * 40 + 32, 88576 + 272 * 40 + 32},
     8,
     oddDouble + 12,
     FIELD(ExistDicke[13][20].lpp)},
    {"Aufhaengung", {44144, 99496}, 4, 1, FIELD(Aufhaengung)},
    {"EinKosten[14]", {44272, 99624}, 8, oddDouble + 13, FIELD(EinKosten[14])},
    {"Medium", {44376, 99728}, 4, 2, FIELD(Medium)},
    {"berechnungsitem", {44400, 99752}, 4, 4, FIELD(berechnungsitem)},
    {"Schichtanzahl", {44404, 99756}, 4, 7, FIELD(Schichtanzahl)},
    {"Volumenstrom", {44409, 99761}, 1, 1, FIELD(Volumenstrom)},
    {"Sandflaeche", {44464, 99816}, 8, oddDouble + 14, FIELD(Sandflaeche)},
    {"AnlageWB[10].anlagepauschalwahl", plantBridge(10, 96, 288), 4, 3,
     FIELD(AnlageWB[10].anlagepauschalwahl)},
    {"AnlageWB[10].anlageWBAnhang14DN", plantBridge(10, 112, 304), 4, 150,
     FIELD(AnlageWB[10].anlageWBAnhang14DN)},
    {"AnlageWB[10].anlageWBAnhang14Laenge", plantBridge(10, 160, 568), 8, oddDouble + 15,
     FIELD(AnlageWB[10].anlageWBAnhang14Laenge)},
    {"DurchmesserW", {46672, 108184}, 8, oddDouble + 16, FIELD(DurchmesserW)},
    {"LageSchichten[13]", {46875, 108972}, 1, 3, FIELD(LageSchichten[13])},
    {"Flaechewaermeverlust", {46912, 109008}, 8, oddDouble + 17, FIELD(Flaechewaermeverlust)},
};

TEST(OlderLayouts, NumbersKeepTheirBitPatternsInEverySlot)
{
    const std::pair<int, int> slots[] = {{0, 0}, {1, 2}, {10, 30}};
    for (OlderVersion version : versions) {
        SCOPED_TRACE(versionName(version));
        OlderImage image(version);
        for (const auto &[v, c] : slots) {
            for (const NumberField &f : numberFields)
                std::memcpy(image.at(v, c, f.at), &f.value, f.size);
        }
        const auto project = converted(image);
        for (const auto &[v, c] : slots) {
            for (const NumberField &f : numberFields) {
                SCOPED_TRACE(f.name);
                EXPECT_EQ(std::memcmp(f.field((*project)[v][c]), &f.value, f.size), 0)
                    << "slot " << v << "/" << c;
            }
        }
    }
}

// Texts are Windows-1252 in the file: "Müller & Söhne – Dämmtechnik €" has ü FC, ö F6,
// the en dash 96, ä E4 and the euro sign 80 in the code page's published table.
constexpr std::string_view company1252 = "M\xFCller & S\xF6hne \x96 D\xE4mmtechnik \x80";
constexpr std::u16string_view companyText = u"Müller & Söhne – Dämmtechnik €";

struct TextField {
    const char *name;
    OlderOffset at;
    std::size_t capacity40;
    const Text256 &(*field)(const TDatensatz &);
};

#define TEXT(expression) [](const TDatensatz &r) -> const Text256 & { return r.expression; }

const TextField textFields[] = {
    {"Objektbezeichnung", {0, 0}, 60, TEXT(Objektbezeichnung)},
    {"Firma", {244, 1024}, 60, TEXT(Firma)},
    {"Staat", {671, 2816}, 60, TEXT(Staat)},
    {"Name", {793, 3328}, 60, TEXT(Name)},
    {"Schicht[1].aktiv", layer(1, 0, 0), 1, TEXT(Schicht[1].aktiv)},
    {"Schicht[13].nam", layer(13, 2, 256), 40, TEXT(Schicht[13].nam)},
    {"Schicht[13].MemoLine6", layer(13, 1353, 3040), 60, TEXT(Schicht[13].MemoLine6)},
    {"fgesWB.fgesAnhang2", layer(5, 1432 + 8, 3312 + 8), 40, TEXT(Schicht[5].fgesWB.fgesAnhang2)},
    {"RegelWB[10].StegWB", layer(5, 1552 + 9 * 80, 3648 + 9 * 272), 60,
     TEXT(Schicht[5].RegelWB[10].StegWB)},
    {"Mantel.nam", {33040, 87976}, 40, TEXT(Mantel.nam)},
    {"Stuetze.nam", {33104, 88248}, 40, TEXT(Stuetze.nam)},
    {"AnlageWB[1].anlageWBname", plantBridge(1, 0, 0), 60, TEXT(AnlageWB[1].anlageWBname)},
    {"AnlageWB[10].anlageWBAnhang14LBereich", plantBridge(10, 116, 308), 40,
     TEXT(AnlageWB[10].anlageWBAnhang14LBereich)},
    {"AnlageWB[10].anlageWBAnhang14Anzahl", plantBridge(10, 168, 576), 40,
     TEXT(AnlageWB[10].anlageWBAnhang14Anzahl)},
    {"Mediumstr", {46680, 108192}, 60, TEXT(Mediumstr)},
    {"Mantelstr", {46741, 108448}, 60, TEXT(Mantelstr)},
    {"Klimastr", {46802, 108704}, 60, TEXT(Klimastr)},
};

TEST(OlderLayouts, TextsArriveInUnicodeFromTheWindowsCodePageCompanyIncluded)
{
    for (OlderVersion version : versions) {
        SCOPED_TRACE(versionName(version));
        OlderImage image(version);
        for (const TextField &f : textFields)
            image.putString(1, 4, f.at, company1252.substr(0, f.capacity40));
        const auto project = converted(image);
        for (const TextField &f : textFields) {
            SCOPED_TRACE(f.name);
            EXPECT_EQ(readText(f.field((*project)[1][4])), companyText.substr(0, f.capacity40));
        }
    }
}

// An older file kept a depreciation period in years where the plant expenditure factor now
// lies, and a search profile where the typed surface limit now lies: neither arrives, in
// any slot, while the numbers around them do.
TEST(OlderLayouts, TheDepreciationPeriodAndTheSearchProfileAreNotTakenForInputs)
{
    const OlderOffset depreciation{33160, 88512};
    const OlderOffset profile{1352, 4080};
    const OlderOffset price{33168, 88520};
    const std::pair<int, int> slots[] = {{0, 0}, {1, 3}, {10, 30}};
    for (OlderVersion version : versions) {
        SCOPED_TRACE(versionName(version));
        OlderImage image(version);
        for (const auto &[v, c] : slots) {
            image.put(v, c, depreciation, 10.0);
            for (int k = 0; k <= 14; ++k)
                image.put(v, c, {profile.v40 + 8 * k, profile.v50 + 8 * k}, 45.0 + k);
            image.put(v, c, price, 0.0875);
        }
        const auto project = converted(image);
        for (const auto &[v, c] : slots) {
            const TDatensatz &slot = (*project)[v][c];
            EXPECT_EQ(slot.Abschreibungsdauer, 0.0) << v << "/" << c;
            for (int k = 0; k <= 14; ++k)
                EXPECT_EQ(slot.MaxTemp[k], 0.0) << v << "/" << c << " face " << k;
            EXPECT_EQ(slot.waermepreiskWh, 0.0875) << v << "/" << c;
        }
    }
}

TEST(OlderLayouts, TextLengthsAtAndBeyondTheirLimits)
{
    struct Case {
        const char *name;
        OlderVersion version;
        std::size_t length;   // characters written
        std::uint8_t claimed; // length byte
        std::size_t expected; // characters read
    };
    // Layer 1's material name: string[40] in 4.0, string[255] in 5.0.
    const Case cases[] = {
        {"4.0 name of 40 characters", OlderVersion::V40, 40, 40, 40},
        {"4.0 length byte beyond its field", OlderVersion::V40, 40, 41, 0},
        {"4.0 length byte 255", OlderVersion::V40, 40, 255, 0},
        {"5.0 text of 254 characters", OlderVersion::V50, 254, 254, 254},
        {"5.0 text of 255 characters", OlderVersion::V50, 255, 255, 0},
        {"empty text", OlderVersion::V50, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OlderImage image(c.version);
        std::string characters;
        for (std::size_t i = 0; i < c.length; ++i)
            characters.push_back(i % 2 ? '\xDF' : 'a'); // "aßaß..."
        const OlderOffset nam = layer(1, 2, 256);
        image.putString(0, 0, nam, characters);
        *image.at(0, 0, nam) = static_cast<std::byte>(c.claimed);
        const auto project = converted(image);
        const std::u16string text = readText((*project)[0][0].Schicht[1].nam);
        ASSERT_EQ(text.size(), c.expected);
        if (!text.empty()) {
            EXPECT_EQ(text.substr(0, 2), u"aß");
        }
    }
}

TEST(OlderLayouts, DataSheetKeepsItsSingleByteString)
{
    for (OlderVersion version : versions) {
        SCOPED_TRACE(versionName(version));
        OlderImage image(version);
        const OlderOffset datenblatt = layer(2, 43, 512);
        image.putString(0, 1, datenblatt, "DB-\xC4\xD6\xDC-2010"); // "DB-ÄÖÜ-2010"
        image.putString(0, 2, datenblatt, "123456789012");
        *image.at(0, 3, datenblatt) = std::byte{13}; // beyond a 4.0 field of 12
        const auto project = converted(image);

        const ShortString255 &sheet = (*project)[0][1].Schicht[2].Datenblatt;
        ASSERT_EQ(sheet.length, 11);
        EXPECT_EQ(std::string_view(sheet.bytes, 11), "DB-\xC4\xD6\xDC-2010");
        EXPECT_EQ(readShortString(sheet), u"DB-ÄÖÜ-2010");
        EXPECT_EQ(readShortString((*project)[0][2].Schicht[2].Datenblatt), u"123456789012");
        const ShortString255 &beyond = (*project)[0][3].Schicht[2].Datenblatt;
        EXPECT_EQ(beyond.length, version == OlderVersion::V40 ? 0 : 13);
    }
}

TEST(OlderLayouts, AlternativeAndHiddenVariantsAreConvertedAndFreeSlotsStayFree)
{
    for (OlderVersion version : versions) {
        SCOPED_TRACE(versionName(version));
        OlderImage image(version);
        const OlderOffset key{732, 3072};
        const OlderOffset name{793, 3328};
        image.putString(0, 0, key, "Pipe");
        image.putString(0, 0, name, "Dampfleitung");
        image.putString(1, 0, key, "Pipe");
        image.putString(1, 0, name, "Dampfleitung ged\xE4mmt");
        image.putString(7, 30, key, "Sphere");
        const auto project = converted(image);

        EXPECT_EQ(readText((*project)[0][0].Komponente), u"Pipe");
        EXPECT_EQ(readText((*project)[1][0].Name), u"Dampfleitung gedämmt");
        EXPECT_EQ(readText((*project)[7][30].Komponente), u"Sphere");
        EXPECT_FALSE(belegt((*project)[0][1]));
        EXPECT_FALSE(belegt((*project)[1][1]));
    }
}

TEST(OlderLayouts, CountsAndCodesOutOfRangeAreCheckedAsInACurrentImage)
{
    for (OlderVersion version : versions) {
        SCOPED_TRACE(versionName(version));
        OlderImage image(version);
        image.put<std::int32_t>(0, 0, {44404, 99756}, 200);      // Schichtanzahl
        image.put<std::int32_t>(0, 0, layer(1, 1416, 3296), -3); // Dickenanzahl
        image.put<std::int32_t>(0, 0, {856, 3584}, 77);          // Geometrie
        image.put<std::uint8_t>(0, 0, {46863, 108960}, 9);       // LageSchichten[1]
        const auto project = converted(image);
        const TDatensatz &slot = (*project)[0][0];
        EXPECT_EQ(slot.Schichtanzahl, 13);
        EXPECT_EQ(slot.Schicht[1].Dickenanzahl, 0);
        EXPECT_EQ(slot.Geometrie, 0);
        EXPECT_EQ(slot.LageSchichten[1], 0);
    }
}

// A damaged image one byte short of a layout must not pass for the next older one.
TEST(OlderLayouts, AnImageIsReadOnlyAtExactlyTheSizeOfItsLayout)
{
    struct Case {
        std::size_t size;
        ImageLayout layout;
    };
    const Case cases[] = {
        {63014072, ImageLayout::Current},   {63014071, ImageLayout::Unknown},
        {63014073, ImageLayout::Unknown},   {40000000, ImageLayout::Unknown},
        {37174456, ImageLayout::Version50}, {37174455, ImageLayout::Unknown},
        {37174457, ImageLayout::Unknown},   {15999720, ImageLayout::Version40},
        {15999719, ImageLayout::Unknown},   {15999721, ImageLayout::Unknown},
        {0, ImageLayout::Unknown},
    };
    for (const Case &c : cases)
        EXPECT_EQ(imageLayoutBySize(c.size), c.layout) << c.size;
}

TEST(OlderLayouts, AnImageOfUnknownSizeChangesNothing)
{
    auto project = std::make_unique<TDatavariants>();
    writeText((*project)[0][0].Name, u"bleibt");
    const std::vector<std::byte> tooShort(projectImageSize40 - 1, std::byte{0x41});
    EXPECT_EQ(readAnyProjectImage(tooShort, *project), ImageLayout::Unknown);
    EXPECT_EQ(readText((*project)[0][0].Name), u"bleibt");
}

} // namespace
} // namespace quilora
