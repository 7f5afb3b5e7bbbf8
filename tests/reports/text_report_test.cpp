// The text report built from records and tables of control texts, without any window.

#include "ReportFixture.h"

#include <functional>
#include <regex>

namespace quilora {
namespace {

using testing::ReportOnRecords;

// Lines that appear or not by one value of a shared pipe fixture.
TEST_F(ReportOnRecords, LinesFollowTheirConditions)
{
    struct Case {
        const char *what;
        std::function<void(WorkingSet &, testing::TableControls &)> change;
        std::string start; // lines starting so
        long expected;
        std::string end{}; // and ending so
    };
    const auto agi = [](double value) {
        return [value](WorkingSet &ws, testing::TableControls &) {
            ws.Datensatz.berechnungsitem = 5;
            ws.DiffAGI10Jahre = value;
        };
    };
    const auto layers = [](int count) {
        return [count](WorkingSet &ws, testing::TableControls &) { ws.Schichtanzahl = count; };
    };
    const auto faktorb = [](double b) {
        return [b](WorkingSet &ws, testing::TableControls &) {
            Daemmstoff &layer = ws.Datensatz.Schicht[1];
            writeText(layer.RegelWB[1].StegWB, u"Abstandhalter");
            layer.RegelWB[1].Anzahl = 2;
            layer.RegelWB[1].StegWBWert = 0.002;
            layer.faktorb = b;
        };
    };
    const auto area = [](double flaeche) {
        return [flaeche](WorkingSet &ws, testing::TableControls &) { ws.Flaeche = flaeche; };
    };
    const auto medium = [](int kind) {
        return [kind](WorkingSet &ws, testing::TableControls &controls) {
            ws.Medium = kind;
            controls.texts["Edit25"] = "500";
        };
    };
    const Case cases[] = {
        {"liquid medium: infinite inner coefficient", medium(1), "{207}", 1},
        {"liquid medium: no field text", medium(1), "{206}", 0},
        {"gas: the field's coefficient", medium(2), "{206}500", 1},
        {"area 0: no per-area lines", area(0), "{420}", 0},
        {"area 2: both per-area lines", area(2), "{420}125,00", 1},
        {"area 2: with bridges", area(2), "{421}130,00", 1},
        {"area 0: the heat-flow pair stays", area(0), "{325}250,00", 1},
        {"AGI 0: no verdict", agi(0), "{12", 0},
        {"AGI 0,5: met", agi(0.5), "{127}0,5000{128}", 1},
        {"AGI 1: not met", agi(1), "{129}1,0000{130}", 1},
        {"the faces under one heading", layers(5), "{221}", 1},
        {"no layer: the inner face", layers(0), "{424}", 1, " °C"},
        {"no layer: no outer face", layers(0), "{425}", 0},
        {"five layers: one inner face", layers(5), "{424}", 1, " °C"},
        {"five layers: five outer faces", layers(5), "{425}", 5, " °C"},
        {"b of 1: no b line", faktorb(1), "VDI 2055 b: ", 0},
        {"b of 1: no choice lines", faktorb(1), "Form9.RadioGroup", 0},
        {"b above 1: the b line", faktorb(1.2), "VDI 2055 b: 1,20", 1},
        {"b above 1: four choice lines", faktorb(1.2), "Form9.RadioGroup", 4},
    };
    for (const Case &c : cases) {
        SetUp();
        c.change(*ws, controls);
        storeRecord();
        const std::vector<std::string> lines = report();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string &line) {
                                    return line.starts_with(c.start) && line.ends_with(c.end);
                                }),
                  c.expected)
            << c.what;
    }
}

