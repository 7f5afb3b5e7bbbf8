// Start-up to the main window against a bare Qt window with a menu bar, each a process of
// its own started the same way, headless, over one data folder whose settings skip the
// country dialog. Both are timed from the start of the process to their first painted
// window; the resident memory is the program's at that moment.

#include "bench/PairedTiming.h"
#include "messages/SettingsFile.h"
#include "messages/TVersionSprache.h"
#include "platform/DataFolder.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

extern char **environ;

namespace quilora {
namespace {

double seconds(timeval time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

// Runs a probe to its first paint; its resident memory in KiB, or -1 when it failed.
// `duration` receives the wall time to the first paint and the processor time of the whole
// process.
long runProbe(const char *program, bench::Duration *duration = nullptr)
{
    const auto start = std::chrono::steady_clock::now();
    int output[2];
    if (::pipe(output) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    char *const arguments[] = {const_cast<char *>(program), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    long resident = -1;
    if (spawned == 0) {
        FILE *line = ::fdopen(output[0], "r");
        if (std::fscanf(line, "%ld", &resident) != 1)
            resident = -1;
        const auto painted = std::chrono::steady_clock::now();
        std::fclose(line);
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        if (duration) {
            duration->wall = std::chrono::duration<double>(painted - start).count();
            duration->processor = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        }
    } else {
        ::close(output[0]);
    }
    return resident;
}

// A data folder of an installation whose settings skip the country dialog, set up once;
// the first start copies the factory database into it, as after an installation.
class InstalledDataFolder {
public:
    InstalledDataFolder()
    {
        ::setenv("XDG_DATA_HOME", home_.path().toUtf8().constData(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!ensureDataFolder(apppath()))
            throw std::runtime_error("no data folder");
        TVersionSprache record{};
        Versionfestlegen(record);
        record.Spracheeinstellung = 1;
        record.Sprache = 1;
        record.AusgabeSprache = 1;
        record.Spracheanzeige = 1;
        writeSettingsText(record.Waehrung, "EUR");
        if (!Versionspeichern(record, apppath().toStdString()))
            throw std::runtime_error("no settings");
        runProbe(QUILORA_STARTUP_PROBE);
        runProbe(QUILORA_BARE_WINDOW_PROBE);
    }

private:
    QTemporaryDir home_;
};

void StartupToMainWindow(benchmark::State &state)
{
    static const InstalledDataFolder installed;
    bench::PairedTiming timing;
    long resident = 0;
    long referenceResident = 0;
    for (auto _ : state) {
        bench::Duration step;
        bench::Duration reference;
        resident = runProbe(QUILORA_STARTUP_PROBE, &step);
        referenceResident = runProbe(QUILORA_BARE_WINDOW_PROBE, &reference);
        timing.add(state, step, reference);
        if (resident < 0 || referenceResident < 0)
            state.SkipWithError("a probe did not reach its window");
    }
    timing.report(state);
    state.counters["resident_MiB"] = static_cast<double>(resident) / 1024;
    state.counters["reference_resident_MiB"] = static_cast<double>(referenceResident) / 1024;
}
BENCHMARK(StartupToMainWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::pairedRuns);

} // namespace
} // namespace quilora
