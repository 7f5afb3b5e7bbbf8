// Inputs that no calculation can take, and results without a value: the engine refuses
// them with an error code and the run shows no number beside the error.

#include "Components.h"
#include "RunFakes.h"

#include "engine/WarningList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quilora::testing {
namespace {

// What a run that ended without a result may show: the title lines of the listing, empty
// result fields, no number anywhere, and its error last in the notice area.
void expectNoNumberBesideError(const RecordingSink &sink, const std::string &error)
{
    EXPECT_EQ(sink.listing(), (std::vector<std::string>{"M308", ""}));
    EXPECT_TRUE(sink.pdf().empty());
    for (const ResultLine &line : sink.all) {
        if (line.field != ResultField::None) {
            EXPECT_EQ(line.value, "") << static_cast<int>(line.field);
        }
        for (const std::string &text : {line.text, line.value}) {
            EXPECT_EQ(text.find("nan"), std::string::npos) << text;
            EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        }
    }
    ASSERT_FALSE(sink.notices().empty());
    EXPECT_EQ(sink.notices().back(), error);
}

struct ComponentRun : BranchBench {
    explicit ComponentRun(std::int32_t geometry, double s = 0.05, double lambda = 0.04)
        : BranchBench(geometry, u"Component", s, lambda, 10)
    {
        plausibleDimensions(*ws, geometry);
    }
};

// A layer that is not thicker than 0, or thicker than 1000 m (1e308 mm gave a result beside
// an insulation surface of some 10³⁰⁶ m²), is refused by the engine itself, for every
// geometry and every calculation type that runs the build-up as entered: error 11 names
// the layer.
TEST(LayerThicknessTest, ALayerOutsideItsRangeIsErrorElevenNamingIt)
{
    struct Case {
        double first, second; // the second layer's thickness; NAN: only one layer
        int layer;
    };
    const Case cases[] = {{-0.01, NAN, 1}, {0.05, 0, 2},        {0.05, -0.02, 2},   {-0.01, 0.2, 1},
                          {1e305, NAN, 1}, {0.05, 1000.001, 2}, {0.05, INFINITY, 2}};
    for (std::int32_t geometry : allGeometries) {
        ComponentRun bench(geometry);
        for (int type : heatFlowTypes(geometry)) {
            for (const Case &c : cases) {
                bench.ws->Schichtanzahl = 0;
                bench.addLayer(c.first, 0.04);
                if (!std::isnan(c.second))
                    bench.addLayer(c.second, 0.04);
                // The freezing time needs frost.
                bench.ws->TAussen = geometry == GeoRohr && type == 11 ? -10 : 20;
                bench.sink = {};
                bench.runType(type);
                SCOPED_TRACE(::testing::Message() << "geometry " << geometry << " type " << type
                                                  << " layer " << c.layer);
                EXPECT_EQ(bench.ws->retcode, FehlerSchichtdicke);
                EXPECT_EQ(bench.ws->RetComment[FehlerSchichtdicke], c.layer);
                expectNoNumberBesideError(bench.sink, "M67 " + std::to_string(c.layer) + " !");
                EXPECT_FALSE(bench.totalsSummed);
            }
        }
    }
}

// The two cases of the review: a pipe of 0.1 m under one layer of -0.01 m showed 0.00 W/m,
// the same pipe in the ground -339 W/m, both without an error.
TEST(LayerThicknessTest, NegativeLayerOfAPipeInAirAndInTheGround)
{
    for (int type : {1, 10}) {
        ComponentRun pipe(GeoRohr, -0.01);
        pipe.ws->Waermestrom = 12.5; // of an earlier run
        pipe.runType(type);
        EXPECT_EQ(pipe.ws->retcode, FehlerSchichtdicke) << type;
        EXPECT_EQ(pipe.sink.field(ResultField::Edit16), "") << type;
        EXPECT_EQ(pipe.ws->Waermestrom, 0) << type;
    }
}

// A layer thicker than its product is made but within the largest thickness is calculated
// and warned about: 5 m on a pipe of 0.1 m with λ 0.04 and h_e 10 lose, by EN ISO 12241,
// 80 K / (ln(10.1/0.1)/(2π·0.04) + 1/(10·π·10.1)) per metre.
TEST(LayerThicknessTest, AThickLayerWithinTheRangeIsCalculatedAndWarnedAbout)
{
    ComponentRun pipe(GeoRohr, 5);
    pipe.ws->Datensatz.ExistDicke[1][0].d = 0.2;
    pipe.runType(1);
    EXPECT_EQ(pipe.ws->retcode, 0);
    const double expected =
        80 / (std::log(10.1 / 0.1) / (2 * 3.141593 * 0.04) + 1 / (10 * 3.141593 * 10.1));
    EXPECT_NEAR(pipe.ws->Waermestrom, expected, 1e-4 * expected);
    EXPECT_EQ(pipe.sink.field(ResultField::Edit16), "4,36");
    EXPECT_EQ(pipe.sink.notices(), (std::vector<std::string>{"M54 1"}));
}

// Layers all without thickness stay error 12; a search may start from them, since it
// writes the thicknesses rather than reading them.
TEST(LayerThicknessTest, AllLayersWithoutThicknessAreErrorTwelveButASearchMayStartThere)
{
    ComponentRun wall(GeoWand, 0);
    wall.addLayer(0, 0.04);
    wall.runType(1);
    EXPECT_EQ(wall.ws->retcode, FehlerDickenFehlen);
    expectNoNumberBesideError(wall.sink, "M68  !");

    ComponentRun search(GeoWand, 0);
    search.ws->MaxWaermestrom = 20;
    search.runType(3);
    EXPECT_EQ(search.ws->retcode, 0);
    EXPECT_GT(search.ws->Schichtdicke[1], 0.1);
}

// Medium and ambient at one temperature need no solve, but the build-up is refused all
// the same.
TEST(LayerThicknessTest, RefusedAlsoWithoutTemperatureDifference)
{
    ComponentRun pipe(GeoRohr, -0.01);
    pipe.ws->TAussen = pipe.ws->TInnen;
    pipe.runType(1);
    EXPECT_EQ(pipe.ws->retcode, FehlerSchichtdicke);
}

// A conductivity of 0 or below is error 3 with the layer; one so small that the solve has
// no finite result (5e-324 W/(mK)), an emissivity of 1e308, end with error 4. No "nan" or
// "inf" and no number of an earlier run is shown beside the error.
TEST(NonFiniteResultTest, ImpossibleConductivitiesAndEmissivitiesShowNoNumber)
{
    struct Case {
        double lambda;
        double emissivity;
        std::int32_t laying; // the pipe's code; the other families use the same
        std::int32_t error;
        std::string notice;
    };
    const double tiny = std::numeric_limits<double>::denorm_min();
    const Case cases[] = {{0, 0.9, 7, FehlerFunktion, "M59 1 !"},
                          {-0.04, 0.9, 7, FehlerFunktion, "M59 1 !"},
                          {tiny, 0.9, 7, FehlerKonvergenz, "M60  !"},
                          {0.04, 1e308, 2, FehlerKonvergenz, "M60  !"}};
    for (std::int32_t geometry : allGeometries) {
        ComponentRun bench(geometry);
        for (const Case &c : cases) {
            for (int type : {1, 8}) {
                bench.ws->Schicht[1].koeff1 = c.lambda;
                bench.sink = {};
                bench.ws->Verlegung = c.laying;
                bench.ws->Mantel.Strahlungskoeff = c.emissivity;
                bench.ws->Waermestrom = 12.5; // of an earlier run
                bench.ws->Datensatz.Flaechewaermestrom = 125;
                bench.runType(type);
                SCOPED_TRACE(::testing::Message() << "geometry " << geometry << " lambda "
                                                  << c.lambda << " emissivity " << c.emissivity);
                EXPECT_EQ(bench.ws->retcode, c.error);
                expectNoNumberBesideError(bench.sink, c.notice);
                EXPECT_EQ(bench.ws->Datensatz.Flaechewaermestrom, 0);
            }
        }
    }
}

TEST(NonFiniteResultTest, ANumberWithoutValueIsNeverFormatted)
{
    ResultLines lines;
    lines.add("label ", shownNumber(1.5, 4, 2), " W");
    EXPECT_TRUE(lines.allFinite());
    EXPECT_EQ(lines.lines().back().text, "label 1,50 W");
    for (double bad : {NAN, INFINITY, -INFINITY}) {
        ResultLines more;
        const ShownNumber shown = shownNumber(bad, 4, 2);
        EXPECT_EQ(shown.text, "");
        more.field(ResultField::Edit13, shown);
        EXPECT_FALSE(more.allFinite());
        ResultLines all;
        all.append(more);
        EXPECT_FALSE(all.allFinite());
        ResultLines quoted;
        EXPECT_EQ(quoted.quote(shown), "");
        EXPECT_FALSE(quoted.allFinite());
    }
}

// The review's case: a cold pipe with the surface-condensation search, all inputs inside
// the checked ranges, returned a layer of 4.2e69 mm without an error. A thin pipe under a
// layer that conducts well (1 W/(mK)) needs a first estimate far beyond any product.
TEST(ThicknessBoundTest, ASearchBeyondTwoMetresPerLayerIsNotReached)
{
    ComponentRun pipe(GeoRohr, 0.05, 1.0);
    WorkingSet &w = *pipe.ws;
    w.dRohr = 0.01;
    w.AlphaAussen = 4.7;
    w.TInnen = 0;
    w.TAussen = 25;
    w.RelFeuchteAussen = 60;
    pipe.runType(5);
    EXPECT_EQ(w.retcode, FehlerDickensuche);
    EXPECT_FALSE(pipe.sink.field(ResultField::ListBox2));
    EXPECT_EQ(w.Schichtdicke[1], 0.05); // kept as entered
    EXPECT_EQ(pipe.sink.notices().back(), "M61  !");
}

// Search modes 3 and 4 with no insulation needed: the thickness list and the component
// keep the thicknesses entered, the results shown are those of the bare component, and
// the next heat-flow run of the component works on its layers.
TEST(NoInsulationNeededTest, TheComponentKeepsItsThicknessesForItsNextRun)
{
    struct Case {
        std::int32_t geometry;
        int search;
        int heatFlow;
    };
    for (const Case &c : {Case{GeoRohr, 5, 1}, Case{GeoRohr, 12, 1}, Case{GeoKanal, 5, 1},
                          Case{GeoKanal, 10, 1}, Case{GeoWand, 4, 1}, Case{GeoKugel, 4, 1}}) {
        ComponentRun bench(c.geometry, 0.03);
        bench.addLayer(0.02, 0.04);
        WorkingSet &w = *bench.ws;
        // Warmer than the ambient's dew point and, for the searches inside, the ambient
        // warmer than the medium's dew point: nothing can condense.
        w.TInnen = 40;
        w.TAussen = 35;
        w.RelFeuchteAussen = 50;
        w.RelFeuchteInnen = 20;
        w.Medium = c.search == 5 || c.search == 4 ? 1 : 3;
        w.AlphaInnen = 5;
        bench.runType(c.search);
        SCOPED_TRACE(::testing::Message() << "geometry " << c.geometry << " type " << c.search);
        ASSERT_EQ(w.retcode, 0);
        EXPECT_FALSE(bench.sink.field(ResultField::ListBox2));
        EXPECT_EQ(w.Schichtdicke[1], 0.03);
        EXPECT_EQ(w.Schichtdicke[2], 0.02);
        EXPECT_EQ(w.Temp[3], w.Temp[1]); // the faces shown are the bare surface

        RecordingSink next;
        bench.sink = next;
        bench.runType(c.heatFlow);
        EXPECT_EQ(w.retcode, 0);
        EXPECT_GT(w.Waermestrom, 0);
        EXPECT_GT(w.Temp[1] - w.Temp[3], 0.1); // the layers resist
    }
}

} // namespace
} // namespace quilora::testing
