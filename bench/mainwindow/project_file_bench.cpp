// Saving and opening a full project: 20 components in the Situation and 20 in the
// Alternative, every layer and text filled.

#include "engine/RecordReset.h"
#include "engine/RecordText.h"
#include "engine/RecordTexts.h"
#include "mainwindow/ProjectFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace quilora {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<TDatavariants> fullProject()
{
    auto project = std::make_unique<TDatavariants>();
    resetProject(*project);
    for (int v = 0; v <= 1; ++v) {
        for (int c = 0; c < 20; ++c) {
            TDatensatz &slot = (*project)[v][c];
            forEachText(slot, [c](Text256 &text) {
                writeText(text, u"Mineralwolle-Rohrschale " + std::u16string(1, u'A' + c));
            });
            writeText(slot.Komponente, u"Pipe");
            slot.Geometrie = GeoRohr;
            slot.Schichtanzahl = maxSchichten;
            for (int k = 1; k <= maxSchichten; ++k) {
                slot.Schichtdicke[k] = 0.01 * k + 0.001 * c;
                slot.Schicht[k].koeff1 = 0.031 + 0.0001 * k;
                for (int row = 1; row <= 20; ++row)
                    slot.Schicht[k].Dicken[row].Dicke = 0.01 * row;
            }
            for (int face = 0; face <= 14; ++face)
                slot.Temp[face] = 180.0 - 10.0 * face + c;
        }
    }
    return project;
}

struct Folder {
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "quilora-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

void SaveFullProject(benchmark::State &state)
{
    const auto project = fullProject();
    const Folder folder;
    for (auto _ : state) {
        const SavedProject saved =
            saveProjectFile(*project, folder.path / "Workfile.tmp", folder.path / "voll.qlp");
        benchmark::DoNotOptimize(saved.error);
    }
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(folder.path / "voll.qlp"));
}
BENCHMARK(SaveFullProject)->Unit(benchmark::kMillisecond)->UseRealTime();

void OpenFullProject(benchmark::State &state)
{
    const auto project = fullProject();
    const Folder folder;
    saveProjectFile(*project, folder.path / "Workfile.tmp", folder.path / "voll.qlp");
    for (auto _ : state) {
        LoadedProject loaded =
            loadProjectFile(folder.path / "voll.qlp", folder.path / "Workfile.tmp");
        benchmark::DoNotOptimize(loaded.project.get());
    }
}
BENCHMARK(OpenFullProject)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace quilora
