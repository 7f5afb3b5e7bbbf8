#pragma once

// A step and its reference, timed alternately in the same run so that a busy machine slows
// both alike; the benchmark reports the ratio of their medians, not a time alone.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace quilora::bench {

class PairedTiming {
public:
    // Runs `work` once and returns its wall time in seconds.
    template <typename Work> static double seconds(Work &&work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // Times the step, then the reference; the step's time is the iteration's manual time.
    template <typename Step, typename Reference>
    void run(benchmark::State &state, Step &&step, Reference &&reference)
    {
        const double stepTime = seconds(step);
        state.SetIterationTime(stepTime);
        steps_.push_back(stepTime);
        references_.push_back(seconds(reference));
    }

    // Counters: the medians in milliseconds and their ratio.
    void report(benchmark::State &state)
    {
        if (steps_.empty())
            return;
        const double step = median(steps_);
        const double reference = median(references_);
        state.counters["step_ms"] = step * 1e3;
        state.counters["reference_ms"] = reference * 1e3;
        state.counters["ratio"] = step / reference;
    }

private:
    static double median(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }

    std::vector<double> steps_;
    std::vector<double> references_;
};

// Enough runs for a median that one disturbed run does not move.
inline constexpr int pairedRuns = 9;

} // namespace quilora::bench
