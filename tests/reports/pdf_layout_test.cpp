// The PDF report's layout model without any window: the label table, and the filling of
// both pages from a working set and the main window's values.

#include "engine/RecordText.h"
#include "engine/WorkingSet.h"
#include "messages/MessageTable.h"
#include "messages/TVersionSprache.h"
#include "messages/Versionspracheauswahl.h"
#include "reports/Eintragung.h"
#include "reports/PdfLayout.h"
#include "reports/TForm14.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace quilora {
namespace {

// Looks the text up at the moment of the call, so an expectation follows the language that
// Versionspracheauswahl() last loaded into the table. A test that changes the language has to call
// that function before it compares with message(), as the English test below does.
QString message(int n)
{
    return QString::fromStdString(textstr[n]);
}

// Googletest builds a new fixture for every test, so working set, labels and window start fresh
// each time. Within one test the labels live on from one fill() to the next. Many tests rely on
// this: they fill twice and check that nothing of the first report is left in the second.
class ReportFilling : public ::testing::Test {
protected:
    std::unique_ptr<WorkingSet> ws = std::make_unique<WorkingSet>();
    ReportLabels labels = initialReportLabels();
    ReportWindowValues window;

    // VersionSprache is global and outlives the fixture, so it is reset completely here; otherwise
    // a test that switched to English or to another data set would change the outcome of later
    // ones. The settings have to stand before Versionspracheauswahl() runs, since the texts are
    // chosen from them.
    void SetUp() override
    {
        VersionSprache = {};
        VersionSprache.Sprache = 1;
        VersionSprache.AusgabeSprache = 1;
        VersionSprache.Spracheeinstellung = 1;
        writeSettingsText(VersionSprache.Release, "1.0.27");
        Versionspracheauswahl();
        window.situationTitle = QStringLiteral("Situation");
        window.alternativeTitle = QStringLiteral("Alternative");
    }

    // A pipe of `count` layers without inner layer or wall, each 50 mm.
    void pipe(int count)
    {
        // Sets only the first `count` layers and does not clear those above. After pipe(5) a call
        // of pipe(2) leaves layers 3 to 5 in the working set and lowers only Schichtanzahl, which
        // is just what the test with fewer layers needs.
        ws->Datengeometrie = GeoRohr;
        ws->Datensatz.Schichtanzahl = count;
        for (int k = 1; k <= count; ++k) {
            ws->Datensatz.Schicht[k].LageSchicht = LageAussen;
            ws->Schicht[k] = ws->Datensatz.Schicht[k];
            // The name goes into the working set's layer after the copy, so the record in
            // Datensatz does not get it. The character arithmetic gives one digit, which limits
            // `count` to 9.
            writeText(ws->Schicht[k].nam, u"Schicht " + std::u16string(1, u'0' + k));
            ws->Schichtdicke[k] = 0.05;
        }
    }

