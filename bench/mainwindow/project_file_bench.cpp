// Saving and opening a full project with the project-file code alone, without the window
// (see project_window_bench for both as the user waits for them). Each is measured against
// the best honest way to do the same work, in the same run (see ProjectFileReferences):
// saving against zlib's one-shot encoder at level 9 on the same bytes, the stream made
// durable, while a second thread writes the work file; opening against libdeflate's
// one-shot inflate of the same file plus writing a work file of the same size.

#include "bench/PairedTiming.h"
#include "bench/mainwindow/FullProject.h"
#include "bench/mainwindow/ProjectFileReferences.h"
#include "mainwindow/ProjectFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace quilora {
namespace {

namespace fs = std::filesystem;

void SaveFullProject(benchmark::State &state)
{
    const auto project = bench::fullProject();
    const bench::Folder folder;
    const fs::path saved = folder.path / "voll.qlp";
    bench::PairedTiming timing;
    std::vector<std::byte> reference;
    for (auto _ : state) {
        timing.run(
            state,
            [&] {
                const SavedProject result =
                    saveProjectFile(*project, folder.path / "Workfile.tmp", saved);
                benchmark::DoNotOptimize(result.error);
            },
            [&] {
                reference = bench::saveReference(projectImage(*project), folder.path / "ref.qlp",
                                                 folder.path / "Referenz.tmp");
            });
    }
    if (!std::ranges::equal(bench::readWhole(saved), reference))
        state.SkipWithError("the saved file is not zlib's level-9 stream of the image");
    timing.report(state);
    state.counters["file_bytes"] = static_cast<double>(reference.size());
}
BENCHMARK(SaveFullProject)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::pairedRuns);

void OpenFullProject(benchmark::State &state)
{
    const auto project = bench::fullProject();
    const bench::Folder folder;
    const fs::path file = folder.path / "voll.qlp";
    saveProjectFile(*project, folder.path / "Workfile.tmp", file);
    // The reference unpacks into memory already in use, as it is from its second run on.
    const auto image = std::make_unique<std::byte[]>(projectImageSize);
    bench::PairedTiming timing;
    for (auto _ : state) {
        timing.run(
            state,
            [&] {
                LoadedProject loaded = loadProjectFile(file, folder.path / "Workfile.tmp");
                if (!loaded.project)
                    state.SkipWithError("the project does not open");
                benchmark::DoNotOptimize(loaded.project.get());
            },
            [&] {
                bench::openReference(file, {image.get(), projectImageSize},
                                     folder.path / "Referenz.tmp");
            });
    }
    timing.report(state);
}
BENCHMARK(OpenFullProject)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::pairedRuns);

} // namespace
} // namespace quilora