// One notation in the whole report: every number carries the decimal comma, as on screen.
TEST_F(ReportOnRecords, EveryNumberCarriesTheDecimalComma)
{
    ws->TInnen = 5;
    ws->Taupunkttemp = 12.25;
    ws->Flaeche = 4;
    ws->Datensatz.berechnungsitem = 5;
    ws->DiffAGI10Jahre = 0.25;
    Daemmstoff &layer = ws->Datensatz.Schicht[1];
    layer.Mitteltemperatur1 = 10;
    layer.Waermeleitfaehigkeit1 = 0.0354;
    layer.faktorb = 1.5;
    writeText(layer.RegelWB[1].StegWB, u"Abstandhalter");
    layer.RegelWB[1].StegWBWert = 0.002;
    storeRecord();
    const std::vector<std::string> lines = report();
    EXPECT_EQ(count(lines, "{220}12,2 °C"), 1); // dew point, half to even
    EXPECT_EQ(count(lines, "{146}20,0 °C"), 1);
    EXPECT_EQ(count(lines, "{147} 5,0 °C"), 1);
    EXPECT_EQ(count(lines, "{420}62,50"), 1);
    EXPECT_EQ(count(lines, "{127}0,2500{128}"), 1);
    EXPECT_EQ(count(lines, "{249}10,00"), 1);
    // A conductivity support value keeps the four decimals the product database holds.
    EXPECT_EQ(count(lines, "{253}0,0354"), 1);
    EXPECT_EQ(count(lines, "{358}1,00"), 1);
    EXPECT_EQ(count(lines, "VDI 2055 b: 1,50"), 1);
    EXPECT_EQ(count(lines, "{327}250,00"), 1);
    const std::regex decimalPoint(R"(\d\.\d)");
    for (const std::string &line : lines)
        EXPECT_FALSE(std::regex_search(line, decimalPoint)) << line;
}

TEST_F(ReportOnRecords, TheDewPointOnlyForAColdMedium)
{
    EXPECT_EQ(count(report(), "{220}"), 0);
}

// A report needs results of exactly the inputs shown: a refused check or a changed input
// clears the state, a run error sets retcode. Either gives the error report with its notice.
TEST_F(ReportOnRecords, WithoutCurrentResultsOnlyTheErrorReport)
{
    struct Case {
        const char *what;
        bool current;
        int retcode;
    };
    for (const Case &c : {Case{"results not current", false, 0}, Case{"error code", true, 3},
                          Case{"both", false, 3}}) {
        SetUp();
        ws->ErgebnisseAktuell = c.current;
        ws->retcode = c.retcode;
        ws->Fehlerstring2 = "Eingabe falsch";
        ws->Datensatz.Waermestrom = 12;
        controls.texts["Edit1"] = "Anlage";
        const std::vector<std::string> lines = report();
        const std::vector<std::string> expected{"",
                                                "{155}",
                                                "",
                                                "",
                                                "{156}",
                                                "{157}: Anlage",
                                                "{158}",
                                                "{159}: ",
                                                "{160}: ",
                                                "{161}",
                                                "{162}",
                                                "{163}",
                                                "{164}",
                                                "{165}",
                                                "{166}",
                                                "{167}",
                                                "",
                                                "",
                                                "Eingabe falsch",
                                                ""};
        EXPECT_EQ(lines, expected) << c.what;
        EXPECT_EQ(ws->Datensatz.Waermestrom, 0) << c.what;
        EXPECT_EQ(ws->Datensatz.Waermeverlust, 0) << c.what;
        EXPECT_TRUE(ws->Fehlerstring2.empty()) << c.what;
    }
}

TEST_F(ReportOnRecords, TheFileHasCrLfAfterEveryLine)
{
    EXPECT_EQ(reportFileText({"a", "", "äö"}), "a\r\n\r\näö\r\n");
}

TEST_F(ReportOnRecords, TotalsOfBothVariantsAndTheirComparison)
{
    TDatensatz &alternative = (*ws->Datavariantsdataset)[1][0];
    writeText(alternative.Komponente, u"Pipe");
    alternative.Flaechewaermestrom = 100;
    alternative.Flaechewaermeverlust = 110;
    const std::vector<std::string> lines = report();
    EXPECT_EQ(ws->Gesamtwaermestrom[0], 250);
    EXPECT_EQ(ws->Gesamtwaermestrom[1], 100);
    EXPECT_EQ(count(lines, "{329}150,00"), 1);
    EXPECT_EQ(count(lines, "{330}150,00"), 1);
}

// An Alternative that needs as much or more leaves the comparison as it was.
TEST_F(ReportOnRecords, ComparisonKeptWhenTheAlternativeIsNotLower)
{
    TDatensatz &alternative = (*ws->Datavariantsdataset)[1][0];
    writeText(alternative.Komponente, u"Pipe");
    alternative.Flaechewaermestrom = 250;
    alternative.Flaechewaermeverlust = 300;
    ws->Vergleichwaermestrom = 7;
    ws->Vergleichwaermeverlust = 8;
    report();
    EXPECT_EQ(ws->Vergleichwaermestrom, 7);
    EXPECT_EQ(ws->Vergleichwaermeverlust, 8);
}