    // Eintragung() takes the labels and the working set and changes both: the tests read back the
    // captions, but also the layer count and layer positions it leaves in the set. Passing false
    // stands for a run that was refused or failed.
    void fill(bool resultsValid = true) { Eintragung(labels, window, *ws, resultsValid); }
    // A label counts as printed only if it is printable and has text. EXPECT_FALSE(printed(...))
    // therefore accepts either way of hiding a label, by switching it off or by emptying its
    // caption.
    bool printed(int label) const
    {
        return labels[label].printable && !labels[label].caption.isEmpty();
    }
};

TEST(ReportLayout, EveryLabelHasItsOwnNumberAndLiesOnItsPage)
{
    std::set<int> numbers;
    for (const ReportLabelPlace &place : reportLabelLayout()) {
        // insert() reports false in `second` for a number already in the set, so a number used
        // twice fails here and is named in the message.
        EXPECT_TRUE(numbers.insert(place.number).second) << place.number;
        EXPECT_GE(place.number, firstReportLabel);
        EXPECT_LE(place.number, lastReportLabel);
        EXPECT_TRUE(place.page == 1 || place.page == 2);
        EXPECT_GE(place.x, 0);
        // The check covers where a label starts, with one unit to spare, and not where its text
        // ends. In the vertical direction the height is known and is included.
        EXPECT_LT(place.x + 1, pdfPageWidth) << place.number;
        EXPECT_GE(place.y, 0);
        EXPECT_LT(place.y + place.height, pdfPageHeight) << place.number;
    }
    // A4 in points: 793 x 1122 units of 0.75 pt.
    EXPECT_NEAR(pdfPageWidth * pdfPointsPerUnit, 595.3, 0.6);
    // The tolerance of 0.6 points allows for whole page units: 793 * 0.75 = 594.75 is 0.55 short
    // of 595.3, and 1122 * 0.75 = 841.5 is 0.4 short of 841.9.
    EXPECT_NEAR(pdfPageHeight * pdfPointsPerUnit, 841.9, 0.6);
}

// The values of the results block stand in the columns their headers name.
TEST(ReportLayout, ResultHeadersStandOverTheirValueColumns)
{
    const auto x = [](int label) { return reportLabelPlace(label)->x; };
    // Only the horizontal positions are compared, because the header and its values are separate
    // labels with nothing but an equal x to tie them together. Moving one column means moving its
    // header and the label in all four rows.
    for (const pdf::ResultRow &row :
         {pdf::perAreaRow, pdf::heatFlowRow, pdf::componentRow, pdf::differenceRow}) {
        EXPECT_EQ(x(row.without), x(pdf::withoutHeader));
        EXPECT_EQ(x(row.with), x(pdf::withHeader));
        EXPECT_EQ(x(row.caption), x(pdf::bridgesHeader));
    }
    EXPECT_LT(reportLabelPlace(pdf::withoutHeader)->y,
              reportLabelPlace(pdf::perAreaRow.caption)->y);
}

TEST(ReportLayout, LayerAndTemperatureRowsInterleave)
{
    // Layers count from 1 but the two label arrays from 0, hence k - 1. The temperature rows
    // further down are indexed by their own number from 0 to 14.
    for (int k = 1; k <= 13; ++k) {
        const ReportLabelPlace *name = reportLabelPlace(pdf::layerNames[k - 1]);
        const ReportLabelPlace *thickness = reportLabelPlace(pdf::layerThicknesses[k - 1]);
        // ASSERT ends the test at once, so a label without a place in the layout is reported here
        // before the pointers are used.
        ASSERT_TRUE(name && thickness);
        EXPECT_EQ(name->y, 762 + 20 * k);
        EXPECT_EQ(thickness->y, name->y);
        EXPECT_EQ(name->x, 40);
        EXPECT_EQ(thickness->x, 437);
        EXPECT_EQ(name->size, 12);
    }
    for (int j = 0; j <= 14; ++j) {
        const ReportLabelPlace *row = reportLabelPlace(pdf::temperatureRows[j]);
        ASSERT_TRUE(row);
        // Half a row above the layers: layer 1 lies at 782 and layer 2 at 802, so temperature row
        // 2 at 792 stands midway between them. A change to one of the two offsets without the
        // other breaks this interleaving.
        EXPECT_EQ(row->y, 752 + 20 * j);
        EXPECT_EQ(row->x, 600);
    }
    const ReportLabelPlace *first = reportLabelPlace(pdf::captions1[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->x, 40);
    EXPECT_EQ(first->y, 165);
}

struct ColumnCase {
    const char *arrangement;
    int n, i, w;
    std::vector<int> rows; // label rows shown, in order
};

// The face names as "{slot}" and the layer's number.
struct FaceTexts final : MessageTexts {
    // Returning the requested number as text makes the chosen message visible in the result and
    // keeps the test independent of the loaded language. The %1 is the place for the layer number:
    // slot 425 for layer 3 becomes "{425}3: ".
    std::string text(int number) const override { return "{" + std::to_string(number) + "}%1: "; }
};

class TemperatureColumn : public ::testing::TestWithParam<ColumnCase> {};

// Row m stands between layers m - 1 and m: it names the inner face of layer 1 and then the
// outer face of layer m - 1, whatever the layer is (inner layer, carrier or insulation).
// No row repeats the inner face or the medium, whose temperature has its own caption.
TEST_P(TemperatureColumn, NamesTheFacesOfItsArrangement)
{
    const ColumnCase &c = GetParam();
    IndexedArray<double, 0, 14> temp{};
    // Each index gets a different temperature, so a row that reads its neighbour's value is
    // noticed. From row 1 on the values run from 95 down to 30, all with two digits, so padding
    // plays no part in this test.
    for (int m = 0; m <= 14; ++m)
        temp[m] = 100 - 5 * m;
    const std::vector<TemperatureRow> rows = temperatureColumn(c.n, c.i, c.w, temp, FaceTexts());
    std::vector<int> shown;
    for (const TemperatureRow &row : rows)
        shown.push_back(row.row);
    // The row numbers are compared as a whole list, which checks order and count as well as
    // membership. An empty expected list means that no row at all may come back.
    EXPECT_EQ(shown, c.rows);
    for (const TemperatureRow &row : rows) {
        // Row 1 is the only one that takes message 424. Row 3, for example, must read "{425}2:
        // 85,0°C", the outer face of layer 2 with temp[3].
        const QString name = row.row == 1 ? QStringLiteral("{424}1: ")
                                          : QStringLiteral("{425}%1: ").arg(row.row - 1);
        const QString value = QString::number(100 - 5 * row.row) + QStringLiteral(",0°C");
        EXPECT_EQ(row.text, name + value) << c.arrangement;
    }
}

// There is one row more than there are layers, up to a limit. With 13 layers that are all outer
// ones the list ends at row 11, the outer face of layer 10; with two inner layers and a wall it
// goes on to row 14, since the ten faces are counted from the first outer layer. The last two
// arrangements give no rows at all rather than a part of them.
INSTANTIATE_TEST_SUITE_P(
    Arrangements, TemperatureColumn,
    ::testing::Values(
        ColumnCase{"outer layers only", 5, 0, 0, {1, 2, 3, 4, 5, 6}},
        ColumnCase{"wall and outer layers", 3, 0, 1, {1, 2, 3, 4}},
        ColumnCase{"inner layer, wall", 4, 1, 1, {1, 2, 3, 4, 5}},
        ColumnCase{"two inner layers, wall", 5, 2, 1, {1, 2, 3, 4, 5, 6}},
        ColumnCase{
            "many outer layers stop at face 10", 13, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        ColumnCase{"two inner layers and wall stop at face 10",
                   13,
                   2,
                   1,
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        ColumnCase{"two walls", 3, 0, 2, {}}, ColumnCase{"inner layer without wall", 3, 1, 0, {}}),
    [](const ::testing::TestParamInfo<ColumnCase> &info) {
        // Googletest accepts only letters, digits and underscores in a test name, and each name
        // must be unique in the suite. "inner layer, wall" becomes "inner_layer__wall", so two
        // arrangements must differ in more than punctuation.
        std::string name = info.param.arrangement;
        for (char &c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(TemperatureText, PadsTheNumberToFourCharactersWithAComma)
{
    // temp[0] is set but must not appear: one layer has two faces, which read temp[1] and temp[2].
    IndexedArray<double, 0, 14> temp{};
    temp[0] = 90;
    temp[1] = 80;
    temp[2] = 5.04;
    const std::vector<TemperatureRow> rows = temperatureColumn(1, 0, 0, temp, FaceTexts());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, QStringLiteral("{424}1: 80,0°C"));
    // The value 5.04 is rounded to "5,0" and gets one space in front to reach four characters. The
    // other space belongs to the caption, so two stand in the expected text; "80,0" has four
    // characters already.
    EXPECT_EQ(rows[1].text, QStringLiteral("{425}1:  5,0°C"));
}

TEST(LayerThickness, MillimetresWithTwoDecimalsAndAComma)
{
    // The argument is in metres, as the working set keeps it: 0.05 m gives 50,00 mm. Unlike the
    // temperatures, "5,00 mm" is not padded.
    EXPECT_EQ(layerThicknessText(0.05), QStringLiteral("50,00 mm"));
    EXPECT_EQ(layerThicknessText(0.005), QStringLiteral("5,00 mm"));
    EXPECT_EQ(layerThicknessText(0.12345), QStringLiteral("123,45 mm"));
}

TEST(ComponentDifferenceRule, OnlyALowerAlternativeGivesADifference)
{
    struct Case {
        double situationFlow, situationLoss, alternativeFlow, alternativeLoss;
        double without, with;
    };
    // The two flows without bridges decide whether there is a difference at all; the losses only
    // supply the second number once that is settled. In the fourth case the losses fall from 110
    // to 90, yet both results are 0 because the flows are equal. For negative flows the magnitudes
    // count: -100 against -80 gives 20.
    const Case cases[] = {
        {100, 110, 80, 85, 20, 25}, // lower Alternative
        {100, 100, 80, 80, 20, 20}, // without thermal bridges
        {80, 85, 100, 110, 0, 0},   // higher Alternative
        {100, 110, 100, 90, 0, 0},  // equal flows: no difference, whatever the losses
        {0, 0, 50, 55, 0, 0},       // empty Situation slot
        // Heat flowing into a cold component is negative: less of it is the saving.
        {-100, -110, -80, -85, 20, 25}, // the Alternative lets less heat in
        {-80, -85, -100, -110, 0, 0},   // the Alternative lets more heat in
    };
    for (const Case &c : cases) {
        const ComponentDifference d = componentDifference(c.situationFlow, c.situationLoss,
                                                          c.alternativeFlow, c.alternativeLoss);
        EXPECT_DOUBLE_EQ(d.withoutBridges, c.without);
        EXPECT_DOUBLE_EQ(d.withBridges, c.with);
    }
}

// The report takes the project's name with ".pdf" in place of the project's extension.
TEST(ReportFileName, TheProjectsNameWithPdfInPlaceOfItsExtension)
{
    // Only the last extension of the file name is replaced. The dot in the directory "Stand 1.2"
    // is left alone, "Anlage Nord.v2.qlp" keeps its ".v2", and a name that consists of a dot and
    // letters only, such as ".qlp", counts as having no extension. An empty or blank name falls
    // back to the untitled one.
    const struct {
        const char *project;
        const char *proposed;
    } cases[] = {
        {"", "Unbenannte Berechnung.pdf"},
        {"  ", "Unbenannte Berechnung.pdf"},
        {"Unbenannte Berechnung", "Unbenannte Berechnung.pdf"},
        {"pipe.qlp", "pipe.pdf"},
        {"/home/a/Projekte/Anlage.qlp", "/home/a/Projekte/Anlage.pdf"},
        {"C:\\Projekte\\Anlage.qlp", "C:\\Projekte\\Anlage.pdf"},
        {"/home/a/Stand 1.2/Anlage", "/home/a/Stand 1.2/Anlage.pdf"},
        {"/home/a/Anlage Nord.v2.qlp", "/home/a/Anlage Nord.v2.pdf"},
        {"/home/a/.qlp", "/home/a/.qlp.pdf"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reportFileProposal(QString::fromUtf8(c.project)), QString::fromUtf8(c.proposed))
            << c.project;
}

TEST_F(ReportFilling, FiveLayersFillTheirRowsAndTheTemperatureColumn)
{
    pipe(5);
    for (int m = 0; m <= 14; ++m)
        ws->Temp[m] = 100 - m;
    fill();
    // pipe() set the count only in Datensatz, so this value in the working set itself was put
    // there by fill().
    EXPECT_EQ(ws->Schichtanzahl, 5);
    for (int k = 1; k <= 13; ++k) {
        EXPECT_EQ(printed(pdf::layerNames[k - 1]), k <= 5) << k;
        EXPECT_EQ(printed(pdf::layerThicknesses[k - 1]), k <= 5) << k;
        // The positions are written for all 13 places: those above the layer count must become
        // LageKeine, so that no position from an earlier component remains.
        EXPECT_EQ(ws->Datensatz.LageSchichten[k], k <= 5 ? LageAussen : LageKeine);
    }
    EXPECT_EQ(labels[pdf::layerNames[0]].caption, QStringLiteral("Schicht 1"));
    EXPECT_EQ(labels[pdf::layerThicknesses[4]].caption, QStringLiteral("50,00 mm"));
    for (int j = 0; j <= 14; ++j)
        EXPECT_EQ(printed(pdf::temperatureRows[j]), j >= 1 && j <= 6) << j;
    EXPECT_EQ(labels[pdf::temperatureRows[1]].caption, QStringLiteral("Schicht 1 innen: 99,0°C"));
    EXPECT_EQ(labels[pdf::temperatureRows[6]].caption, QStringLiteral("Schicht 5 außen: 94,0°C"));
}

TEST_F(ReportFilling, FewerLayersLaterLeaveNoRowsOfTheEarlierReport)
{
    pipe(5);
    fill();
    // Layers 3 to 5 are still in the working set after this call. The second report has to go by
    // the new count and also has to switch off the rows that the first one filled.
    pipe(2);
    fill();
    EXPECT_TRUE(printed(pdf::layerNames[1]));
    EXPECT_FALSE(printed(pdf::layerNames[2]));
    // Two layers need temperature rows 1 to 3, so row 4 is the first one that has to disappear.
    EXPECT_FALSE(printed(pdf::temperatureRows[4]));
}

TEST_F(ReportFilling, TemperaturesOfTheSurroundingsCarryTheDecimalComma)
{
    pipe(1);
    // The medium temperature printed is the one the run started from.
    ws->TInnen = 20;
    ws->Datensatz.TAussen = -5;
    fill();
    EXPECT_EQ(labels[pdf::mediumTemperature].caption, QStringLiteral("20,0"));
    EXPECT_EQ(labels[pdf::ambientTemperature].caption, QStringLiteral("-5,0"));
    EXPECT_EQ(labels[pdf::mediumTemperatureCaption].caption, message(219));
}

TEST_F(ReportFilling, HeaderOfPageTwoCopiesPageOneAndReadsTheCountryAgain)
{
    pipe(1);
    window.object = QStringLiteral("Heizzentrale");
    window.telephone = QStringLiteral("0123 456");
    window.country = QStringLiteral("Deutschland");
    // The report date comes from the working set, while the other header values set here come from
    // the window.
    ws->Berichtsdatum = u"12. Dezember 2026";
    fill();
    // The fixed texts matter for the loop that follows: comparing page 2 with page 1 alone would
    // also succeed if both headers were empty.
    EXPECT_EQ(labels[pdf::captions1[0]].caption, message(157));
    EXPECT_EQ(labels[pdf::values1[0]].caption, QStringLiteral("Heizzentrale"));
    EXPECT_EQ(labels[pdf::values1[2]].caption, QStringLiteral("12. Dezember 2026"));
    for (int row = 0; row < pdf::headerRows; ++row) {
        EXPECT_EQ(labels[pdf::captions2[row]].caption, labels[pdf::captions1[row]].caption);
        EXPECT_EQ(labels[pdf::values2[row]].caption, labels[pdf::values1[row]].caption);
    }
    // Row 8 holds the country. Checking it against the window's text shows that the value really
    // arrived, beyond both pages being equal.
    EXPECT_EQ(labels[pdf::values2[8]].caption, QStringLiteral("Deutschland"));
    EXPECT_EQ(labels[pdf::release1].caption, QStringLiteral("1.0.27"));
    EXPECT_EQ(labels[pdf::release2].caption, QStringLiteral("1.0.27"));
}

// Each pair holds a total without and with thermal bridges. The flags after them state which
// headers and which with-values must be printed for these numbers.
struct TotalsCase {
    const char *name;
    double situation, situationWith, alternative, alternativeWith, comparison, comparisonWith;
    bool bridges, without, with;                            // page 2's three column headers
    bool situationShown, alternativeShown, comparisonShown; // the with-values
};

class PageTwoHeaders : public ReportFilling, public ::testing::WithParamInterface<TotalsCase> {};

TEST_P(PageTwoHeaders, FollowTheWithBridgesTotalsShown)
{
    const TotalsCase &c = GetParam();
    pipe(1);
    ws->Gesamtwaermestrom[0] = c.situation;
    ws->Gesamtwaermeverlust[0] = c.situationWith;
    ws->Gesamtwaermestrom[1] = c.alternative;
    ws->Gesamtwaermeverlust[1] = c.alternativeWith;
    ws->Vergleichwaermestrom = c.comparison;
    ws->Vergleichwaermeverlust = c.comparisonWith;
    fill();
    EXPECT_EQ(printed(pdf::totalsBridgesHeader), c.bridges);
    EXPECT_EQ(printed(pdf::totalsWithoutHeader), c.without);
    EXPECT_EQ(printed(pdf::totalsWithHeader), c.with);
    EXPECT_EQ(printed(pdf::situationRow.with), c.situationShown);
    EXPECT_EQ(printed(pdf::alternativeRow.with), c.alternativeShown);
    EXPECT_EQ(printed(pdf::comparisonRow.with), c.comparisonShown);
    // The value without bridges is printed in every case, whether or not any header stands above
    // it.
    EXPECT_TRUE(printed(pdf::situationRow.without));
    // trimmed() drops any padding, so only the number counts here. QString::number writes a point
    // whatever the locale, hence the replacement: 500 becomes "500,00".
    EXPECT_EQ(labels[pdf::situationRow.without].caption.trimmed(),
              QString::number(c.situation, 'f', 2).replace('.', ','));
}

// A with-value appears when it differs from the total without bridges, not only when it is higher:
// 380 against 400 is shown as well. A difference in the Situation alone brings the bridges header
// and the with header but not the without header; a difference in the Alternative or in the
// comparison brings all three.
INSTANTIATE_TEST_SUITE_P(
    Totals, PageTwoHeaders,
    ::testing::Values(TotalsCase{"none", 500, 500, 400, 400, 100, 100, false, false, false, false,
                                 false, false},
                      TotalsCase{"situation", 500, 550, 400, 400, 100, 100, true, false, true, true,
                                 false, false},
                      TotalsCase{"alternative_smaller", 500, 500, 400, 380, 100, 100, true, true,
                                 true, false, true, false},
                      TotalsCase{"comparison", 500, 500, 400, 400, 100, 130, true, true, true,
                                 false, false, true}),
    [](const ::testing::TestParamInfo<TotalsCase> &info) { return std::string(info.param.name); });

TEST_F(ReportFilling, TheStatementOnlyForTheUnitedKingdomDataSet)
{
    pipe(1);
    // The message table is not loaded again, so the statement depends on Spracheeinstellung as
    // fill() finds it and not on the interface language.
    VersionSprache.Spracheeinstellung = 10;
    fill();
    for (int line : pdf::statementLines)
        EXPECT_TRUE(printed(line)) << line;
    EXPECT_TRUE(labels[pdf::statementLines[0]].caption.startsWith(
        QStringLiteral("Tavrik United Kingdom Limited")));
    // The labels still hold the statement from the fill before, so these rounds also check that it
    // is taken away again. 9 and 11 are the direct neighbours of 10 and would expose a comparison
    // by range.
    for (int other : {1, 2, 9, 11}) {
        VersionSprache.Spracheeinstellung = other;
        fill();
        for (int line : pdf::statementLines)
            EXPECT_FALSE(printed(line)) << other << " " << line;
    }
}

TEST_F(ReportFilling, APerAreaRowOnlyForAPipeOrDuctWithAnArea)
{
    pipe(1);
    ws->Flaeche = 10;
    ws->Datensatz.Flaechewaermestrom = 250;
    ws->Datensatz.Flaechewaermeverlust = 250;
    fill();
    EXPECT_TRUE(printed(pdf::perAreaRow.caption));
    // The row is the whole component's flow divided by the area, 250 / 10 = 25,00. Flow and loss
    // are equal here, so its with-value stays hidden.
    EXPECT_EQ(labels[pdf::perAreaRow.without].caption, QStringLiteral("25,00"));
    EXPECT_FALSE(printed(pdf::perAreaRow.with));
    // A wall's heat flow row is in W/m² already, so a separate per-area row would say the same
    // thing twice. The three labels filled a moment ago have to go off again.
    ws->Datengeometrie = GeoWand;
    fill();
    for (int label : {pdf::perAreaRow.caption, pdf::perAreaRow.without, pdf::perAreaRow.unit})
        EXPECT_FALSE(printed(label));
    EXPECT_EQ(labels[pdf::heatFlowRow.unit].caption, QStringLiteral("W/m²"));
}

// Each heat-flow row is captioned by the quantity of its unit, in English as the interface
// language: per metre, per square metre or the whole component's.
TEST_F(ReportFilling, EachHeatFlowRowNamesTheQuantityOfItsUnit)
{
    // Both language settings change together, and the table is loaded again before message()
    // supplies the expected texts.
    VersionSprache.Sprache = 2;
    VersionSprache.AusgabeSprache = 2;
    Versionspracheauswahl();
    const struct {
        int geometrie;
        int caption;
        const char *unit;
    } cases[] = {{GeoRohr, 409, "W/m"},
                 {GeoKanal, 409, "W/m"},
                 {GeoWand, 340, "W/m²"},
                 {GeoZylinder, 340, "W/m²"},
                 {GeoKugel, 341, "W"}};
    pipe(1);
    ws->Flaeche = 10;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.geometrie);
        ws->Datengeometrie = c.geometrie;
        fill();
        EXPECT_EQ(labels[pdf::heatFlowRow.caption].caption, message(c.caption));
        EXPECT_EQ(labels[pdf::heatFlowRow.unit].caption, QString::fromUtf8(c.unit));
        // The sphere's row is the whole component's already.
        if (c.geometrie != GeoKugel) {
            EXPECT_TRUE(printed(pdf::componentRow.caption));
            EXPECT_EQ(labels[pdf::componentRow.caption].caption, message(341));
        }
        // Not every geometry shows the per-area row, so its caption is checked only where the row
        // is there.
        if (printed(pdf::perAreaRow.caption)) {
            EXPECT_EQ(labels[pdf::perAreaRow.caption].caption, message(340));
        }
    }
    // Ties two of the messages to their English wording. Without this the comparisons above would
    // also hold with another language loaded, because both sides read the same table.
    EXPECT_EQ(message(409), QStringLiteral("Linear heat flow rate of a component"));
    EXPECT_EQ(message(340), QStringLiteral("Heat flux density of a component"));
}

TEST_F(ReportFilling, WithBridgesValuesAndHeadersOnlyWhenTheLossIsHigher)
{
    pipe(1);
    ws->Datensatz.Waermestrom = 30;
    ws->Datensatz.Waermeverlust = 30;
    fill();
    // The component row's with-value belongs to this list although the test sets only Waermestrom
    // and Waermeverlust: these two decide for both rows.
    const std::vector<int> withBridges = {pdf::bridgesHeader, pdf::withoutHeader, pdf::withHeader,
                                          pdf::heatFlowRow.with, pdf::componentRow.with};
    for (int label : withBridges)
        EXPECT_FALSE(printed(label)) << label;
    ws->Datensatz.Waermeverlust = 33;
    fill();
    // Raising the loss from 30 to 33 is the only change between the two fills, so it alone must
    // bring up all five labels.
    for (int label : withBridges)
        EXPECT_TRUE(printed(label)) << label;
    EXPECT_EQ(labels[pdf::heatFlowRow.with].caption, QStringLiteral("33,00"));
    EXPECT_EQ(labels[pdf::heatFlowRow.unit].caption, QStringLiteral("W/m"));
    // As page 2 names its columns: thermal bridges, without, with.
    EXPECT_EQ(labels[pdf::bridgesHeader].caption, message(374));
    EXPECT_EQ(labels[pdf::withoutHeader].caption, message(338));
    EXPECT_EQ(labels[pdf::withHeader].caption, message(339));
}

// A sphere's flow is the whole sphere's: one row of W, with and without thermal bridges.
TEST_F(ReportFilling, ASphereHasOneRowOfItsHeatFlow)
{
    pipe(1);
    ws->Datengeometrie = GeoKugel;
    ws->Datensatz.Waermestrom = 710.88;
    ws->Datensatz.Waermeverlust = 782;
    // For a sphere both pairs hold the same numbers, so a component row would only repeat the heat
    // flow row and is left out entirely, unit included.
    ws->Datensatz.Flaechewaermestrom = 710.88;
    ws->Datensatz.Flaechewaermeverlust = 782;
    fill();
    EXPECT_EQ(labels[pdf::heatFlowRow.without].caption, QStringLiteral("710,88"));
    EXPECT_EQ(labels[pdf::heatFlowRow.with].caption, QStringLiteral("782,00"));
    EXPECT_EQ(labels[pdf::heatFlowRow.unit].caption, QStringLiteral("W"));
    EXPECT_TRUE(printed(pdf::heatFlowRow.with));
    for (int label : {pdf::componentRow.caption, pdf::componentRow.without, pdf::componentRow.with,
                      pdf::componentRow.unit})
        EXPECT_FALSE(printed(label)) << label;

    // A wall reported next shows its whole component's row again.
    ws->Datengeometrie = GeoWand;
    fill();
    for (int label : {pdf::componentRow.caption, pdf::componentRow.without, pdf::componentRow.with,
                      pdf::componentRow.unit})
        EXPECT_TRUE(printed(label)) << label;
}

// A cold pipe gains heat: its flows are negative, and the thermal bridges make them more so.
TEST_F(ReportFilling, AColdComponentShowsItsWithBridgesValuesAsAWarmOneDoes)
{
    pipe(1);
    ws->Flaeche = 10;
    ws->Datensatz.Waermestrom = -30;
    // Magnitudes have to be compared here: -33 is less than -30, so a plain "greater than" would
    // hide all the with-values of a cold component.
    ws->Datensatz.Waermeverlust = -33;
    ws->Datensatz.Flaechewaermestrom = -300;
    ws->Datensatz.Flaechewaermeverlust = -330;
    fill();
    for (int label : {pdf::withHeader, pdf::bridgesHeader, pdf::heatFlowRow.with,
                      pdf::componentRow.with, pdf::perAreaRow.with})
        EXPECT_TRUE(printed(label)) << label;
    EXPECT_EQ(labels[pdf::heatFlowRow.with].caption, QStringLiteral("-33,00"));
    EXPECT_EQ(labels[pdf::componentRow.with].caption, QStringLiteral("-330,00"));
    // The per-area value is -330 / 10. That it equals the heat flow row's -33,00 comes from the
    // chosen area and not from a shared source.
    EXPECT_EQ(labels[pdf::perAreaRow.with].caption, QStringLiteral("-33,00"));
}

TEST_F(ReportFilling, TheDifferenceRowComparesWithTheSituationsComponentOfTheSameSlot)
{
    pipe(1);
    ws->Variante = 1;
    ws->Componente = 2;
    // The first index is the variant, 0 for the Situation and 1 for the Alternative, and the
    // second the component. Using component 2 instead of 0 shows that the partner is looked up
    // under the same component number. Both names are references, so the assignments go straight
    // into the stored records.
    TDatensatz &situation = (*ws->Datavariantsdataset)[0][2];
    situation.Flaechewaermestrom = 100;
    situation.Flaechewaermeverlust = 110;
    TDatensatz &alternative = (*ws->Datavariantsdataset)[1][2];
    alternative.Flaechewaermestrom = 80;
    alternative.Flaechewaermeverlust = 85;
    writeText(alternative.Name, u"Alternative Leitung");
    // The report starts from the working copy, so it has to match the stored Alternative before
    // fill() runs.
    ws->Datensatz = alternative;
    fill();
    EXPECT_TRUE(printed(pdf::differenceRow.caption));
    EXPECT_EQ(labels[pdf::differenceRow.caption].caption, message(343));
    // 100 - 80 without bridges and 110 - 85 with them, both from the whole-component flows.
    EXPECT_EQ(labels[pdf::differenceRow.without].caption, QStringLiteral("20,00"));
    EXPECT_EQ(labels[pdf::differenceRow.with].caption, QStringLiteral("25,00"));
    EXPECT_EQ(labels[pdf::differenceRow.unit].caption, QStringLiteral("W"));
    EXPECT_TRUE(printed(pdf::withHeader));
    EXPECT_EQ(labels[pdf::variantTitle].caption, QStringLiteral("Alternative"));
    // The working copy is the Alternative's record again.
    EXPECT_EQ(readText(ws->Datensatz.Name), u"Alternative Leitung");
    EXPECT_EQ(ws->Datensatz.Flaechewaermestrom, 80);
}

TEST_F(ReportFilling, AHigherAlternativeShowsAZeroDifferenceWithoutTheWithValue)
{
    pipe(1);
    ws->Variante = 1;
    (*ws->Datavariantsdataset)[0][0].Flaechewaermestrom = 50;
    TDatensatz &alternative = (*ws->Datavariantsdataset)[1][0];
    alternative.Flaechewaermestrom = 80;
    alternative.Flaechewaermeverlust = 90;
    ws->Datensatz = alternative;
    fill();
    EXPECT_EQ(labels[pdf::differenceRow.without].caption, QStringLiteral("0,00"));
    EXPECT_FALSE(printed(pdf::differenceRow.with));
    EXPECT_TRUE(printed(pdf::differenceRow.unit));
}

TEST_F(ReportFilling, TheSituationHasNoDifferenceRow)
{
    pipe(1);
    // The first report is made as an Alternative, so that the labels may hold a difference row
    // when the switch to the Situation follows.
    ws->Variante = 1;
    fill();
    ws->Variante = 0;
    fill();
    for (int label : {pdf::differenceRow.caption, pdf::differenceRow.without,
                      pdf::differenceRow.with, pdf::differenceRow.unit})
        EXPECT_FALSE(printed(label));
    EXPECT_EQ(labels[pdf::variantTitle].caption, QStringLiteral("Situation"));
}

TEST_F(ReportFilling, DimensionsFollowTheEnabledFieldsAndThePipeUsesOnePair)
{
    ws->Datengeometrie = GeoWand;
    // The parts of a field are its caption, its text, whether it is enabled, and its unit. Here
    // enabled decides about printing: the height has a text but is disabled, so its slot stays
    // empty.
    window.length = {QStringLiteral("Länge"), QStringLiteral("2,0"), true, {}};
    window.height = {QStringLiteral("Höhe"), QStringLiteral("1,0"), false, {}};
    window.width = {QStringLiteral("Breite"), QStringLiteral("3,0"), true, {}};
    window.diameter = {QStringLiteral("Durchmesser"), QString(), false, {}};
    // Set from the beginning although the wall must ignore it: slot 3 has to follow the disabled
    // `diameter` until the geometry becomes a pipe.
    window.pipeDiameter = {QStringLiteral("Außendurchmesser"), QStringLiteral("88,9"), true, {}};
    fill();
    EXPECT_TRUE(printed(pdf::dimensionCaptions[0]));
    EXPECT_EQ(labels[pdf::dimensionValues[0]].caption, QStringLiteral("2,0"));
    EXPECT_FALSE(printed(pdf::dimensionCaptions[1]));
    EXPECT_TRUE(printed(pdf::dimensionValues[2]));
    EXPECT_FALSE(printed(pdf::dimensionCaptions[3]));
    ws->Datengeometrie = GeoRohr;
    fill();
    // All window fields are unchanged, so only the geometry can have emptied slots 0 to 2, even
    // though length and width are still enabled.
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_FALSE(printed(pdf::dimensionCaptions[slot])) << slot;
    EXPECT_EQ(labels[pdf::dimensionCaptions[3]].caption, QStringLiteral("Außendurchmesser"));
    EXPECT_EQ(labels[pdf::dimensionValues[3]].caption, QStringLiteral("88,9"));
    EXPECT_TRUE(printed(pdf::dimensionValues[3]));
}

TEST_F(ReportFilling, CoefficientRowsCarryTheUnitOfWhatTheirFieldsHold)
{
    struct Case {
        const char *name;
        int geometry;
        bool soilResistance;
        int medium;
        const char *outer, *inner;
    };
    // A pipe takes its coefficients from the pipe fields, the other shapes from the other pair.
    // With soilResistance a pipe's outer field holds a resistance, so the unit turns into mK/W;
    // the wall has the flag set too and must ignore it. Medium 1 replaces the inner text by the
    // infinity sign, whatever the field holds.
    const Case cases[] = {
        {"pipe in air", GeoRohr, false, 2, "8,10 W/(m²K)", "850,00 W/(m²K)"},
        {"buried pipe", GeoRohr, true, 2, "0,42 mK/W", "850,00 W/(m²K)"},
        {"pipe of a liquid", GeoRohr, false, 1, "8,10 W/(m²K)", "∞ W/(m²K)"},
        {"wall", GeoWand, true, 3, "7,70 W/(m²K)", "25,00 W/(m²K)"},
        {"sphere of a liquid", GeoKugel, false, 1, "7,70 W/(m²K)", "∞ W/(m²K)"},
    };
    for (const Case &c : cases) {
        ws->Datengeometrie = c.geometry;
        ws->Medium = c.medium;
        window.soilResistance = c.soilResistance;
        window.pipeOuter = {QStringLiteral("außen"),
                            QString::fromUtf8(c.soilResistance ? "0,42" : "8,10"),
                            true,
                            {}};
        // The inner fields always hold a number, so an infinity sign in the result cannot have
        // come from the window.
        window.pipeInner = {QStringLiteral("innen"), QStringLiteral("850,00"), true, {}};
        window.otherOuter = {QStringLiteral("außen"), QStringLiteral("7,70"), true, {}};
        window.otherInner = {QStringLiteral("innen"), QStringLiteral("25,00"), true, {}};
        fill();
        EXPECT_EQ(labels[pdf::coefficientValues[0]].caption, QString::fromUtf8(c.outer)) << c.name;
        EXPECT_EQ(labels[pdf::coefficientValues[1]].caption, QString::fromUtf8(c.inner)) << c.name;
    }
}

TEST_F(ReportFilling, DimensionsLengthsAreasHoursAndMassCarryTheirUnits)
{
    window.length = {QStringLiteral("Länge"), QStringLiteral("4,00"), true, QStringLiteral("m")};
    window.diameter = {QStringLiteral("Durchmesser"), QStringLiteral("1,50"), true,
                       QStringLiteral("m")};
    window.area = {QStringLiteral("Fläche"), QStringLiteral("12,50"), true, QStringLiteral("m²")};
    window.pipeDiameter = {QStringLiteral("Außendurchmesser"), QStringLiteral("88,9"), true,
                           QStringLiteral("mm")};
    window.pipeLength = {QStringLiteral("Rohrlänge"), QStringLiteral("20"), true,
                         QStringLiteral("m")};
    window.hours = {QStringLiteral("Betriebsstunden"), QStringLiteral("8760"), true,
                    QStringLiteral("h/a")};
    window.mass = {QStringLiteral("Masse des Inhalts"), QStringLiteral("500"), true,
                   QStringLiteral("kg")};
    window.price = {QStringLiteral("Energiepreis je kWh"), QStringLiteral("9,5"), true, {}};
    // The price's unit is a separate value of the window, unlike the other units, which are part
    // of their fields.
    window.priceUnit = QStringLiteral("EUR/kWh");
    // A field without text shows no unit of its own.
    window.height = {QStringLiteral("Höhe"), QString(), true, QStringLiteral("m")};

    ws->Datengeometrie = GeoZylinder;
    fill();
    EXPECT_EQ(labels[pdf::dimensionValues[0]].caption, QStringLiteral("4,00 m"));
    EXPECT_EQ(labels[pdf::dimensionValues[1]].caption, QString());
    EXPECT_EQ(labels[pdf::dimensionValues[3]].caption, QStringLiteral("1,50 m"));
    EXPECT_EQ(labels[pdf::coefficientValues[2]].caption, QStringLiteral("12,50 m²"));
    EXPECT_EQ(labels[pdf::hoursValue].caption, QStringLiteral("8760 h/a"));
    EXPECT_EQ(labels[pdf::massValue].caption, QStringLiteral("500 kg"));
    EXPECT_EQ(labels[pdf::priceValue].caption, QStringLiteral("9,5 EUR/kWh"));

    // The pipe reuses two labels of the cylinder: slot 3 changes from the diameter in m to the
    // pipe diameter in mm, and the third coefficient value from the area to the pipe length.
    ws->Datengeometrie = GeoRohr;
    fill();
    EXPECT_EQ(labels[pdf::dimensionValues[3]].caption, QStringLiteral("88,9 mm"));
    EXPECT_EQ(labels[pdf::coefficientValues[2]].caption, QStringLiteral("20 m"));
}

TEST_F(ReportFilling, MassOrFlowTakesTheLastRuleThatApplies)
{
    struct Case {
        int geometry;
        const char *mass, *otherFlow, *pipeFlow;
        const char *expected; // empty: nothing shown
    };
    // The mass is the starting value. A filled otherFlow replaces it unless the component is a
    // pipe, and a filled pipeFlow replaces it only for a pipe. So with 500 and 1200 a duct shows
    // 1200 but a pipe 500. The last case follows one that printed 3000 and must leave the label
    // empty.
    const Case cases[] = {
        {GeoRohr, "", "", "", ""},
        {GeoZylinder, "500", "", "", "500"},
        {GeoKanal, "500", "1200", "", "1200"},
        {GeoRohr, "500", "1200", "", "500"},
        {GeoRohr, "500", "1200", "3000", "3000"},
        {GeoKanal, "", "", "3000", ""},
    };
    for (const Case &c : cases) {
        ws->Datengeometrie = c.geometry;
        window.mass = {QStringLiteral("Masse"), QString::fromLatin1(c.mass), true, {}};
        window.otherFlow = {
            QStringLiteral("Massenstrom"), QString::fromLatin1(c.otherFlow), true, {}};
        window.pipeFlow = {
            QStringLiteral("Volumenstrom"), QString::fromLatin1(c.pipeFlow), true, {}};
        fill();
        const QString expected = QString::fromLatin1(c.expected);
        EXPECT_EQ(printed(pdf::massValue), !expected.isEmpty()) << c.geometry << c.mass;
        if (!expected.isEmpty()) {
            EXPECT_EQ(labels[pdf::massValue].caption, expected);
        }
    }
}

TEST_F(ReportFilling, CalculationTypeAndCaptionFollowTheGeometry)
{
    window.pipeCalculation = QStringLiteral("Rohr-Art");
    window.ductCalculation = QStringLiteral("Kanal-Art");
    window.otherCalculation = QStringLiteral("Wand-Art");
    // The captions differ for each of the six shapes, but there are only three sources for the
    // type: pipe and duct have their own, and all the others share otherCalculation.
    const struct {
        int geometry;
        int message;
        const char *type;
    } cases[] = {{GeoRohr, 169, "Rohr-Art"},   {GeoWand, 170, "Wand-Art"},
                 {GeoKanal, 171, "Kanal-Art"}, {GeoZylinder, 172, "Wand-Art"},
                 {GeoQuader, 173, "Wand-Art"}, {GeoKugel, 174, "Wand-Art"}};
    for (const auto &c : cases) {
        ws->Datengeometrie = c.geometry;
        fill();
        EXPECT_EQ(labels[pdf::calculationCaption].caption, message(c.message));
        EXPECT_EQ(labels[pdf::calculationType].caption, QString::fromLatin1(c.type));
    }
}

TEST_F(ReportFilling, ARefusedOrFailedRunLeavesNoComponentResultsOnPageOne)
{
    pipe(3);
    // The area and the Alternative are set so that the per-area row and the difference row have a
    // reason to appear; otherwise their absence after the failed run would prove little.
    ws->Flaeche = 10;
    ws->Variante = 1;
    ws->Datensatz.Waermestrom = 30;
    ws->Datensatz.Waermeverlust = 33;
    // The stored record of the current slot gets the same values as the working copy, so both
    // agree whichever of them the report reads.
    ws->aktuellerSlot() = ws->Datensatz;
    // A successful report comes first, so the following fill has old results to remove.
    fill(true);
    EXPECT_TRUE(printed(pdf::temperatureRows[1]));
    EXPECT_TRUE(printed(pdf::heatFlowRow.without));
    fill(false);
    for (int row : pdf::temperatureRows)
        EXPECT_FALSE(printed(row)) << row;
    for (const pdf::ResultRow &row :
         {pdf::perAreaRow, pdf::heatFlowRow, pdf::componentRow, pdf::differenceRow}) {
        for (int label : {row.caption, row.without, row.with, row.unit})
            EXPECT_FALSE(printed(label)) << label;
    }
    EXPECT_FALSE(printed(pdf::withHeader));
    // The inputs stay: title, layers and the temperatures of the surroundings.
    EXPECT_TRUE(printed(pdf::resultsTitle));
    EXPECT_TRUE(printed(pdf::layerNames[2]));
    EXPECT_TRUE(printed(pdf::mediumTemperature));

    // The next report with results shows its rows again, the layout's unit "W" too.
    fill(true);
    for (const pdf::ResultRow &row : {pdf::heatFlowRow, pdf::componentRow}) {
        // Hiding must not be final: each label switched off by the failed run has to come back,
        // including units that the filling might not write again.
        for (int label : {row.caption, row.without, row.with, row.unit})
            EXPECT_TRUE(printed(label)) << label;
    }
    EXPECT_EQ(labels[pdf::componentRow.unit].caption, QStringLiteral("W"));
    EXPECT_TRUE(printed(pdf::temperatureRows[1]));
}

TEST_F(ReportFilling, ARefusedOrFailedRunLeavesNoTotalsOnPageTwo)
{
    pipe(1);
    // All three pairs differ between without and with, so a valid run has to print every value and
    // all three headers. This makes the list below complete for both directions.
    ws->Gesamtwaermestrom[0] = 500;
    ws->Gesamtwaermeverlust[0] = 550;
    ws->Gesamtwaermestrom[1] = 400;
    ws->Gesamtwaermeverlust[1] = 420;
    ws->Vergleichwaermestrom = 100;
    ws->Vergleichwaermeverlust = 130;
    const std::vector<int> values = {
        pdf::situationRow.without, pdf::situationRow.with,     pdf::alternativeRow.without,
        pdf::alternativeRow.with,  pdf::comparisonRow.without, pdf::comparisonRow.with,
        pdf::totalsBridgesHeader,  pdf::totalsWithoutHeader,   pdf::totalsWithHeader};
    // The order is the reverse of the page 1 test: the failed report comes first, and the later
    // valid one must not be held back by it.
    fill(false);
    for (int label : values)
        EXPECT_FALSE(printed(label)) << label;
    // The titles stay.
    EXPECT_TRUE(printed(pdf::situationTitle));
    EXPECT_TRUE(printed(pdf::differenceTitle));

    fill(true);
    for (int label : values)
        EXPECT_TRUE(printed(label)) << label;
    EXPECT_EQ(labels[pdf::alternativeRow.without].caption, QStringLiteral("400,00"));
}

TEST_F(ReportFilling, ARefusedOrFailedRunLeavesNoComputedCoefficients)
{
    pipe(1);
    // Medium 2 keeps the inner coefficient finite, so that it counts as a result here.
    ws->Medium = 2;
    // Computed by the run: the fields are no inputs.
    window.pipeOuter = {QStringLiteral("außen"), QStringLiteral("8,10"), false, {}};
    window.pipeInner = {QStringLiteral("innen"), QStringLiteral("850,00"), false, {}};
    fill(false);
    EXPECT_FALSE(printed(pdf::coefficientValues[0]));
    EXPECT_FALSE(printed(pdf::coefficientValues[1]));
    // The caption remains although its value is withheld, so the row is still recognisable on the
    // page.
    EXPECT_TRUE(printed(pdf::coefficientCaptions[0]));
    fill(true);
    EXPECT_EQ(labels[pdf::coefficientValues[0]].caption, QStringLiteral("8,10 W/(m²K)"));
    EXPECT_EQ(labels[pdf::coefficientValues[1]].caption, QStringLiteral("850,00 W/(m²K)"));

    // Typed by the user, or infinite: inputs, shown all the same.
    window.pipeOuter.enabled = true;
    // The inner field is still disabled, yet its value is printed: infinity follows from the
    // medium and needs no run.
    ws->Medium = 1;
    fill(false);
    EXPECT_EQ(labels[pdf::coefficientValues[0]].caption, QStringLiteral("8,10 W/(m²K)"));
    EXPECT_EQ(labels[pdf::coefficientValues[1]].caption, QStringLiteral("∞ W/(m²K)"));
}

TEST_F(ReportFilling, TheResultLinesStayTheCalculationRuns)
{
    pipe(1);
    // Stands in for the calculation run, which owns these two labels. fill() must change neither
    // text nor visibility, so one is left printable and the other switched off, and both states
    // are checked afterwards.
    labels[154] = {QStringLiteral("Wärmestrom 12,00 W/m"), true};
    labels[155] = {QString(), false};
    fill();
    EXPECT_EQ(labels[154].caption, QStringLiteral("Wärmestrom 12,00 W/m"));
    EXPECT_TRUE(labels[154].printable);
    EXPECT_FALSE(labels[155].printable);
}

} // namespace
} // namespace quilora
