// The frame of the calculation run with stub branches: what it writes before and after
// any branch, the dispatch by geometry, the notices and the totals.

#include "RunFakes.h"

#include "engine/ResultLines.h"
#include "engine/WarningList.h"

#include <gtest/gtest.h>

namespace quilora::testing {
namespace {

class RunFrameTest : public ::testing::Test, public RunBench {
protected:
    // Which branch ran.
    std::string ran;
    RunFrameTest()
    {
        const auto stub = [this](const char *name) {
            return [this, name](RunContext &) {
                ran = name;
                BranchResult result;
                result.lines.add("line of " + std::string(name)).toListing();
                return result;
            };
        };
        branches = {stub("pipe"), stub("wall"), stub("duct"), stub("sphere")};
    }
};

TEST_F(RunFrameTest, ListingStartsWithTheTitleAndAnEmptyLine)
{
    ws->Datengeometrie = GeoRohr;
    run();
    const std::vector<std::string> listing = sink.listing();
    ASSERT_GE(listing.size(), 3u);
    EXPECT_EQ(listing[0], "M308");
    EXPECT_EQ(listing[1], "");
    EXPECT_EQ(listing[2], "line of pipe");
}

TEST_F(RunFrameTest, HeaderOfTheDrawingWindow)
{
    ws->Objektbezeichnung = u"Kesselhaus";
    ws->Berichtsdatum = u"1. Februar 2024";
    ws->Bearbeiter = u"Müller";
    run();
    const std::vector<ResultLine> &lines = sink.all;
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "M308");
    EXPECT_EQ(lines[0].font, DrawFont::Titel);
    EXPECT_EQ(lines[0].drawing, (Position{200, 20}));
    EXPECT_EQ(lines[1].text, "M157: Kesselhaus");
    EXPECT_TRUE(lines[1].trailingBlanks);
    EXPECT_EQ(lines[2].text, "M159: 1. Februar 2024");
    EXPECT_FALSE(lines[2].trailingBlanks);
    EXPECT_EQ(lines[3].text, "M160: Müller");
    EXPECT_EQ(lines[3].drawing, (Position{300, 100}));
    EXPECT_EQ(lines[3].font, DrawFont::Kopf);
}

TEST_F(RunFrameTest, PlantExpenditureFactorZeroBecomesOne)
{
    ws->egwert = 0;
    run();
    EXPECT_EQ(ws->egwert, 1.0);
    ws->egwert = 1.3;
    run();
    EXPECT_EQ(ws->egwert, 1.3);
}

TEST_F(RunFrameTest, DispatchByGeometry)
{
    for (const auto &[geometry, branch] : std::vector<std::pair<int, std::string>>{{1, "pipe"},
                                                                                   {2, "wall"},
                                                                                   {3, "duct"},
                                                                                   {4, "wall"},
                                                                                   {5, "wall"},
                                                                                   {6, "sphere"},
                                                                                   {0, ""},
                                                                                   {7, ""}}) {
        ran.clear();
        ws->Datengeometrie = geometry;
        run();
        EXPECT_EQ(ran, branch) << geometry;
    }
}

// Outside the six geometries only the header, the epilogue and the totals happen.
TEST_F(RunFrameTest, UnknownGeometryWritesHeaderAndEpilogueOnly)
{
    ws->Datengeometrie = 9;
    ws->Temp[1] = 12.34;
    run();
    EXPECT_EQ(sink.listing(), (std::vector<std::string>{"M308", ""}));
    EXPECT_EQ(sink.field(ResultField::Edit13), "12,3");
    EXPECT_TRUE(sink.field(ResultField::Edit19));
    EXPECT_FALSE(sink.field(ResultField::Edit16));
    EXPECT_TRUE(totalsSummed);
}

TEST_F(RunFrameTest, LayerListAndSurfaceTemperature)
{
    ws->Datengeometrie = GeoRohr;
    addLayer(0.04, 0.04);
    addLayer(0.0125, 0.04);
    writeText(ws->Schicht[2].nam, u"Mineralwolle");
    ws->Temp[3] = 31.06;
    run();
    EXPECT_EQ(sink.drawnAt(650, 200), "2) Mineralwolle: 12,50 mm");
    EXPECT_EQ(sink.drawnAt(650, 175), "1) : 40,00 mm");
    EXPECT_EQ(sink.field(ResultField::Edit13), "31,1");
}

TEST_F(RunFrameTest, CountsOfInnerAndCarrierLayers)
{
    for (std::uint8_t lage : {LageInnen, LageTraeger, LageTraeger, LageAussen, LageKeine}) {
        addLayer(0.01, 0.04);
        ws->Datensatz.Schicht[ws->Schichtanzahl].LageSchicht = lage;
    }
    int innen = -1, wand = -1;
    branches.rohr = [&](RunContext &run) {
        innen = run.innenindex;
        wand = run.wandindex;
        return BranchResult{};
    };
    ws->Datengeometrie = GeoRohr;
    run();
    EXPECT_EQ(innen, 1);
    EXPECT_EQ(wand, 2);
}

// A run starts without the error, warnings and verdicts of the one before; an error
// found first stays although a later warning clears retcode; the error text comes after
// the warning text, so the notice area ends with it.
TEST_F(RunFrameTest, FirstErrorWinsOverLaterCallsAndOverTheWarning)
{
    ws->retcode = FehlerKonvergenz;
    ws->warncount = 1;
    ws->warning[1] = {WarnWind, 0};
    branches.rohr = [](RunContext &run) {
        EXPECT_EQ(run.ws.retcode, 0);
        EXPECT_EQ(run.ws.warncount, 0);
        run.ws.retcode = FehlerDickensuche;
        run.ws.RetComment[FehlerDickensuche] = 3;
        run.noteError();
        Warnmeldungen_R(run.ws.warncount, run.ws.warning, WarnMaxDicke, 2, run.ws.retcode,
                        run.ws.RetComment);
        run.noteError();
        return BranchResult{};
    };
    ws->Datengeometrie = GeoRohr;
    ws->Gesamtwaermestrom[0] = 77;
    run();
    EXPECT_EQ(sink.notices(), (std::vector<std::string>{"M54 2", "M61 3 !"}));
    EXPECT_EQ(ws->Hinweis, "M61 3 !");
    EXPECT_FALSE(totalsSummed);
    EXPECT_EQ(ws->Gesamtwaermestrom[0], 77);
}

TEST(PdfLabelTest, ALabelTakenBeforeMovesTheLaterLineOn)
{
    std::vector<ResultLine> lines(7);
    const int asked[] = {156, 156, 158, 158, 0, 155, 154};
    for (int i = 0; i < 7; ++i)
        lines[i].pdfLabel = asked[i];
    resolvePdfLabels(lines);
    const int got[] = {156, 157, 158, 154, 0, 155, 154};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(lines[i].pdfLabel, got[i]) << i;
}

// Totals over both variants: free slots and variants 2..10 never count; the saving of
// the Alternative compares magnitudes and is 0 when it does not save.
struct TotalsCase {
    std::vector<std::pair<int, double>> components; // variant, heat flow (W)
    double situation, alternative, saving;
};

class TotalsTest : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(TotalsTest, SumsAndSaving)
{
    auto ws = std::make_unique<WorkingSet>();
    TDatavariants &project = *ws->Datavariantsdataset;
    int slot = 0;
    for (const auto &[variant, flow] : GetParam().components) {
        TDatensatz &record = project[variant][slot++];
        writeText(record.Komponente, u"Pipe");
        record.Flaechewaermestrom = flow;
        record.Flaechewaermeverlust = 2 * flow;
    }
    project[0][30].Flaechewaermestrom = 1000; // a free slot
    ws->Vergleichwaermestrom = 555;
    sumTotals(*ws);
    EXPECT_EQ(ws->Gesamtwaermestrom[0], GetParam().situation);
    EXPECT_EQ(ws->Gesamtwaermestrom[1], GetParam().alternative);
    EXPECT_EQ(ws->Gesamtwaermeverlust[0], 2 * GetParam().situation);
    EXPECT_EQ(ws->Vergleichwaermestrom, GetParam().saving);
    EXPECT_EQ(ws->Vergleichwaermeverlust, 2 * GetParam().saving);
}

INSTANTIATE_TEST_SUITE_P(
    SmallProjects, TotalsTest,
    ::testing::Values(TotalsCase{{{0, 300}, {0, 200}, {1, 150}, {2, 9999}}, 500, 150, 350},
                      TotalsCase{{{0, 100}, {1, 100}}, 100, 100, 0},
                      TotalsCase{{{0, 100}, {1, 300}}, 100, 300, 0},
                      // Cold plant: the flows are negative, the Alternative gains less.
                      TotalsCase{{{0, -400}, {1, -100}}, -400, -100, 300}));

} // namespace
} // namespace quilora::testing
