// 100,000 seeded random plausible runs (at most 20 s, or 2 min in an AddressSanitizer build, whose
// instrumented code runs several times slower) over every geometry and calculation type: no
// text without a value, no layer beyond the search's bound, no "No convergence" where a
// balance exists, and the heat flows of every face balance where numbers are shown.
// bench/engine/random_runs runs the same for as many runs as asked.

#include "RandomRuns.h"

#include <gtest/gtest.h>

#include <chrono>

namespace quilora::testing {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr std::chrono::seconds budget{120};
#else
constexpr std::chrono::seconds budget{20};
#endif

TEST(RandomRunsTest, NoTextWithoutValueAndNoLayerBeyondTheBound)
{
    RandomRuns runs(20240514);
    const auto end = std::chrono::steady_clock::now() + budget;
    while (runs.totals.runs < 100000 && std::chrono::steady_clock::now() < end)
        runs.run();
    const RandomRunTotals &t = runs.totals;
    EXPECT_GE(t.runs, 10000);
    EXPECT_EQ(t.nonFinite, 0) << t.firstOffence;
    EXPECT_EQ(t.beyondBound, 0) << t.firstOffence;
    EXPECT_EQ(t.noConvergence, 0) << t.firstOffence;
    EXPECT_EQ(t.unbalanced, 0) << t.firstOffence;
    std::cout << t.runs << " runs, " << t.withError << " with an error\n";
}

} // namespace
} // namespace quilora::testing
