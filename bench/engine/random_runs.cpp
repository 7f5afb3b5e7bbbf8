// Random plausible calculation runs over every geometry and calculation type, computed and
// formatted as the calculate button does; prints how many showed a text without a value or
// a layer beyond the thickness search's bound, ended with "No convergence" although a
// balance exists, or showed numbers whose heat flows in and out of a face differ.
//   random_runs [runs (100000)] [seed (1)]

#include "RandomRuns.h"

#include <chrono>
#include <cstdlib>
#include <iostream>

int main(int argc, char **argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 100000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    quilora::testing::RandomRuns runs(seed);
    const auto start = std::chrono::steady_clock::now();
    while (runs.totals.runs < count)
        runs.run();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const quilora::testing::RandomRunTotals &t = runs.totals;
    std::cout << t.runs << " runs in " << took.count() << " s, seed " << seed << ": " << t.withError
              << " with an error, " << t.nonFinite << " texts without a value, " << t.beyondBound
              << " layers beyond the bound, " << t.noConvergence << " without convergence, "
              << t.unbalanced << " out of balance\n";
    if (!t.firstOffence.empty())
        std::cout << "first: " << t.firstOffence << "\n";
    return t.nonFinite == 0 && t.beyondBound == 0 && t.noConvergence == 0 && t.unbalanced == 0 ? 0
                                                                                               : 1;
}
