// Start-up to the main window against a bare Qt window with a menu bar, each a process of
// its own started the same way, headless, over one data folder whose settings skip the
// country dialog. Both are timed from the start of the process to their first painted
// window, and again to the moment they are ready for input, once the work queued at that
// paint has run (the main program makes its hidden windows then) and the events it left
// waiting have been handled (see WhenReady); beside the times, the
// peak resident memory of each up to those moments. A start and a quit with nothing done in
// between, the main window closed as the user closes it, reports the peak resident memory
// of the whole process and the time from the close to the end of the process.

#include "bench/PairedTiming.h"
#include "bench/mainwindow/ProbeEnding.h"
#include "bench/mainwindow/ProbeProcess.h"
#include "tests/mainwindow/SkippingSettings.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace quilora {
namespace {

double seconds(timeval time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

// What a probe run took: wall times to the first paint and to being ready, the processor
// time of the whole process, the peak resident memory (KiB) up to the paint and up to being
// ready, the latter -1 when it failed; the wall time from being ready to the end of the
// process and the peak resident memory (KiB) of the whole process.
struct ProbeRun {
    bench::Duration painted;
    bench::Duration ready;
    long paintedPeak = -1;
    long readyPeak = -1;
    double ended = 0;
    long peakResident = -1;
};

// Runs a probe; `closing` makes it close its main window once ready rather than leave the
// message loop.
ProbeRun runProbe(const char *program, bool closing = false)
{
    ProbeRun run;
    const auto start = std::chrono::steady_clock::now();
    const auto since = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    bench::ProbeProcess probe(program,
                              closing ? std::vector<std::string>{std::string(bench::closeArgument)}
                                      : std::vector<std::string>{});
    if (!probe.output())
        return run;
    long resident = 0;
    if (std::fscanf(probe.output(), "%ld %ld", &resident, &run.paintedPeak) == 2) {
        run.painted.wall = since();
        if (std::fscanf(probe.output(), "%ld %ld", &resident, &run.readyPeak) == 2)
            run.ready.wall = since();
        else
            run.readyPeak = -1;
    }
    rusage usage{};
    const bool ended = probe.wait(&usage);
    run.ended = since() - run.ready.wall;
    run.peakResident = usage.ru_maxrss;
    run.painted.processor = run.ready.processor = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    if (!ended)
        run.readyPeak = -1;
    return run;
}

// A data folder of an installation whose settings skip the country dialog, set up once;
// the first start copies the factory database into it, as after an installation.
class InstalledDataFolder {
public:
    InstalledDataFolder()
    {
        ::setenv("XDG_DATA_HOME", home_.path().toUtf8().constData(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!testing::writeSettingsSkippingCountryDialog())
            throw std::runtime_error("no settings");
        runProbe(QUILORA_STARTUP_PROBE);
        runProbe(QUILORA_BARE_WINDOW_PROBE);
    }

private:
    QTemporaryDir home_;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double mebibytes(double kibibytes)
{
    return kibibytes / 1024;
}

void StartupToMainWindow(benchmark::State &state)
{
    static const InstalledDataFolder installed;
    bench::PairedTiming painted;
    bench::PairedTiming ready;
    std::vector<double> paintedPeaks, readyPeaks, referencePaintedPeaks, referenceReadyPeaks;
    for (auto _ : state) {
        const ProbeRun step = runProbe(QUILORA_STARTUP_PROBE);
        const ProbeRun reference = runProbe(QUILORA_BARE_WINDOW_PROBE);
        if (step.readyPeak < 0 || reference.readyPeak < 0) {
            state.SkipWithError("a probe did not reach its window");
            return;
        }
        ready.add(state, step.ready, reference.ready);
        painted.add(state, step.painted, reference.painted);
        paintedPeaks.push_back(static_cast<double>(step.paintedPeak));
        readyPeaks.push_back(static_cast<double>(step.readyPeak));
        referencePaintedPeaks.push_back(static_cast<double>(reference.paintedPeak));
        referenceReadyPeaks.push_back(static_cast<double>(reference.readyPeak));
    }
    painted.report(state);
    ready.report(state, "ready_");
    state.counters["peak_MiB"] = mebibytes(median(paintedPeaks));
    state.counters["reference_peak_MiB"] = mebibytes(median(referencePaintedPeaks));
    state.counters["ready_peak_MiB"] = mebibytes(median(readyPeaks));
    state.counters["ready_reference_peak_MiB"] = mebibytes(median(referenceReadyPeaks));
}
BENCHMARK(StartupToMainWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::pairedRuns);

// A start and at once a quit through the main window's close, as a user who changed
// nothing: the time the quit takes to the end of the process and the peak memory of the
// whole process, beside the same of the bare window.
void StartAndQuit(benchmark::State &state)
{
    static const InstalledDataFolder installed;
    std::vector<double> quits, referenceQuits, peaks, referencePeaks;
    for (auto _ : state) {
        const ProbeRun step = runProbe(QUILORA_STARTUP_PROBE, true);
        const ProbeRun reference = runProbe(QUILORA_BARE_WINDOW_PROBE, true);
        if (step.readyPeak < 0 || reference.readyPeak < 0) {
            state.SkipWithError("a probe did not quit through its window");
            return;
        }
        state.SetIterationTime(step.ended);
        quits.push_back(step.ended);
        referenceQuits.push_back(reference.ended);
        peaks.push_back(static_cast<double>(step.peakResident));
        referencePeaks.push_back(static_cast<double>(reference.peakResident));
    }
    state.counters["quit_ms"] = median(quits) * 1e3;
    state.counters["reference_quit_ms"] = median(referenceQuits) * 1e3;
    state.counters["peak_MiB"] = mebibytes(median(peaks));
    state.counters["reference_peak_MiB"] = mebibytes(median(referencePeaks));
}
BENCHMARK(StartAndQuit)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::pairedRuns);

} // namespace
} // namespace quilora
