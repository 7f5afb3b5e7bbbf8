#include "messages/EmbeddedTables.h"
#include "messages/LanguageCodes.h"
#include "messages/LanguageTables.h"
#include "messages/MessageTableFile.h"

#include <gtest/gtest.h>

#include <set>

namespace quilora {
namespace {

// Slots that hold the empty text in every language because nothing reads them.
bool unusedSlot(int n)
{
    return (n >= 4 && n <= 12) || n == 333;
}

TEST(LanguageTables, EveryUsedSlotOfEveryLanguageHasText)
{
    for (int code : languageCodes) {
        const LanguageTexts &texts = languageTexts(code);
        for (int n = 1; n <= 383; ++n) {
            if (unusedSlot(n))
                continue;
            EXPECT_FALSE(texts[n].empty()) << "language " << code << " message " << n;
        }
    }
}

TEST(LanguageTables, UnusedAndUnfilledSlotsAreEmptyInEveryTable)
{
    std::vector<const LanguageTexts *> tables{&englishOutputTexts()};
    for (int code : languageCodes)
        tables.push_back(&languageTexts(code));
    for (const LanguageTexts *texts : tables) {
        for (int n = 0; n <= MessageTable::lastSlot; ++n) {
            if (n == 0 || unusedSlot(n) || n > 383) {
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
        PinnedText{English, 19, "The internal temperature has to be above -20°C "},
        PinnedText{English, 23, "he exceeds the range permitted:  1- 100000 W/(m²K)"},
        PinnedText{German, 42,
                   "Hydraulischer Durchmesser  liegt außerhalb der Grenzen von 0,01 und 2 m"},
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
        PinnedText{English, 270, "Height m"}, PinnedText{0, 270, "Height m:"},
        PinnedText{0, 268, "Length m: "},
        PinnedText{0, 233, "Operating costs of the non insulated system {Waehrung}/year: "},
        PinnedText{0, 234, "Operating costs of the insulated system in {Waehrung}/year: "},
        PinnedText{UKEnglish, 78,
                   "The hot surface temperature exceeds the maximum value permitted"},
        PinnedText{UKEnglish, 301, "Frost protection"},
        PinnedText{UKEnglish, 237, "Fix amortisation in years: "},
        PinnedText{UKEnglish, 95, "{Programm}          Current project:      "},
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

// A table of its own must fill every slot that English fills, nothing more and nothing
// less: its language takes no text from another table.
struct OwnTable {
    const char *name;
    const std::string_view *table;
};

void PrintTo(const OwnTable &own, std::ostream *out)
{
    *out << own.name;
}

class CompleteOwnTables : public testing::TestWithParam<OwnTable> {};

std::set<int> filledSlots(std::string_view table)
{
    std::set<int> slots;
    for (const auto &[slot, text] : parseMessageTable(table))
        slots.insert(slot);
    return slots;
}

TEST_P(CompleteOwnTables, FillTheSlotsThatEnglishFills)
{
    EXPECT_EQ(filledSlots(*GetParam().table), filledSlots(message_tables::en));
}

INSTANTIATE_TEST_SUITE_P(Languages, CompleteOwnTables,
                         testing::Values(OwnTable{"German", &message_tables::de},
                                         OwnTable{"Finnish", &message_tables::fi},
                                         OwnTable{"Japanese", &message_tables::ja}),
                         [](const auto &info) { return std::string(info.param.name); });

// The calculation-type lists and the component-kind choices are built from these texts;
// two equal names within a language would make two entries indistinguishable.
void expectDistinct(const LanguageTexts &texts, int first, int last, const std::string &table)
{
    std::set<std::string> seen;
    for (int n = first; n <= last; ++n)
        EXPECT_TRUE(seen.insert(texts[n]).second) << table << " message " << n << " repeats";
}

TEST(LanguageTables, CalculationTypeAndComponentNamesAreDistinct)
{
    for (int code : languageCodes) {
        const std::string table = "language " + std::to_string(code);
        expectDistinct(languageTexts(code), 272, 301, table);
        expectDistinct(languageTexts(code), 302, 307, table);
    }
    expectDistinct(englishOutputTexts(), 272, 301, "English output");
}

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

// The input check accepts -200 °C to 1500 °C for the inner and the outer temperature.
TEST(LanguageTables, TemperatureLimitTextsNameTheCheckedRange)
{
    for (int code : languageCodes)
        for (int n : {18, 21})
            EXPECT_NE(languageTexts(code)[n].find("-200"), std::string::npos)
                << "language " << code << " message " << n;
}

TEST(LanguageTables, TwinMessagesDifferOnlyWhereTheLanguageSaysSo)
{
    const LanguageTexts &en = languageTexts(English);
    const LanguageTexts &de = languageTexts(German);
    EXPECT_EQ(en[19], en[20]);
    EXPECT_EQ(de[19], de[20]);
    EXPECT_EQ(en[88], en[92]);
    EXPECT_EQ(en[30], en[31]);
    EXPECT_NE(de[30], de[31]);
    EXPECT_EQ(en[102], en[103]);
    EXPECT_NE(de[102], de[103]);
}

} // namespace
} // namespace quilora
