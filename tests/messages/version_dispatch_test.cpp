#include "messages/LanguageCodes.h"
#include "messages/LanguageTables.h"
#include "messages/SettingsFile.h"
#include "messages/Versionspracheauswahl.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace quilora {
namespace {

TVersionSprache completedRecord(int sprache, int ausgabeSprache, const char *waehrung = "EUR")
{
    TVersionSprache record{};
    Versionfestlegen(record);
    record.Sprache = sprache;
    record.AusgabeSprache = ausgabeSprache;
    writeSettingsText(record.Waehrung, waehrung);
    return record;
}

struct DispatchCase {
    const char *name;
    int sprache;
    int ausgabeSprache;
    int sprachAfter; // the record's languages after the dispatch
    int ausgabeAfter;
    std::map<int, std::string> pinned;
};

void PrintTo(const DispatchCase &c, std::ostream *out)
{
    *out << c.name;
}

class Dispatch : public testing::TestWithParam<DispatchCase> {};

TEST_P(Dispatch, FillsThePinnedSlots)
{
    const DispatchCase &c = GetParam();
    TVersionSprache record = completedRecord(c.sprache, c.ausgabeSprache);
    MessageTable table;
    Versionspracheauswahl(record, table);

    EXPECT_EQ(record.Sprache, c.sprachAfter);
    EXPECT_EQ(record.AusgabeSprache, c.ausgabeAfter);
    for (const auto &[n, text] : c.pinned)
        EXPECT_EQ(table[n], text) << "message " << n;
    EXPECT_EQ(table[0], "");
    // The messages after the report labels are the interface language's, whatever the
    // output language, except the report labels added later (409 to 411 and 420 to 425),
    // which follow the output language; a slot no language fills reads empty.
    const LanguageTexts &interface = languageTexts(c.sprachAfter);
    const LanguageTexts &report = c.ausgabeAfter == English ? englishOutputTexts() : interface;
    for (int n = 384; n <= MessageTable::lastSlot; ++n) {
        const bool reportLabel = (n >= 409 && n <= 411) || (n >= 420 && n <= 425);
        EXPECT_EQ(table[n], reportLabel ? report[n] : interface[n]) << "message " << n;
    }
}

const std::string germanProtected = "Der Datensatz ist geschützt.";

INSTANTIATE_TEST_SUITE_P(
    Languages, Dispatch,
    testing::Values(
        DispatchCase{"ZeroReadsAsGerman",
                     0,
                     0,
                     1,
                     0,
                     {{13, germanProtected},
                      {237, "Statische Amortisationszeit in Jahre: "},
                      {155, "Berechnung Quilora 1.0.2.7"}}},
        DispatchCase{"GermanWithEnglishOutput",
                     1,
                     2,
                     1,
                     2,
                     {{13, germanProtected},
                      {95, "Quilora          Aktuelles Projekt:      "},
                      {17, "Keine Konvergenz: Differenz der Waermeströme (alternativ freie "
                           "Eingabe he):"},
                      {387, "Der Datenträger ist voll."},
                      {237, "Payback time in years: "},
                      {233, "Operating costs of the non insulated system EUR/year: "},
                      {155, "Calculation Quilora 1.0.2.7"}}},
        DispatchCase{"EnglishWithEnglishOutput",
                     2,
                     2,
                     2,
                     2,
                     {{13, "This data is protected."},
                      {95, "Quilora          Current project:      "},
                      {176, "Fluid thermal conductivity in W/(mK): "},
                      {270, "Height in m"}}},
        DispatchCase{"EnglishWithOwnOutput",
                     2,
                     0,
                     2,
                     0,
                     {{176, "Fluid thermal conductivity  in W/(mK): "},
                      {233, "Operating costs of the uninsulated system EUR/year: "},
                      {179, "Specific heat capacity in kJ/(kg.K): "}}},
        DispatchCase{"UKEnglishAllOwn",
                     10,
                     10,
                     10,
                     10,
                     {{179, "Specific heat capacity in kJ/(kg.K): "},
                      {301, "Frost protection"},
                      {107, "Check your installation design as there are too many thermal "
                            "bridges"},
                      {95, "Quilora          Current project:      "}}},
        DispatchCase{"DutchAllOwn",
                     5,
                     5,
                     5,
                     5,
                     {{95, "Quilora          Huidig project:      "},
                      {135, " EUR/jaar          "},
                      {155, "Berekening Quilora 1.0.2.7"},
                      {233, "Bedrijfskosten ongeïsoleerd in EUR/jaar: "},
                      {308, "Quilora resultaten"}}},
        DispatchCase{"ItalianWithEnglishOutput",
                     11,
                     2,
                     11,
                     2,
                     {{95, "Quilora          Progetto corrente:      "},
                      {13, "Il record è protetto."},
                      {185, "Investments in EUR: "},
                      {237, "Payback time in years: "}}},
        DispatchCase{"ItalianAllOwn",
                     11,
                     11,
                     11,
                     11,
                     {{185, "Costi di investimento in EUR: "},
                      {155, "Calcolo Quilora 1.0.2.7"},
                      {313, "Quilora progetto:"}}},
        DispatchCase{"UnknownLanguageReadsAsGerman", 99, 0, 1, 0, {{13, germanProtected}}},
        DispatchCase{"UnknownOutputLanguageReadsAsGerman",
                     1,
                     7,
                     1,
                     1,
                     {{237, "Statische Amortisationszeit in Jahre: "}}},
        DispatchCase{"FrenchComposesItsOwnWords",
                     3,
                     3,
                     3,
                     3,
                     {{13, "Cet enregistrement est protégé."},
                      {95, "Quilora          Projet en cours:      "},
                      {155, "Calcul Quilora 1.0.2.7"},
                      {135, " EUR/an          "},
                      {308, "Quilora Résultats"}}},
        DispatchCase{"FrenchWithEnglishOutput",
                     3,
                     2,
                     3,
                     2,
                     {{95, "Quilora          Projet en cours:      "},
                      {112, "Cliquez pour voir les résultats"},
                      {395, "Le projet ouvert reste inchangé."},
                      {237, "Payback time in years: "},
                      {155, "Calculation Quilora 1.0.2.7"}}},
        DispatchCase{"SpanishComposesItsOwnWords",
                     4,
                     4,
                     4,
                     4,
                     {{14, "¿Desea eliminar el registro?"},
                      {95, "Quilora          Proyecto actual:      "},
                      {155, "Cálculo Quilora 1.0.2.7"},
                      {185, "Costes de inversión en EUR: "},
                      {236, "Ahorro en EUR/año: "},
                      {313, "Quilora Proyecto:"}}},
        DispatchCase{"FinnishWithEnglishOutput",
                     12,
                     2,
                     12,
                     2,
                     {{13, "Tietue on suojattu."},
                      {95, "Quilora          Nykyinen projekti:      "},
                      {237, "Payback time in years: "},
                      {155, "Calculation Quilora 1.0.2.7"}}},
        DispatchCase{"FinnishAllOwn",
                     12,
                     12,
                     12,
                     12,
                     {{135, " EUR/vuosi          "},
                      {155, "Laskelma Quilora 1.0.2.7"},
                      {233, "Käyttökustannukset eristämättömänä, EUR/vuosi: "},
                      {308, "Quilora tulokset"}}},
        DispatchCase{"JapaneseFillsItsSlots",
                     13,
                     13,
                     13,
                     13,
                     {{0, ""},
                      {13, "このデータは保護されています。"},
                      {155, "計算 Quilora 1.0.2.7"},
                      {185, "投資額: "},
                      {236, "削減額 [EUR/年]: "}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Dispatch, CurrencyChangesOnlyTheMoneyLabels)
{
    TVersionSprache record = completedRecord(German, German);
    MessageTable eur;
    Versionspracheauswahl(record, eur);
    writeSettingsText(record.Waehrung, "GBP");
    MessageTable gbp;
    Versionspracheauswahl(record, gbp);

    const std::set<int> moneyLabels = {135, 184, 185, 231, 232, 233, 234, 235, 236};
    for (int n = 0; n <= MessageTable::lastSlot; ++n) {
        if (!moneyLabels.contains(n)) {
            EXPECT_EQ(gbp[n], eur[n]) << "message " << n;
            continue;
        }
        EXPECT_NE(gbp[n].find("GBP"), std::string::npos) << "message " << n;
        EXPECT_EQ(gbp[n].find("EUR"), std::string::npos) << "message " << n;
    }
    EXPECT_EQ(gbp[135], " GBP/Jahr          ");
    EXPECT_EQ(gbp[234], "Betriebskosten gedämmt inGBP/Jahr: ");
}

TEST(Dispatch, TwiceGivesTheSameTableAndReplacesAnEarlierLanguage)
{
    TVersionSprache record = completedRecord(English, English);
    MessageTable once;
    Versionspracheauswahl(record, once);

    MessageTable table;
    TVersionSprache german = completedRecord(German, German);
    Versionspracheauswahl(german, table);
    Versionspracheauswahl(record, table);
    Versionspracheauswahl(record, table);
    for (int n = 0; n <= MessageTable::lastSlot; ++n)
        EXPECT_EQ(table[n], once[n]) << "message " << n;
}

TEST(Dispatch, MessagesOutsideTheTableReadEmpty)
{
    TVersionSprache record = completedRecord(German, German);
    MessageTable table;
    Versionspracheauswahl(record, table);
    EXPECT_EQ(table[-1], "");
    EXPECT_EQ(table[MessageTable::lastSlot + 1], "");
    EXPECT_EQ(table[100000], "");
}

TEST(Dispatch, FillsTheProgramsTableFromItsRecord)
{
    VersionSprache = completedRecord(0, 2);
    Versionspracheauswahl();
    EXPECT_EQ(VersionSprache.Sprache, German);
    EXPECT_EQ(textstr[13], germanProtected);
    EXPECT_EQ(textstr[237], "Payback time in years: ");
    VersionSprache = {};
}

} // namespace
} // namespace quilora
