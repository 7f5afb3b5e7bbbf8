#include "SettingsFolder.h"
#include "messages/CountryButtons.h"
#include "messages/dialog/Sprache.h"
#include "messages/dialog/TForm11.h"

#include <QAbstractButton>

#include <string>
#include <vector>

namespace quilora {
namespace {

using test::int32At;

class CountryDialog : public test::SettingsFolder {
protected:
    void SetUp() override
    {
        test::SettingsFolder::SetUp();
        Datenbankschutz = false;
        updatecheck = false;
    }
};

// Clicks the named buttons and check boxes of the dialog in turn, as a user would, instead of
// running the dialog's own event loop. "close" closes the window without a button.
ShowModal clicking(std::vector<std::string> names, bool *shown = nullptr)
{
    return [names, shown](TForm11 &form) {
        if (shown)
            *shown = true;
        for (const std::string &name : names) {
            if (name == "close") {
                form.reject();
                continue;
            }
            auto *control = form.findChild<QAbstractButton *>(QString::fromStdString(name));
            ASSERT_NE(control, nullptr) << name;
            control->click();
        }
    };
}

struct DialogCase {
    const char *name;
    std::vector<std::string> clicks;
    SpracheOutcome outcome;
    int Spracheeinstellung;
    int Sprache;
    int AusgabeSprache;
    const char *Waehrung;
    bool Datenbankschutz;
    bool updatecheck;
};

void PrintTo(const DialogCase &c, std::ostream *out)
{
    *out << c.name;
}

class CountryDialogOutcome : public CountryDialog,
                             public testing::WithParamInterface<DialogCase> {};

TEST_P(CountryDialogOutcome, IsSavedWithTheProductValues)
{
    const DialogCase &c = GetParam();
    TVersionSprache record{};
    EXPECT_EQ(Sprache(record, folder, clicking(c.clicks)), c.outcome);

    EXPECT_EQ(record.Spracheeinstellung, c.Spracheeinstellung);
    EXPECT_EQ(record.Sprache, c.Sprache);
    EXPECT_EQ(record.AusgabeSprache, c.AusgabeSprache);
    EXPECT_EQ(readSettingsText(record.Waehrung), c.Waehrung);
    EXPECT_EQ(Datenbankschutz, c.Datenbankschutz);
    EXPECT_EQ(updatecheck, c.updatecheck);

    // Whatever closed the dialog, the file holds the record with the product values.
    const std::vector<std::uint8_t> bytes = fileBytes(settingsFile());
    ASSERT_EQ(bytes.size(), 256u);
    const SettingsBytes saved = toBytes(record);
    EXPECT_EQ(bytes, std::vector<std::uint8_t>(saved.begin(), saved.end()));
    EXPECT_EQ(int32At(bytes, 0), 100);
    EXPECT_EQ(int32At(bytes, 44), 5);
    EXPECT_EQ(int32At(bytes, 52), 20);
    EXPECT_EQ(bytes[80], 7); // "Quilora"
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, CountryDialogOutcome,
    testing::Values(
        DialogCase{"GermanyWithEnglishResults",
                   {"CheckBox2", "BitBtn2"},
                   SpracheOutcome::CountryChosen,
                   1,
                   1,
                   2,
                   "EUR",
                   false,
                   false},
        DialogCase{"NetherlandsWithEnglishResults",
                   {"CheckBox2", "BitBtn8"},
                   SpracheOutcome::CountryChosen,
                   5,
                   5,
                   5,
                   "EUR",
                   false,
                   false},
        DialogCase{
            "UK", {"BitBtn6"}, SpracheOutcome::CountryChosen, 10, 10, 10, "GBP", false, false},
        DialogCase{"SouthAfrica",
                   {"CheckBox3", "BitBtn5"},
                   SpracheOutcome::CountryChosen,
                   6,
                   2,
                   2,
                   "ZAR",
                   true,
                   true},
        DialogCase{
            "Denmark", {"BitBtn7"}, SpracheOutcome::CountryChosen, 7, 2, 2, "DKK", false, false},
        DialogCase{
            "WindowClosed", {"close"}, SpracheOutcome::WindowClosed, 1, 1, 0, "", false, false},
        DialogCase{"WindowClosedAfterEnglishTick",
                   {"CheckBox2", "close"},
                   SpracheOutcome::WindowClosed,
                   1,
                   1,
                   2,
                   "",
                   false,
                   false},
        DialogCase{"Cancel", {"Button1"}, SpracheOutcome::Cancelled, 1, 1, 0, "", false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CountryDialog, IsSkippedWhenTheSettingsSaySo)
{
    TVersionSprache stored{};
    stored.Spracheeinstellung = 10;
    stored.Sprache = 10;
    stored.Spracheanzeige = 1;
    const SettingsBytes bytes = toBytes(stored);
    writeFile(settingsFile(), {bytes.begin(), bytes.end()});

    TVersionSprache record{};
    bool shown = false;
    EXPECT_EQ(Sprache(record, folder, clicking({}, &shown)), SpracheOutcome::Skipped);
    EXPECT_FALSE(shown);
    EXPECT_EQ(record.Sprache, 10);
    EXPECT_EQ(record.Schichten, 5);
    EXPECT_FALSE(Datenbankschutz);
    EXPECT_FALSE(updatecheck);
    EXPECT_EQ(fileBytes(settingsFile()), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

TEST_F(CountryDialog, OffersTheShownCountriesOnly)
{
    TVersionSprache record{};
    TForm11 form(record, folder);
    for (const CountryButton &country : countryButtons) {
        auto *control = form.findChild<QAbstractButton *>(QString::fromUtf8(country.name));
        ASSERT_NE(control, nullptr) << country.name;
        EXPECT_EQ(control->isHidden(), !country.shown) << country.name;
    }
    EXPECT_TRUE(form.findChild<QAbstractButton *>(QStringLiteral("CheckBox1"))->isHidden());
}

// Every shown button is at least as wide as its country's name needs: no caption is cut.
TEST_F(CountryDialog, ShowsTheWholeNameOfEveryCountry)
{
    TVersionSprache record{};
    TForm11 form(record, folder);
    form.show();
    for (const CountryButton &country : countryButtons) {
        if (!country.shown)
            continue;
        const auto *control = form.findChild<QAbstractButton *>(QString::fromUtf8(country.name));
        ASSERT_NE(control, nullptr) << country.name;
        EXPECT_GE(control->width(), control->sizeHint().width()) << country.name;
        EXPECT_GT(control->fontMetrics().horizontalAdvance(control->text()), 0);
        EXPECT_GE(control->width(), control->fontMetrics().horizontalAdvance(control->text()))
            << country.name;
    }
}

} // namespace
} // namespace quilora
