#pragma once

// A step and its reference, timed alternately in the same run so that a busy machine slows
// both alike; the benchmark reports the ratio of their medians, not a time alone. Besides
// the wall time it keeps the processor time, which other programs on a shared machine
// disturb far less.

#include "ProcessMemory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace quilora::bench {

// Wall and processor time of one run, in seconds, and how far the process's resident memory
// rose above what it held at the start (KiB; -1 where not measured).
struct Duration {
    double wall = 0;
    double processor = 0;
    double peakGrowth = -1;
};

class PairedTiming {
public:
    // The processor time of every thread of the process so far, in seconds.
    static double processSeconds()
    {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    // Runs `work` once in this thread; the processor time is that of every thread.
    template <typename Work> static Duration measure(Work &&work)
    {
        resetPeakResident();
        const long startResident = residentKiB();
        const auto start = std::chrono::steady_clock::now();
        const double startProcessor = processSeconds();
        work();
        return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                processSeconds() - startProcessor,
                static_cast<double>(std::max(peakResidentKiB() - startResident, 0L))};
    }

    // Times the step, then the reference; the step's wall time is the iteration's time.
    template <typename Step, typename Reference>
    void run(benchmark::State &state, Step &&step, Reference &&reference)
    {
        const Duration stepTime = measure(step);
        add(state, stepTime, measure(reference));
    }

    void add(benchmark::State &state, Duration step, Duration reference)
    {
        state.SetIterationTime(step.wall);
        steps_.push_back(step);
        references_.push_back(reference);
    }

    // Counters: the medians in milliseconds and their ratios, their names after `prefix`, and
    // where measured the median rise of the peak resident memory in MiB.
    void report(benchmark::State &state, const std::string &prefix = {}) const
    {
        if (steps_.empty())
            return;
        const double step = median(steps_, &Duration::wall);
        const double reference = median(references_, &Duration::wall);
        const double stepProcessor = median(steps_, &Duration::processor);
        const double referenceProcessor = median(references_, &Duration::processor);
        state.counters[prefix + "step_ms"] = step * 1e3;
        state.counters[prefix + "reference_ms"] = reference * 1e3;
        state.counters[prefix + "ratio"] = step / reference;
        state.counters[prefix + "cpu_ratio"] = stepProcessor / referenceProcessor;
        if (steps_.front().peakGrowth >= 0 && references_.front().peakGrowth >= 0) {
            state.counters[prefix + "step_peak_rise_MiB"] =
                median(steps_, &Duration::peakGrowth) / 1024;
            state.counters[prefix + "reference_peak_rise_MiB"] =
                median(references_, &Duration::peakGrowth) / 1024;
        }
    }

private:
    static double median(const std::vector<Duration> &durations, double Duration::*part)
    {
        std::vector<double> values;
        for (const Duration &duration : durations)
            values.push_back(duration.*part);
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }

    std::vector<Duration> steps_;
    std::vector<Duration> references_;
};

// Enough runs for a median that one disturbed run does not move.
inline constexpr int pairedRuns = 9;

} // namespace quilora::bench