// Heat flowing into a cold pipe is negative: an Alternative that lets more heat in saves
// nothing, however the signed totals compare.
TEST_F(ReportOnRecords, ComparisonOfColdComponentsComparesHowMuchFlows)
{
    struct Case {
        double situation;
        double alternative;
        double comparison;
    };
    for (const Case &c : {Case{-250, -300, 7}, Case{-250, -100, 150}, Case{-250, -250, 7}}) {
        SetUp();
        ws->Datensatz.Flaechewaermestrom = c.situation;
        storeRecord();
        TDatensatz &alternative = (*ws->Datavariantsdataset)[1][0];
        writeText(alternative.Komponente, u"Pipe");
        alternative.Flaechewaermestrom = c.alternative;
        ws->Vergleichwaermestrom = 7;
        report();
        EXPECT_EQ(ws->Vergleichwaermestrom, c.comparison) << c.alternative;
    }
}

// A duct lists its flow and then the dimensions and coefficients of the block of walls.
TEST_F(ReportOnRecords, DuctListsItsFlowAndDimensions)
{
    ws->Datengeometrie = GeoKanal;
    controls.enabledControls = {"Edit9", "Edit10", "Edit57", "Edit38"};
    controls.texts = {{"Edit9", "500"},  {"Edit10", "2"}, {"Edit57", "0,4"},
                      {"Edit38", "0,3"}, {"Edit46", "8"}, {"Edit47", "20"}};
    const std::vector<std::string> lines = report();
    const auto at = std::find(lines.begin(), lines.end(), "{201}500");
    ASSERT_NE(at, lines.end());
    const std::vector<std::string> expected{"{201}500",   "{208}0,3", "{268}: 2",
                                            "{269}: 0,4", "{213}8",   "{214}20"};
    EXPECT_EQ(std::vector<std::string>(at, at + 6), expected);
    EXPECT_EQ(count(lines, "{203}"), 0); // no pipe line
}

// The heat-flow limit of a thickness search is written with the label of its unit: per metre
// for pipe and duct, per square metre for wall, cylinder and cuboid, the whole sphere's in W.
TEST_F(ReportOnRecords, TheHeatFlowLimitCarriesTheUnitOfItsGeometry)
{
    const std::pair<int, const char *> cases[] = {
        {GeoRohr, "{183}60"},     {GeoKanal, "{183}60"},  {GeoWand, "{410}60"},
        {GeoZylinder, "{410}60"}, {GeoQuader, "{410}60"}, {GeoKugel, "{411}60"},
    };
    for (const auto &[geometrie, expected] : cases) {
        SetUp();
        ws->Datengeometrie = geometrie;
        controls.enabledControls = {"Edit41"};
        controls.texts["Edit41"] = "60";
        const std::vector<std::string> lines = report();
        EXPECT_EQ(count(lines, expected), 1) << "geometry " << geometrie;
    }
}

TEST_F(ReportOnRecords, EnglishNamesOfTypeAndLaying)
{
    language.ausgabeSprache = 2;
    struct Case {
        std::int32_t geometrie;
        std::int32_t berechnung;
        int verlegung;
        std::string type;   // expected calculation-type line, empty: none
        std::string laying; // expected laying line, empty: none
    };
    const Case cases[] = {
        {GeoRohr, 1, 0, "{169}{273}", "{175}Horizontal indoor"},
        {GeoRohr, 12, 6, "{169}{287}", "{175}free input hse/hle"},
        {GeoKanal, 10, 3, "{171}{288}", "{175}Vertical outdoor"},
        {GeoKugel, 8, 1, "{174}{300}", "{175}Vertical indoor"},
        {GeoRohr, 0, 7, "", ""},
        {GeoWand, 9, -1, "", ""},
    };
    for (const Case &c : cases) {
        SetUp();
        language.ausgabeSprache = 2;
        ws->Datengeometrie = c.geometrie;
        ws->Datenberechnung = c.berechnung;
        ws->Datensatz.verlegungitem = c.verlegung;
        storeRecord();
        const std::vector<std::string> lines = report();
        const auto at = std::find(lines.begin(), lines.end(), "Rohr 1");
        ASSERT_NE(at, lines.end());
        std::vector<std::string> expected;
        for (const std::string &line : {c.type, c.laying})
            if (!line.empty())
                expected.push_back(line);
        expected.push_back("{198}");
        EXPECT_EQ(std::vector<std::string>(at + 1, at + 1 + static_cast<long>(expected.size())),
                  expected)
            << c.geometrie << " " << c.berechnung;
    }
}

