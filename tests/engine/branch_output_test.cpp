// The condensation verdicts every branch writes after its calculation type: the surface is
// compared with the dew point of the air on its side; a surface exactly at the dew point
// stays dry.

#include "RunFakes.h"

#include "engine/BranchOutput.h"
#include "engine/FamilyProcedures.h"
#include "engine/PipeProcedures.h"

#include <gtest/gtest.h>

namespace quilora::testing {
namespace {

class VerdictTest : public ::testing::Test, public SolverBench {
protected:
    FirstError firstError;
    RunContext run{*ws, texts, notifier, firstError, 0, 0, {}, false};
    ResultLines lines;

    std::vector<std::string> notices() const
    {
        std::vector<std::string> out;
        for (const ResultLine &line : lines.lines()) {
            if (line.notice)
                out.push_back(line.text);
        }
        return out;
    }
};

// Air at 30 °C and 60 % inside: its dew point lies near 21 °C. The inner surface decides,
// not the air's own temperature, which lies far above the dew point.
TEST_F(VerdictTest, InnerSurfaceAgainstTheDewPointOfTheAirInside)
{
    ws->TInnen = 30;
    ws->RelFeuchteInnen = 60;
    for (void (*dewPoint)(RunContext &) : {taupunktInnenR, taupunktInnenK}) {
        dewPoint(run);
        const double dew = ws->InnenTaupunkttemp;
        ASSERT_GT(dew, 15);
        ASSERT_LT(dew, 25);
        for (const auto &[surface, wet] : {std::pair{dew - 0.01, true}, {dew, false}}) {
            lines = {};
            ws->Temp[1] = surface;
            innerDewPointLines(run, lines, 500, 2, dewPoint);
            EXPECT_EQ(ws->ITauwasser, wet) << surface;
            EXPECT_EQ(notices(), std::vector<std::string>{wet ? "M101" : "M103"}) << surface;
        }
    }
}

TEST_F(VerdictTest, OuterSurfaceAgainstTheAmbientDewPoint)
{
    ws->TAussen = 25;
    ws->RelFeuchteAussen = 80;
    ws->Schichtanzahl = 2;
    taupunktAussenW(run);
    const double dew = ws->Taupunkttemp;
    for (const auto &[surface, wet] : {std::pair{dew - 0.01, true}, {dew, false}}) {
        lines = {};
        ws->Temp[3] = surface;
        outerDewPointLines(run, lines, 400, taupunktAussenW);
        EXPECT_EQ(ws->OTauwasser, wet) << surface;
        EXPECT_EQ(notices(), std::vector<std::string>{wet ? "M100" : "M102"}) << surface;
    }
}

} // namespace
} // namespace quilora::testing
