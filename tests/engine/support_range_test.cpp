// A layer whose mean temperature lies below the lowest support point of its material's
// conductivity row gets a notice naming it: its curve is an extrapolation there.

#include "EngineFakes.h"
#include "engine/WarningList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quilora {
namespace {

using testing::SolverBench;

struct SupportCase {
    const char *name;
    double medium, ambient; // °C
    double lowestSupport;   // °C; the layer's points lie at it, +50, +100, +150; NAN: the
                            // coefficients were typed without support points
    bool notice;
};

class SupportRangeTest : public ::testing::TestWithParam<SupportCase>, public SolverBench {};

TEST_P(SupportRangeTest, NoticeBelowTheLowestSupportPoint)
{
    const SupportCase &c = GetParam();
    ws->Medium = 1;
    ws->TInnen = c.medium;
    ws->TAussen = c.ambient;
    ws->Verlegung = 8;
    ws->AlphaAussen = 10;
    ws->CharaktLaenge = 1;
    ws->Flaeche = 1;
    addLayer(0.05, 0.04); // a plain first layer: never judged
    Daemmstoff &layer = addCubicLayer(0.05, 0.03, 1e-4, 0, 0);
    if (!std::isnan(c.lowestSupport)) {
        layer.Mitteltemperatur1 = c.lowestSupport + 50;
        layer.Mitteltemperatur2 = c.lowestSupport; // the row need not be sorted
        layer.Mitteltemperatur3 = c.lowestSupport + 100;
        layer.Mitteltemperatur4 = c.lowestSupport + 150;
        layer.Waermeleitfaehigkeit1 = layer.Waermeleitfaehigkeit2 = 0.035;
        layer.Waermeleitfaehigkeit3 = layer.Waermeleitfaehigkeit4 = 0.04;
    }
    radialW();
    ASSERT_EQ(ws->retcode, 0);
    const double mean = (ws->Temp[2] + ws->Temp[3]) / 2;
    EXPECT_EQ(mean < c.lowestSupport, c.notice) << mean;
    const bool noted = ws->warncount == 1 && ws->warning[1].code == WarnUnterStuetzstellen &&
                       ws->warning[1].comment == 2;
    EXPECT_EQ(noted, c.notice);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SupportRangeTest,
    ::testing::Values(SupportCase{"coldPipeBelowItsCurve", -100, 20, 10, true},
                      SupportCase{"coldPipeOnItsCurve", -100, 20, -180, false},
                      SupportCase{"warmPipeAboveItsLowestPoint", 80, 20, 10, false},
                      SupportCase{"warmPipeJustBelow", 30, 20, 28, true},
                      SupportCase{"coldWithoutSupportPoints", -100, 20, NAN, false},
                      SupportCase{"warmWithoutSupportPoints", 90, 20, NAN, false}),
    [](const auto &info) { return std::string(info.param.name); });

// The notice text is message 402 with the layer number, in every language.
TEST(SupportRangeNoticeTest, ReadsItsOwnMessage)
{
    testing::FakeTexts texts;
    std::int32_t retcode = 0, warncount = 1;
    RetCommentArray RetComment{};
    WarningArray warning{};
    warning[1] = warntyp{WarnUnterStuetzstellen, 3};
    std::string notice;
    WarnAus(retcode, RetComment, warncount, warning, notice, texts);
    EXPECT_EQ(notice, "M402 3");
}

} // namespace
} // namespace quilora
