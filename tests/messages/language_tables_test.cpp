#include "messages/EmbeddedTables.h"
#include "messages/LanguageCodes.h"
#include "messages/LanguageTables.h"
#include "messages/MessageTableFile.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace quilora {
namespace {

// Slots of the first catalogue (1..383) that hold the empty text in every language because
// nothing reads them. Slot 333, empty there too, now holds the notice of a thickness search
// run without a limit.
bool unusedSlot(int n)
{
    return n >= 4 && n <= 12;
}

// Messages added after the first catalogue take the next free slots, in all nine languages
// at once; the German table tells which of them are taken.
bool usedSlot(int n)
{
    static const std::map<int, std::string> german = parseMessageTable(message_tables::de);
    if (n < 1 || n > MessageTable::lastSlot)
        return false;
    return n <= 383 ? !unusedSlot(n) : german.contains(n);
}

TEST(LanguageTables, EveryUsedSlotOfEveryLanguageHasText)
{
    for (int code : languageCodes) {
        const LanguageTexts &texts = languageTexts(code);
        for (int n = 1; n <= MessageTable::lastSlot; ++n) {
            if (!usedSlot(n))
                continue;
            EXPECT_FALSE(texts[n].empty()) << "language " << code << " message " << n;
        }
    }
}

// A language with a table of its own must fill every used slot from that table: a slot it
// misses would otherwise be hidden by no text at all or by a borrowed English one.
struct OwnTable {
    int language;
    const std::string_view *file;
};

void PrintTo(const OwnTable &own, std::ostream *out)
{
    *out << "language " << own.language;
}

class OwnTables : public testing::TestWithParam<OwnTable> {};

TEST_P(OwnTables, FillEveryUsedSlotWithoutFallback)
{
    const OwnTable &own = GetParam();
    const std::map<int, std::string> file = parseMessageTable(*own.file);
    const LanguageTexts &texts = languageTexts(own.language);
    for (int n = 1; n <= MessageTable::lastSlot; ++n) {
        const auto listed = file.find(n);
        if (!usedSlot(n)) {
            EXPECT_EQ(listed, file.end()) << "message " << n;
            continue;
        }
        ASSERT_NE(listed, file.end()) << "message " << n;
        EXPECT_FALSE(listed->second.empty()) << "message " << n;
        EXPECT_EQ(texts[n], listed->second) << "message " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, OwnTables,
    testing::Values(OwnTable{German, &message_tables::de}, OwnTable{English, &message_tables::en},
                    OwnTable{French, &message_tables::fr}, OwnTable{Spanish, &message_tables::es},
                    OwnTable{Dutch, &message_tables::nl}, OwnTable{Italian, &message_tables::it},
                    OwnTable{Finnish, &message_tables::fi},
                    OwnTable{Japanese, &message_tables::ja}));

TEST(LanguageTables, UnusedAndUnfilledSlotsAreEmptyInEveryTable)
{
    std::vector<const LanguageTexts *> tables{&englishOutputTexts()};
    for (int code : languageCodes)
        tables.push_back(&languageTexts(code));
    for (const LanguageTexts *texts : tables) {
        for (int n = 0; n <= MessageTable::lastSlot; ++n) {
            if (!usedSlot(n)) {
                EXPECT_EQ((*texts)[n], "") << "message " << n;
            }
        }
    }
}

// Texts checked letter by letter against the catalogue, chosen for blanks at either end,
// doubled blanks, placeholders and filters.
struct PinnedText {
    int language; // 0: the English output table
    int n;
    const char *text;
};

void PrintTo(const PinnedText &pin, std::ostream *out)
{
    *out << "language " << pin.language << " message " << pin.n;
}

class PinnedTexts : public testing::TestWithParam<PinnedText> {};

TEST_P(PinnedTexts, StandAsCatalogued)
{
    const PinnedText &pin = GetParam();
    const LanguageTexts &texts =
        pin.language == 0 ? englishOutputTexts() : languageTexts(pin.language);
    EXPECT_EQ(texts[pin.n], pin.text);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, PinnedTexts,
    testing::Values(
        PinnedText{German, 13, "Der Datensatz ist geschützt."},
        PinnedText{English, 19,
                   "For this calculation type the internal temperature must be at least {min} °C."},
        PinnedText{English, 23,
                   "The external heat transfer coefficient h_e must be between {min} W/(m²K) and "
                   "{max} W/(m²K)."},
        PinnedText{German, 42,
                   "Der hydraulische Durchmesser muss zwischen {min} m und {max} m liegen."},
        PinnedText{English, 76,
                   "The temperature difference between external and internal layer  is too small "
                   "or no insulation thickness has been entered."},
        PinnedText{English, 94, "Data files (*.qlp)|*.qlp"},
        PinnedText{German, 97, "Diagramm  (*.bmp)|*.BMP"},
        PinnedText{English, 99, "Logo-file (*.jpg;*.bmp;)|*.jpg;*.bmp;"},
        PinnedText{English, 95, "{Programm}          Current project:      "},
        PinnedText{German, 95, "{Programm}          Aktuelles Projekt:      "},
        PinnedText{English, 135, " {Waehrung}/year          "},
        PinnedText{German, 234, "Betriebskosten gedämmt in{Waehrung}/Jahr: "},
        PinnedText{German, 308, "{Programm} Ergebnisse"},
        PinnedText{English, 176, "Fluid thermal conductivity  in W/(mK): "},
        PinnedText{0, 176, "Fluid thermal conductivity in W/(mK): "},
        PinnedText{English, 270, "Height in m"}, PinnedText{0, 270, "Height in m"},
        PinnedText{0, 268, "Length in m"},
        PinnedText{0, 233, "Operating costs of the non insulated system {Waehrung}/year: "},
        PinnedText{0, 234, "Operating costs of the insulated system in {Waehrung}/year: "},
        PinnedText{UKEnglish, 78,
                   "The hot surface temperature exceeds the maximum value permitted"},
        PinnedText{UKEnglish, 301, "Frost protection"},
        PinnedText{UKEnglish, 237, "Payback time in years: "},
        PinnedText{UKEnglish, 95, "{Programm}          Current project:      "},
        PinnedText{French, 95, "{Programm}          Projet en cours:      "},
        PinnedText{French, 135, " {Waehrung}/an          "},
        PinnedText{French, 234, "Coûts d'exploitation avec isolation en {Waehrung}/an : "},
        PinnedText{French, 247, ". Matériau : "},
        PinnedText{French, 128, " kg/m³ - exigence satisfaite"},
        PinnedText{French, 94, "Fichiers de données (*.qlp)|*.qlp"},
        PinnedText{Spanish, 95, "{Programm}          Proyecto actual:      "},
        PinnedText{Spanish, 137, " kg/año         "},
        PinnedText{Spanish, 185, "Costes de inversión en {Waehrung}: "},
        PinnedText{Spanish, 99, "Archivo de logotipo (*.jpg;*.bmp;)|*.jpg;*.bmp;"},
        PinnedText{Spanish, 207,
                   "Coeficiente superficial interior de transmisión de calor hi en W/(m²K): ∞"},
        PinnedText{Dutch, 95, "{Programm}          Huidig project:      "},
        PinnedText{Dutch, 135, " {Waehrung}/jaar          "},
        PinnedText{Dutch, 345, " kWh/jaar         "},
        PinnedText{Dutch, 97, "Diagrammen (*.bmp)|*.BMP"},
        PinnedText{Dutch, 204, "Uitwendige warmteovergangscoëfficiënt hle in W/(m²K): "},
        PinnedText{Italian, 95, "Quilora          Progetto corrente:      "},
        PinnedText{Italian, 36,
                   "La conduttività termica del fluido deve essere compresa tra {min} W/(mK) e "
                   "{max} W/(mK)."},
        PinnedText{Italian, 99, "File logo (*.jpg;*.bmp;)|*.jpg;*.bmp;"},
        PinnedText{Italian, 205, "Resistenza termica del terreno Re in mK/W: "},
        PinnedText{Italian, 249, " 1. Temperatura media °C: "},
        PinnedText{Finnish, 95, "Quilora          Nykyinen projekti:      "},
        PinnedText{Finnish, 135, " {Waehrung}/vuosi          "},
        PinnedText{Finnish, 155, "Laskelma {Programm} {Release}"},
        PinnedText{Finnish, 94, "Datatiedostot (*.qlp)|*.qlp"},
        PinnedText{Finnish, 345, " kWh/vuosi         "},
        PinnedText{Japanese, 95, "Quilora          現在のプロジェクト:      "},
        PinnedText{Japanese, 134, "運転コスト (熱源設備を含む): "},
        PinnedText{Japanese, 185, "投資額: "}, PinnedText{Japanese, 235, "投資額 [{Waehrung}]: "},
        PinnedText{Japanese, 18, "内部温度が Quilora の許容範囲 -200°C ～ 1500 °C を外れています"},
        PinnedText{Japanese, 99, "ロゴファイル (*.jpg;*.bmp;)|*.jpg;*.bmp;"}));

// The composed labels must keep the parts the dispatch fills in; only the Japanese
// investment label 185 stands without the currency.
TEST(LanguageTables, ComposedLabelsKeepTheirPlaceholders)
{
    const std::pair<int, const char *> composed[] = {
        {135, "{Waehrung}"}, {155, "{Programm}"}, {155, "{Release}"},  {185, "{Waehrung}"},
        {231, "{Waehrung}"}, {232, "{Waehrung}"}, {233, "{Waehrung}"}, {234, "{Waehrung}"},
        {235, "{Waehrung}"}, {236, "{Waehrung}"}, {308, "{Programm}"}, {313, "{Programm}"},
    };
    for (int code : languageCodes) {
        for (const auto &[n, placeholder] : composed) {
            if (code == Japanese && n == 185)
                continue;
            EXPECT_NE(languageTexts(code)[n].find(placeholder), std::string::npos)
                << "language " << code << " message " << n << " lacks " << placeholder;
        }
    }
}

// The refusals of the input check's ranges take their limits from the ranges the check
// compares with: a number written into such a text (the "1m" of a wall height whose range
// starts at 0,05 m) would drift from the check. Message 18, the product database's notice
// of a material's temperature limit, keeps its numbers.
TEST(LanguageTables, RangeRefusalsNameTheirLimitsOnlyThroughPlaceholders)
{
    const int refusals[] = {19, 20, 21, 22, 23, 25, 26,  27,  28,  30,  31,  32,  33,  36, 37,
                            38, 39, 40, 41, 42, 47, 397, 460, 461, 462, 463, 464, 465, 466};
    for (int code : languageCodes) {
        for (int n : refusals) {
            const std::string &text = languageTexts(code)[n];
            EXPECT_TRUE(text.find("{min}") != std::string::npos ||
                        text.find("{max}") != std::string::npos)
                << "language " << code << " message " << n << ": " << text;
            EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos)
                << "language " << code << " message " << n << ": " << text;
        }
        EXPECT_NE(languageTexts(code)[18].find("-200"), std::string::npos) << "language " << code;
    }
}

// The calculation-type list and the component-kind choice are built from these texts, so two
// equal names in one language would make two entries that cannot be told apart.
class NamesOfOneLanguage : public testing::TestWithParam<int> {};

TEST_P(NamesOfOneLanguage, CalculationTypesAndComponentKindsAreDistinct)
{
    const LanguageTexts &texts = languageTexts(GetParam());
    for (auto [first, last] : {std::pair{272, 301}, std::pair{302, 307}}) {
        std::map<std::string, int> seen;
        for (int n = first; n <= last; ++n) {
            const auto [it, isNew] = seen.emplace(texts[n], n);
            EXPECT_TRUE(isNew) << "message " << n << " repeats message " << it->second;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, NamesOfOneLanguage, testing::ValuesIn(languageCodes),
                         [](const auto &info) { return "Language" + std::to_string(info.param); });

// With English output the calculation-type names come from the output table, which rewords
// two of them; the list must stay unambiguous there too.
TEST(LanguageTables, EnglishOutputCalculationTypesAreDistinct)
{
    const LanguageTexts &texts = englishOutputTexts();
    std::map<std::string, int> seen;
    for (int n = 272; n <= 301; ++n) {
        const auto [it, isNew] = seen.emplace(texts[n], n);
        EXPECT_TRUE(isNew) << "message " << n << " repeats message " << it->second;
    }
}

TEST(LanguageTables, TwinMessagesDifferOnlyWhereTheLanguageSaysSo)
{
    const LanguageTexts &en = languageTexts(English);
    const LanguageTexts &de = languageTexts(German);
    EXPECT_EQ(en[19], en[20]);
    EXPECT_EQ(de[19], de[20]);
    EXPECT_EQ(en[88], en[92]);
    EXPECT_NE(en[30], en[31]);
    EXPECT_NE(de[30], de[31]);
    EXPECT_EQ(en[102], en[103]);
    EXPECT_NE(de[102], de[103]);
}

} // namespace
} // namespace quilora
