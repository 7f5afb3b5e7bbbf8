#include "messages/CountryButtons.h"
#include "messages/SettingsFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace quilora {
namespace {

const CountryButton &button(const std::string &name)
{
    const auto *found = std::ranges::find_if(
        countryButtons, [&](const CountryButton &b) { return name == b.name; });
    EXPECT_NE(found, countryButtons.end()) << name;
    return *found;
}

struct ButtonCase {
    const char *name;
    const char *button;
    CountryDialogBoxes boxes;
    int Spracheeinstellung;
    int Sprache;
    int AusgabeSprache;
    const char *Waehrung;
    bool Datenbankschutz;
    bool productFieldsSet;
};

void PrintTo(const ButtonCase &c, std::ostream *out)
{
    *out << c.name;
}

class CountryButtonClick : public testing::TestWithParam<ButtonCase> {};

TEST_P(CountryButtonClick, FillsTheRecord)
{
    const ButtonCase &c = GetParam();
    TVersionSprache record{};
    record.Spracheanzeige = 1;
    const RunFlags flags = applyCountryButton(button(c.button), c.boxes, record);

    EXPECT_EQ(record.Spracheeinstellung, c.Spracheeinstellung);
    EXPECT_EQ(record.Sprache, c.Sprache);
    EXPECT_EQ(record.AusgabeSprache, c.AusgabeSprache);
    EXPECT_EQ(readSettingsText(record.Waehrung), c.Waehrung);
    EXPECT_EQ(record.Spracheanzeige, c.boxes.hideSelection ? 1 : 0);
    EXPECT_EQ(flags.Datenbankschutz, c.Datenbankschutz);
    EXPECT_EQ(flags.updatecheck, c.boxes.checkUpdate);
    EXPECT_EQ(record.Komponenten, c.productFieldsSet ? 20 : 0);
    EXPECT_EQ(readSettingsText(record.Programm), c.productFieldsSet ? "Quilora" : "");
}

constexpr CountryDialogBoxes english{.resultsInEnglish = true};
constexpr CountryDialogBoxes none{};

INSTANTIATE_TEST_SUITE_P(
    Buttons, CountryButtonClick,
    testing::Values(
        ButtonCase{"GermanyWithEnglishResults", "BitBtn2", english, 1, 1, 2, "EUR", false, true},
        ButtonCase{"Germany", "BitBtn2", none, 1, 1, 1, "EUR", false, true},
        ButtonCase{"NetherlandsIgnoresEnglishResults", "BitBtn8", english, 5, 5, 5, "EUR", false,
                   true},
        ButtonCase{"UKIgnoresEnglishResults", "BitBtn6", english, 10, 10, 10, "GBP", false, true},
        ButtonCase{"SouthAfricaProtectsTheDatabase", "BitBtn5", none, 6, 2, 2, "ZAR", true, false},
        ButtonCase{"Denmark", "BitBtn7", CountryDialogBoxes{.checkUpdate = true}, 7, 2, 2, "DKK",
                   false, true},
        ButtonCase{"InternationalIsEnglishAnyway", "BitBtn1", english, 2, 2, 2, "EUR", false, true},
        ButtonCase{"FinlandWithEnglishResults", "BitBtn10", english, 2, 12, 2, "EUR", false, true},
        ButtonCase{"Spain", "BitBtn4", none, 4, 4, 4, "EUR", false, true},
        ButtonCase{"JapanWithEnglishResults", "BitBtn11", english, 2, 13, 2, "JPY", false, true},
        ButtonCase{"Italy", "BitBtn9", none, 11, 11, 11, "EUR", false, true},
        ButtonCase{"HiddenSelection", "BitBtn3", CountryDialogBoxes{.hideSelection = true}, 3, 3, 3,
                   "EUR", false, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CountryButtons, EachButtonHasItsOwnNameAndPlace)
{
    std::set<std::string> names;
    std::set<std::pair<int, int>> places;
    for (const CountryButton &b : countryButtons) {
        names.insert(b.name);
        places.insert({b.row, b.column});
    }
    EXPECT_EQ(names.size(), countryButtons.size());
    EXPECT_EQ(places.size(), countryButtons.size());
    for (int i = 1; i <= 11; ++i)
        EXPECT_TRUE(names.contains("BitBtn" + std::to_string(i))) << i;
}

TEST(ResultsInEnglishClick, TickingMakesTheOutputEnglishUntickingChangesNothing)
{
    TVersionSprache record{};
    record.AusgabeSprache = 1;
    applyResultsInEnglishClick(false, record);
    EXPECT_EQ(record.AusgabeSprache, 1);
    applyResultsInEnglishClick(true, record);
    EXPECT_EQ(record.AusgabeSprache, 2);
    applyResultsInEnglishClick(false, record);
    EXPECT_EQ(record.AusgabeSprache, 2);
}

} // namespace
} // namespace quilora
