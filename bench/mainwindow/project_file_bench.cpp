// Saving and opening a full project: 20 components in the Situation and 20 in the
// Alternative, every layer and text filled. Each is measured against what it cannot do
// without, in the same run: saving against zlib's one-shot encoder at level 9 on the same
// bytes, opening against inflating the same file into memory plus writing a work file of
// the same size.

#include "bench/PairedTiming.h"
#include "engine/RecordText.h"
#include "engine/RecordTexts.h"
#include "mainwindow/ProjectFile.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace quilora {
namespace {

namespace fs = std::filesystem;

ProjectArray fullProject()
{
    ProjectArray project = emptyProjectArray();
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

std::vector<char> fileBytes(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// zlib's one-shot encoder at level 9, into memory it only writes as far as the stream goes.
std::vector<Bytef> zlibLevel9(std::span<const std::byte> bytes)
{
    uLongf length = compressBound(bytes.size());
    const std::unique_ptr<Bytef[]> stream(new Bytef[length]);
    compress2(stream.get(), &length, reinterpret_cast<const Bytef *>(bytes.data()), bytes.size(),
              Z_BEST_COMPRESSION);
    return {stream.get(), stream.get() + length};
}

void SaveFullProject(benchmark::State &state)
{
    const auto project = fullProject();
    const Folder folder;
    const fs::path saved = folder.path / "voll.qlp";
    bench::PairedTiming timing;
    std::vector<Bytef> reference;
    for (auto _ : state) {
        timing.run(
            state,
            [&] {
                const SavedProject result =
                    saveProjectFile(*project, folder.path / "Workfile.tmp", saved);
                benchmark::DoNotOptimize(result.error);
            },
            [&] { reference = zlibLevel9(projectImage(*project)); });
    }
    const std::vector<char> written = fileBytes(saved);
    if (!std::equal(written.begin(), written.end(), reference.begin(), reference.end(),
                    [](char a, Bytef b) { return static_cast<Bytef>(a) == b; }))
        state.SkipWithError("the saved file is not zlib's level-9 stream of the image");
    timing.report(state);
    state.counters["file_bytes"] = static_cast<double>(written.size());
}
BENCHMARK(SaveFullProject)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::pairedRuns);

// The reference of opening: the project file read and inflated into fresh memory by zlib's
// one-shot decoder, and a work file of the image's size written in one piece.
void inflateAndWriteWorkFile(const fs::path &projectFile, const fs::path &workFile)
{
    const std::vector<char> stream = fileBytes(projectFile);
    uLongf length = projectImageSize;
    const std::unique_ptr<Bytef[]> image(new Bytef[projectImageSize]);
    if (uncompress(image.get(), &length, reinterpret_cast<const Bytef *>(stream.data()),
                   stream.size()) != Z_OK)
        std::abort();
    std::ofstream out(workFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(image.get()), static_cast<std::streamsize>(length));
}

void OpenFullProject(benchmark::State &state)
{
    const auto project = fullProject();
    const Folder folder;
    const fs::path file = folder.path / "voll.qlp";
    saveProjectFile(*project, folder.path / "Workfile.tmp", file);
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
            [&] { inflateAndWriteWorkFile(file, folder.path / "Referenz.tmp"); });
    }
    timing.report(state);
}
BENCHMARK(OpenFullProject)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::pairedRuns);

} // namespace
} // namespace quilora