TEST_F(ReportOnRecords, LayerBlocksKeepTheirNumberAcrossAnEmptyRow)
{
    ws->Schichtanzahl = 3;
    controls.lists["ListBox1"] = {"A", "", "C"};
    writeText(ws->Datensatz.Schicht[3].nam, u"Kautschuk");
    ws->Datensatz.Schichtdicke[3] = 0.019;
    storeRecord();
    const std::vector<std::string> lines = report();
    EXPECT_EQ(count(lines, "{246}"), 2);
    EXPECT_EQ(count(lines, "1{247}Mineralwolle   1{248}50,00"), 1);
    EXPECT_EQ(count(lines, "3{247}Kautschuk   3{248}19,00"), 1);
    EXPECT_EQ(count(lines, "2{247}"), 0);
}

TEST_F(ReportOnRecords, DirectCoefficientsAndDetailedFactors)
{
    Daemmstoff &layer = ws->Datensatz.Schicht[1];
    layer.Direkteingabe = 1;
    layer.koeff1 = 0.0321;
    layer.fgesWB.fgesAuswahl = 1;
    layer.fgesWB.fFugenwahl = 2;
    layer.fgesWB.fFeuchte = 1.05;
    storeRecord();
    const std::vector<std::string> lines = report();
    EXPECT_EQ(count(lines, "1. {380} 0,032100000000"), 1);
    EXPECT_EQ(count(lines, "{260}{258}"), 1);
    EXPECT_EQ(count(lines, "{359}"), 1);
    EXPECT_EQ(count(lines, "Form8.RadioGroup1[2]"), 1);
    EXPECT_EQ(count(lines, "{364}1,05"), 1);
}

TEST_F(ReportOnRecords, SavingsRecomputeTheAmortisationOnlyForASaving)
{
    struct Case {
        double ungedaemmt;
        double gedaemmt;
        double amortisation; // after the report
    };
    for (const Case &c : {Case{300, 100, 5}, Case{100, 100, 9}, Case{100, 150, 9}}) {
        SetUp();
        ws->Datensatz.berechnungsitem = 8;
        ws->Waermekosten2 = c.ungedaemmt;
        ws->AltWaermekosten = c.gedaemmt;
        ws->Daemmstoffkosten = 1000;
        ws->Amortisation = 9;
        storeRecord();
        const std::vector<std::string> lines = report();
        EXPECT_DOUBLE_EQ(ws->Amortisation, c.amortisation) << c.ungedaemmt;
        EXPECT_EQ(count(lines, "{236}"), 1);
    }
}

TEST_F(ReportOnRecords, TheUkDataSetClosesWithItsStatement)
{
    language.spracheeinstellung = 10;
    const std::vector<std::string> lines = report();
    ASSERT_GE(lines.size(), 8u);
    EXPECT_TRUE(lines[lines.size() - 8].starts_with("Tavrik United Kingdom Limited"));
    EXPECT_TRUE(lines.back().starts_with("by Mervola and need to be installed"));
    EXPECT_EQ(lines[lines.size() - 9], ""); // after the totals
    language.spracheeinstellung = 1;
    SetUp();
    EXPECT_EQ(count(report(), "Tavrik"), 0);
}

TEST_F(ReportOnRecords, NoticesAreWrittenOnceAndEmptied)
{
    ws->Fehlerstring1 = "Warnung 1";
    ws->Fehlerstring2 = "";
    const std::vector<std::string> lines = report();
    EXPECT_EQ(count(lines, "Warnung 1"), 1);
    EXPECT_TRUE(ws->Fehlerstring1.empty());
}

TEST_F(ReportOnRecords, PlantThermalBridgesAreListedRowByRow)
{
    controls.lists["Form10.ListBox3"] = {"Flansch", "Ventil"};
    controls.lists["Form10.ListBox2"] = {"2", "1"};
    controls.lists["Form10.ListBox1"] = {"0,5", "1,2"};
    const std::vector<std::string> lines = report();
    EXPECT_EQ(count(lines, "{355}"), 1);
    EXPECT_EQ(count(lines, "Flansch {356}2 {357}0,5"), 1);
    EXPECT_EQ(count(lines, "Ventil {356}1 {357}1,2"), 1);
}

} // namespace
} // namespace quilora
