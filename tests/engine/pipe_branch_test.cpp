// The pipe branch of the calculation run on a pipe whose heat flow has a closed form: one
// layer of constant conductivity and a given outer coefficient, no inner resistance. The
// numbers are checked against EN ISO 12241's pipe formula and the laws of the results.

#include "RunFakes.h"

#include "engine/NumberText.h"
#include "engine/PlantThermalBridges.h"
#include "engine/WarningList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

namespace quilora::testing {
namespace {

constexpr double Di = 0.1, De = 0.2, s = 0.05, lambda = 0.04, h = 10, L = 10;

// EN ISO 12241 heat flow per metre of a pipe with one layer and an outer coefficient.
double pipeFlow(double Ti, double Ta)
{
    const double R = std::log(De / Di) / (2 * pi * lambda) + 1 / (h * pi * De);
    return (Ti - Ta) / R;
}

class PipeRun : public BranchBench {
public:
    PipeRun() : BranchBench(GeoRohr, u"Pipe", s, lambda, h)
    {
        WorkingSet &w = *ws;
        w.dRohr = Di;
        w.Laenge = L;
        w.Flaeche = pi * Di * L;
        w.Massenstrom = 1000;
        w.Dichte = 1000;
        w.MaxWaermestrom = 20;
        w.Temperde = 10;
        w.Leitferde = 1;
        w.Tiefe = 1;
        w.Eisansatz = 50;
    }
};

void coldPipe(WorkingSet &w)
{
    w.TInnen = 5;
    w.TAussen = 25;
    w.MaxWaermestrom = 0;
    w.Schicht[1].koeff9 = 3000;
}

const std::vector<std::string> warmFaces = {"", "M221", "0: 100,0 °C", "1: 24,4 °C"};

class PipeGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(PipeGoldenTest, ListingPdfLabelsAndNotices)
{
    const GoldenCase &c = GetParam();
    PipeRun bench;
    c.setup(*bench.ws);
    bench.runType(c.type);
    expectGolden(bench.sink, c);
}

INSTANTIATE_TEST_SUITE_P(
    AllTypes, PipeGoldenTest,
    ::testing::Values(
        GoldenCase{1, none, warmFaces, {}, {}},
        GoldenCase{2, none, with({"M122 0,2 K"}, warmFaces), {"154: M122 0,2 K"}, {}},
        GoldenCase{3, none, with({"M123 2,9 K"}, warmFaces), {"154: M123 2,9 K"}, {}},
        GoldenCase{4, none, {"", "M221", "0: 100,0 °C", "1: 22,4 °C"}, {}, {}},
        GoldenCase{5,
                   coldPipe,
                   {"", "M221", "0:  5,0 °C", "1: 22,0 °C", "M14822,0 °C"},
                   {"158: M14822,0 °C"},
                   {"M102"}},
        GoldenCase{6,
                   coldPipe,
                   {"M125-0,03 kg/m", "M1260,1374 kg/m³", "", "M221", "0:  5,0 °C", "1: 23,9 °C",
                    "M14822,0 °C"},
                   {"154: M125-0,03 kg/m", "155: M1260,1374 kg/m³", "158: M14822,0 °C"},
                   {"M1291,3737M130", "M102"}},
        GoldenCase{7,
                   none,
                   with({"M1312,758 mK/W", "M1320,34 W/(mK)"}, warmFaces),
                   {"154: M1312,758 mK/W", "155: M1320,34 W/(mK)"},
                   {}},
        GoldenCase{8,
                   none,
                   with({"M133240,24M135", "M134288,29M135", "M136576,57M137", "M3442882,86M345"},
                        warmFaces),
                   {"154: M133240,24M135", "155: M134288,29M135", "156: M136576,57M137",
                    "157: M3442882,86M345"},
                   {}},
        GoldenCase{9,
                   none,
                   with({"M138288,29M135", "M1392353,67M135", "M1400,21M141", "M1424707,34M137",
                         "M34623536,68M345"},
                        warmFaces),
                   {"154: M138288,29M135", "155: M1392353,67M135", "156: M1400,21M141",
                    "157: M1424707,34M137", "158: M34623536,68M345"},
                   {}},
        GoldenCase{10, none, {"", "M221", "0: 100,0 °C", "1: 23,3 °C"}, {}, {}},
        GoldenCase{11,
                   [](WorkingSet &w) {
                       w.TInnen = 0;
                       w.TAussen = -10;
                   },
                   {"M1435866,70M144", "", "M221", "0:  0,0 °C", "1: -9,5 °C"},
                   {"154: M1435866,70M144"},
                   {}},
        GoldenCase{12,
                   [](WorkingSet &w) {
                       w.TInnen = 30;
                       w.TAussen = 0;
                       w.Medium = 3;
                       w.AlphaInnen = 5;
                   },
                   {"", "M221", "0: 26,0 °C", "1:  0,7 °C", "M14526,00 °C"},
                   {"158: M14526,00 °C"},
                   {"M103"}}),
    goldenName);

class PipeResultTest : public ::testing::Test, public PipeRun {};

// Heat flow per metre (EN ISO 12241), the area lines, the surface temperature, and the
// U-value whose product with the temperature difference is the heat flow again.
TEST_F(PipeResultTest, HeatFlowSurfaceAndUValueFollowTheClosedForm)
{
    runType(7);
    const double q = pipeFlow(100, 20);
    EXPECT_NEAR(ws->Waermestrom, q, 1e-9);
    EXPECT_EQ(sink.drawnAt(650, 50), "M115" + wert(q, 3, 2) + " W/m");
    EXPECT_EQ(sink.drawnAt(650, 100), "M323" + wert(q * L, 4, 2) + " W");
    // The flux density has labels of its own, which end in their unit.
    EXPECT_EQ(sink.drawnAt(650, 0), "M420" + wert(q * L / (pi * Di * L), 4, 2));
    EXPECT_EQ(sink.field(ResultField::Edit16), wert(q, 3, 2));
    EXPECT_EQ(sink.field(ResultField::Edit13), wert(20 + q / (h * pi * De), 4, 1));
    EXPECT_NEAR(ws->RWert, std::log(De / Di) / (2 * pi * lambda), 1e-6);
    EXPECT_NEAR(ws->UWert * 80, q, 1e-6);
    EXPECT_NEAR(ws->Datensatz.Flaechewaermestrom, q * L, 1e-9);
}

TEST_F(PipeResultTest, AnnualFiguresAndPayback)
{
    runType(9);
    const double q = pipeFlow(100, 20);
    const double bare = 80 * pi * Di * h; // only the outer surface resists
    const double kWhInsulated = q * L * 8760 / 1000;
    const double kWhBare = bare * L * 8760 / 1000;
    EXPECT_NEAR(ws->AltWaermekosten, kWhInsulated * 0.1 * 1.2, 1e-9);
    EXPECT_NEAR(ws->Waermekosten2, kWhBare * 0.1 * 1.2, 1e-9);
    const double saving = (kWhBare - kWhInsulated) * 0.1 * 1.2;
    EXPECT_NEAR(ws->Amortisation, 500 / saving, 1e-9);
    EXPECT_NEAR(ws->Bedarfeinsparung, (kWhBare - kWhInsulated) * 1.2, 1e-6);
    EXPECT_NEAR(ws->Emissioneinsparung, (kWhBare - kWhInsulated) * 0.2 * 1.2, 1e-6);
}

// The latent heat of the permitted ice share of the water in the pipe over the heat flow.
TEST_F(PipeResultTest, FreezingTimeIsTheLatentHeatOverTheHeatFlow)
{
    ws->TInnen = 0;
    ws->TAussen = -10;
    runType(11);
    const double iceDensity = 920, latentHeat = 334000;
    const double q = std::fabs(pipeFlow(0, -10));
    const double seconds = pi / 4 * Di * Di * iceDensity * latentHeat * 0.5 / q;
    EXPECT_NEAR(ws->Einfrierzeit, seconds / 60, seconds / 60 * 1e-4);
}

// Axial and time-wise drops: the medium approaches the ambient exponentially,
// ΔT·(1 − e^(−Q·t/(C·ΔT))), Q the starting heat flow and C the capacity.
TEST_F(PipeResultTest, DropsFollowTheExponentialLaw)
{
    const double q = pipeFlow(100, 20);
    const auto law = [](double heatTimesDuration, double capacity) {
        return 80 * (1 - std::exp(-heatTimesDuration / (capacity * 80)));
    };
    runType(2);
    EXPECT_NEAR(ws->AxialDeltaTemp, law(q * L * 3600, 1000 * 4190.0), 1e-6);
    EXPECT_EQ(sink.field(ResultField::Edit32), wert(ws->AxialDeltaTemp, 4, 1));
    runType(3);
    const double waterPerMetre = pi / 4 * Di * Di * 1000;
    EXPECT_NEAR(ws->ZeitlDeltaTemp, law(q * 3600, waterPerMetre * 4190), 1e-6);
}

TEST_F(PipeResultTest, BuriedPipeAddsTheSoilResistanceAndShowsTheGroundTemperature)
{
    runType(10);
    const double soil = std::acosh(2 * 1.0 / De) / (2 * pi * 1.0);
    const double insulation = std::log(De / Di) / (2 * pi * lambda);
    EXPECT_NEAR(ws->Waermestrom, (100 - 10) / (insulation + soil), 1e-6);
    EXPECT_EQ(sink.drawnAt(5, 50), "M18710,0 °C");
}

TEST_F(PipeResultTest, RequiredThicknessKeepsTheLimitAndShowsItInTheList)
{
    runType(4);
    ASSERT_EQ(ws->retcode, 0);
    EXPECT_LE(ws->Waermestrom, 20);
    const double d = ws->Schichtdicke[1];
    // One millimetre less would let more than the limit through.
    const double thinner = Di + 2 * (d - 0.001);
    EXPECT_GT(80 / (std::log(thinner / Di) / (2 * pi * lambda) + 1 / (h * pi * thinner)), 20);
    bool rowWritten = false;
    for (const ResultLine &line : sink.all)
        rowWritten |= line.field == ResultField::ListBox2 && line.row == 0 &&
                      line.value == wert(d * 1000, 4, 2);
    EXPECT_TRUE(rowWritten);
    // The surface field is the limit of this search: the run leaves it alone.
    EXPECT_FALSE(sink.field(ResultField::Edit13));
}

TEST_F(PipeResultTest, SurfaceLimitOfTheSearchComesFromTheField)
{
    for (const auto &[text, limited] :
         {std::pair{std::string(), 0}, {std::string("0"), 0}, {std::string("45,5"), 1}}) {
        runType(4);
        ws->Datenberechnung = 4;
        CalculationRun calculation(*ws, texts, notifier);
        calculation.begin();
        calculation.calculate(text);
        EXPECT_EQ(ws->Tempbegrenzung, limited) << text;
        if (limited) {
            EXPECT_EQ(ws->MaxTemp[2], 45.5);
        }
    }
}

TEST_F(PipeResultTest, SpecialLayersRefuseTheSearch)
{
    Daemmstoff &carrier = addLayer(0.003, 50);
    carrier.LageSchicht = LageTraeger;
    ws->Datensatz.Schicht[2].LageSchicht = LageTraeger;
    runType(4);
    EXPECT_EQ(sink.notices(), std::vector<std::string>{"M321"});
    for (const ResultLine &line : sink.all)
        EXPECT_NE(line.field, ResultField::ListBox2);
}

// The face rows by inner and carrier layers: the carrier's outer face is label 0.
TEST_F(PipeResultTest, FaceRowsCountFromTheCarrier)
{
    ws->Schichtanzahl = 0;
    addLayer(0.003, 50);
    addLayer(s, lambda);
    ws->Datensatz.Schicht[1].LageSchicht = LageTraeger;
    runType(1);
    const std::vector<std::string> listing = sink.listing();
    ASSERT_EQ(listing.size(), 7u);
    EXPECT_EQ(listing[4].substr(0, 4), "-1: ");
    EXPECT_EQ(listing[5], "0: " + wert(ws->Temp[2], 4, 1) + " °C");
    EXPECT_EQ(listing[6], "1: " + wert(ws->Temp[3], 4, 1) + " °C");
    EXPECT_EQ(sink.drawnAt(5, 175), "1: " + wert(ws->Temp[3], 4, 1) + " °C");
}

// The savings type solves the bare pipe on a copy: what is shown belongs to the
// insulated pipe.
TEST_F(PipeResultTest, SavingLeavesTheInsulatedPipesResults)
{
    runType(1);
    const WorkingValues insulated = *ws;
    runType(9);
    EXPECT_EQ(ws->Schichtanzahl, 1);
    EXPECT_EQ(ws->Temp[2], insulated.Temp[2]);
    EXPECT_EQ(ws->AlphaAussen, insulated.AlphaAussen);
    EXPECT_EQ(ws->RSummeOWU, insulated.RSummeOWU);
    EXPECT_EQ(ws->Rse, insulated.Rse);
    EXPECT_EQ(ws->Waermestrom, insulated.Waermestrom);
}

// An error of the insulated solve stays, although the bare-pipe solve after it clears
// retcode; the totals are then not summed.
TEST_F(PipeResultTest, FirstErrorOfTheRunIsShown)
{
    ws->Schicht[1].maxTempInnen = 50;
    runType(9);
    EXPECT_EQ(ws->retcode, FehlerGrenzeInnen);
    ASSERT_FALSE(sink.notices().empty());
    EXPECT_EQ(sink.notices().back().substr(0, 3), "M77");
    EXPECT_FALSE(totalsSummed);
}

TEST_F(PipeResultTest, EqualTemperaturesGiveNoFlowAndNoFreezingTime)
{
    ws->TInnen = 0;
    ws->TAussen = 0;
    ws->Temp[2] = 33; // from an earlier run
    ws->Waermestrom = 7;
    runType(11);
    EXPECT_EQ(ws->Waermestrom, 0);
    EXPECT_EQ(ws->Waermeverlust, 0);
    EXPECT_EQ(ws->Temp[1], 0);
    EXPECT_EQ(ws->Temp[2], 0);
    EXPECT_FALSE(sink.drawnAt(5, 500));
    EXPECT_EQ(sink.notices(), std::vector<std::string>{"M76"});
}

TEST_F(PipeResultTest, CondensationFlagsStartAfreshEveryRun)
{
    ws->OTauwasser = true;
    ws->ITauwasser = true;
    runType(1);
    EXPECT_FALSE(ws->OTauwasser);
    EXPECT_FALSE(ws->ITauwasser);
}

// A bare cold pipe in humid air: its surface lies below the dew point.
TEST_F(PipeResultTest, OuterCondensationVerdict)
{
    ws->Schichtanzahl = 0;
    coldPipe(*ws);
    runType(1);
    EXPECT_TRUE(ws->OTauwasser);
    EXPECT_LT(ws->Temp[1], ws->Taupunkttemp);
    EXPECT_EQ(sink.notices(), std::vector<std::string>{"M100"});
}

// A carrier refuses the search against condensation inside: the notice alone, and no
// verdict on faces that belong to an earlier calculation.
TEST_F(PipeResultTest, CarrierRefusesTheInnerCondensationSearch)
{
    ws->TInnen = 30;
    ws->TAussen = 0;
    ws->Medium = 3;
    ws->AlphaInnen = 5;
    ws->Schichtanzahl = 0;
    addLayer(0.003, 50);
    ws->Datensatz.Schicht[1].LageSchicht = LageTraeger;
    runType(1);
    runType(12);
    EXPECT_EQ(sink.notices(), std::vector<std::string>{"M321"});
    EXPECT_FALSE(sink.drawnAt(5, 500));
    EXPECT_FALSE(ws->ITauwasser);
    EXPECT_EQ(sink.field(ResultField::Edit16), "");
}

// The plant thermal-bridge sums come from the record's rows at every run, not from what
// the last store left.
TEST_F(PipeResultTest, PlantThermalBridgesOfTheRecordRaiseTheLoss)
{
    aequivalenteLaengeAblegen(ws->Datensatz.AnlageWB[1], u"Armatur", 2, 1.5, 30);
    ws->ZSternSumme = 0;
    runType(1);
    const double q = pipeFlow(100, 20);
    EXPECT_NEAR(ws->Waermeverlust, q * 1.10, 1e-9);
    EXPECT_NEAR(ws->Datensatz.ZSternSumme, 0.10, 1e-12);
}

// Where the lines of each type go besides the listing: the drawing window's position (with
// the trailing blanks) and the main window's result fields.
struct Place {
    int x, y;
    std::string text;
};
struct PlaceCase {
    int type;
    std::function<void(WorkingSet &)> setup;
    std::vector<Place> drawn;
    std::vector<std::pair<ResultField, std::string>> fields;
};

class PipeTypePlacesTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PipeTypePlacesTest, DrawingPositionsAndFields)
{
    const PlaceCase &c = GetParam();
    PipeRun bench;
    c.setup(*bench.ws);
    bench.runType(c.type);
    for (const Place &place : c.drawn) {
        const ResultLine *found = nullptr;
        for (const ResultLine &line : bench.sink.all) {
            if (line.drawing == Position{place.x, place.y})
                found = &line;
        }
        ASSERT_TRUE(found) << place.x << "," << place.y;
        EXPECT_EQ(found->text, place.text);
        EXPECT_TRUE(found->trailingBlanks) << place.text;
    }
    for (const auto &[field, value] : c.fields)
        EXPECT_EQ(bench.sink.field(field), value) << static_cast<int>(field);
}

INSTANTIATE_TEST_SUITE_P(
    AllTypes, PipeTypePlacesTest,
    ::testing::Values(
        PlaceCase{2, none, {{5, 475, "M122 0,2 K"}}, {{ResultField::Edit32, " 0,2"}}},
        PlaceCase{3, none, {{5, 475, "M123 2,9 K"}}, {{ResultField::Edit29, " 2,9"}}},
        PlaceCase{5, coldPipe, {{5, 400, "M14822,0 °C"}, {5, 50, "M14625,0 °C"}}, {}},
        PlaceCase{
            6,
            coldPipe,
            {{5, 500, "M125-0,03 kg/m"}, {5, 525, "M1260,1374 kg/m³"}, {5, 400, "M14822,0 °C"}},
            {{ResultField::Edit43, "-0,03"}, {ResultField::Edit44, "0,1374"}}},
        PlaceCase{7, none, {{5, 500, "M1312,758 mK/W"}, {5, 475, "M1320,34 W/(mK)"}}, {}},
        PlaceCase{8,
                  none,
                  {{5, 500, "M133240,24M135"},
                   {5, 525, "M134288,29M135"},
                   {5, 550, "M136576,57M137"},
                   {5, 575, "M3442882,86M345"}},
                  {}},
        PlaceCase{9,
                  none,
                  {{5, 475, "M138288,29M135"},
                   {5, 500, "M1392353,67M135"},
                   {5, 525, "M1400,21M141"},
                   {5, 550, "M1424707,34M137"},
                   {5, 575, "M34623536,68M345"}},
                  {}},
        PlaceCase{10, none, {{5, 50, "M18710,0 °C"}, {5, 75, "M147100,0 °C"}}, {}},
        PlaceCase{11,
                  [](WorkingSet &w) {
                      w.TInnen = 0;
                      w.TAussen = -10;
                  },
                  {{5, 500, "M1435866,70M144"}, {5, 50, "M146-10,0 °C"}},
                  {}},
        PlaceCase{12,
                  [](WorkingSet &w) {
                      w.TInnen = 30;
                      w.TAussen = 0;
                      w.Medium = 3;
                      w.AlphaInnen = 5;
                  },
                  {{5, 500, "M14526,00 °C"}},
                  {}}),
    [](const ::testing::TestParamInfo<PlaceCase> &info) {
        return "Type" + std::to_string(info.param.type);
    });

// The heat flows of the closed-form pipe (27.42450 W/m; 274.2450 W over 10 m; 87.295 W/m²
// of bare surface) at the top right of the drawing and on the main window's picture, the
// temperatures down the left, and the layer list.
TEST_F(PipeResultTest, HeatFlowsAndTemperaturesInBothPictures)
{
    runType(1);
    const std::vector<std::tuple<Position, std::optional<Position>, std::string>> expected = {
        {{650, 0}, Position{5, 155}, "M42087,29"},
        {{650, 25}, Position{5, 170}, "M42187,29"},
        {{650, 50}, Position{5, 215}, "M11527,42 W/m"},
        {{650, 75}, Position{5, 230}, "M11627,42 W/m"},
        {{650, 100}, Position{5, 185}, "M323274,25 W"},
        {{650, 125}, Position{5, 200}, "M324274,25 W"},
        {{5, 50}, std::nullopt, "M14620,0 °C"},
        {{5, 75}, std::nullopt, "M147100,0 °C"},
        {{5, 125}, std::nullopt, "0: 100,0 °C"},
        {{5, 150}, std::nullopt, "1: 24,4 °C"},
        {{650, 175}, std::nullopt, "1) : 50,00 mm"},
    };
    for (const auto &[drawing, picture, text] : expected) {
        EXPECT_EQ(sink.drawnAt(drawing.x, drawing.y), text);
        for (const ResultLine &line : sink.all) {
            if (line.drawing == drawing) {
                EXPECT_EQ(line.picture, picture) << text;
            }
        }
    }
    // The inner face above row 0 goes to the drawing alone, without the blanks.
    for (const ResultLine &line : sink.all) {
        if (line.drawing != Position{5, 100})
            continue;
        EXPECT_EQ(line.text, "-1: 100,0 °C");
        EXPECT_FALSE(line.trailingBlanks);
        EXPECT_FALSE(line.listing);
    }
}

// A cold pipe's saving without insulation costs: no payback line, so the dew point that
// asks for the label of the energy saving takes the free one.
TEST_F(PipeResultTest, ColdSavingMovesTheDewPointToTheFreeLabel)
{
    coldPipe(*ws);
    ws->Daemmstoffkosten = 0;
    runType(9);
    const std::vector<std::string> pdf = sink.pdf();
    ASSERT_EQ(pdf.size(), 5u);
    EXPECT_EQ(pdf[3].substr(0, 9), "158: M346");
    EXPECT_EQ(pdf[4], "156: M14822,0 °C");
}

// Inner layers alone do not refuse the search against inner condensation: a layer marked
// as inner is searched as the same layer unmarked.
TEST_F(PipeResultTest, InnerCondensationSearchRunsOverAnInnerLayer)
{
    ws->TInnen = 30;
    ws->TAussen = 0;
    ws->Medium = 3;
    ws->AlphaInnen = 5;
    runType(12);
    ASSERT_EQ(ws->retcode, 0);
    const double unmarked = ws->Schichtdicke[1];

    ws->Schichtdicke[1] = s;
    ws->Datensatz.Schicht[1].LageSchicht = LageInnen;
    sink.all.clear();
    runType(12);
    const std::vector<std::string> notices = sink.notices();
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "M321"), 0);
    EXPECT_EQ(ws->retcode, 0);
    EXPECT_EQ(ws->Schichtdicke[1], unmarked);
    bool listed = false;
    for (const ResultLine &line : sink.all)
        listed |= line.field == ResultField::ListBox2 && line.value == wert(unmarked * 1000, 4, 2);
    EXPECT_TRUE(listed);
}

} // namespace
} // namespace quilora::testing
