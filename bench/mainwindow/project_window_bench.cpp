// Opening and saving a full project (see FullProject) through the program's own main
// window, as the user waits for them: the program starts as it always does, headless, and
// once it is ready for input the benchmarks choose its project menu's entries, the file
// dialog answered at once.
//
// Open is timed from the chosen file name to the filled window: the project read, the work
// file written (by a second thread while the window fills in, and waited for before the menu
// entry returns), every field, list and picture of the window set and painted. Its reference,
// in the same run, is libdeflate's one-shot inflate of the same file into memory of the
// image's size plus a work file of the same size written in one piece.
//
// The first open of a session is timed apart, in a fresh start of the program each time
// (see first_open_probe), up to the window painted with all the open queued for later:
// the first showing of the input screen is part of it, and the project unpacks into memory
// the process never touched. Its reference inflates into memory as fresh.
//
// Save is timed from the menu entry to the project file on disk and the work file, which a
// second thread writes, complete. Its reference is zlib's one-shot encoder at level 9 on the
// same bytes, the stream made durable, while a second thread writes the work file.
//
// Each reports the rise of the process's peak resident memory beside its times.

#include "bench/PairedTiming.h"
#include "bench/mainwindow/FullProject.h"
#include "bench/mainwindow/PaintWatch.h"
#include "bench/mainwindow/ProbeProcess.h"
#include "bench/mainwindow/ProjectFileReferences.h"
#include "bench/mainwindow/WhenReady.h"
#include "engine/WorkingSet.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/ProjectFile.h"
#include "mainwindow/TForm1.h"
#include "platform/DataFolder.h"
#include "platform/ScriptedDialogs.h"
#include "tests/mainwindow/SkippingSettings.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <span>
#include <string>

namespace quilora {
namespace {

namespace fs = std::filesystem;

TForm1 *mainWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<TForm1 *>(window))
            return form;
    }
    return nullptr;
}

fs::path inDataFolder(const char *name)
{
    return fs::path(QFile::encodeName(apppath()).toStdString()) / name;
}

// The full project saved as a file of its own, and the file dialogs answered with it.
struct ChosenProject {
    ChosenProject() { saveProjectFile(*bench::fullProject(), folder.path / "Workfile.tmp", file); }
    bench::Folder folder;
    fs::path file = folder.path / "voll.qlp";
    QString name = QFile::decodeName(file.c_str());
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
};

// Whether the window shows the full project from `file` as opened, nothing asked or told.
bool showsOpenedProject(const TForm1 &form, const ChosenProject &chosen)
{
    for (const ScriptedDialogs::Shown &shown : chosen.dialogs.shown()) {
        if (shown.kind != DialogKind::OpenFile)
            return false;
    }
    return chosen.dialogs.unanswered() == 0 && form.PathName == chosen.name &&
           form.TreeView1->topLevelItemCount() == 20;
}

void OpenProjectInWindow(benchmark::State &state)
{
    TForm1 &form = *mainWindow();
    ChosenProject chosen;
    bench::PaintWatch paints(form);
    // The reference unpacks into memory already in use, as it is from its second run on.
    const auto image = std::make_unique<std::byte[]>(projectImageSize);
    const fs::path referenceWorkFile = inDataFolder("Referenz.tmp");
    bench::PairedTiming timing;
    for (auto _ : state) {
        timing.run(
            state,
            [&] {
                chosen.dialogs.queueFileName(chosen.name);
                form.Oeffnen->trigger();
                if (!paints.handleEventsUntilPainted())
                    state.SkipWithError("the window did not paint after opening");
            },
            [&] {
                bench::openReference(chosen.file, {image.get(), projectImageSize},
                                     referenceWorkFile);
            });
    }
    if (!showsOpenedProject(form, chosen))
        state.SkipWithError("the window does not show the opened project");
    timing.report(state);
    fs::remove(referenceWorkFile);
}
BENCHMARK(OpenProjectInWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::pairedRuns);

// The image's size of memory as the system hands it out anew, untouched: each page costs its
// fault when it is first written. Advised for huge pages, it is taken as the program takes a
// project's fresh memory; otherwise page by page.
class FreshMemory {
public:
    enum class Pages { Small, Huge };

    explicit FreshMemory(Pages pages)
        : bytes_(::mmap(nullptr, projectImageSize, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))
    {
        if (bytes_ == MAP_FAILED)
            throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        if (pages == Pages::Huge)
            ::madvise(bytes_, projectImageSize, MADV_HUGEPAGE);
#endif
    }
    ~FreshMemory()
    {
        ::munmap(bytes_, projectImageSize);
    }
    FreshMemory(const FreshMemory &) = delete;
    FreshMemory &operator=(const FreshMemory &) = delete;

    std::span<std::byte> bytes() const
    {
        return {static_cast<std::byte *>(bytes_), projectImageSize};
    }

private:
    void *bytes_;
};

// The first open of a session, as the user waits for it: each time a fresh start of the
// program opens the full project (see first_open_probe), which unpacks into memory the
// process has not used yet and shows the input screen for the first time. The argument is
// the time in milliseconds the file dialog stays open before it answers, the user choosing. Its
// reference unpacks the same file with libdeflate into memory as fresh, as the system hands it out
// page by page, and writes the work file; the counters after "huge_" compare with the same inflate
// into fresh memory advised for huge pages, as the program takes it.
void FirstOpenInWindow(benchmark::State &state)
{
    ChosenProject chosen;
    const fs::path referenceWorkFile = inDataFolder("Referenz.tmp");
    const auto inflateInto = [&](FreshMemory::Pages pages) {
        return bench::PairedTiming::measure([&] {
            const FreshMemory image(pages);
            bench::openReference(chosen.file, image.bytes(), referenceWorkFile);
        });
    };
    bench::PairedTiming timing;
    bench::PairedTiming againstHugePages;
    for (auto _ : state) {
        bench::Duration open;
        {
            bench::ProbeProcess probe(QUILORA_FIRST_OPEN_PROBE,
                                      {chosen.file.string(), std::to_string(state.range(0))});
            if (!probe.output() ||
                std::fscanf(probe.output(), "%lf %lf", &open.wall, &open.processor) != 2 ||
                !probe.wait()) {
                state.SkipWithError("the first open did not show the project");
                return;
            }
        }
        timing.add(state, open, inflateInto(FreshMemory::Pages::Small));
        againstHugePages.add(state, open, inflateInto(FreshMemory::Pages::Huge));
    }
    timing.report(state);
    againstHugePages.report(state, "huge_");
    fs::remove(referenceWorkFile);
}
BENCHMARK(FirstOpenInWindow)
    ->Arg(0)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::pairedRuns);

void SaveProjectInWindow(benchmark::State &state)
{
    TForm1 &form = *mainWindow();
    ChosenProject chosen;
    chosen.dialogs.queueFileName(chosen.name);
    form.Oeffnen->trigger();
    QCoreApplication::processEvents();
    // The bytes a save writes, as its work file holds them.
    form.Speichern1->trigger();
    const std::vector<std::byte> image = bench::readWhole(inDataFolder("Workfile.tmp"));
    const fs::path referenceFile = chosen.folder.path / "ref.qlp";
    const fs::path referenceWorkFile = inDataFolder("Referenz.tmp");
    std::vector<std::byte> reference;
    bench::PairedTiming timing;
    for (auto _ : state) {
        timing.run(
            state, [&] { form.Speichern1->trigger(); },
            [&] { reference = bench::saveReference(image, referenceFile, referenceWorkFile); });
    }
    if (!showsOpenedProject(form, chosen))
        state.SkipWithError("the window does not show the saved project");
    else if (bench::readWhole(chosen.file) != reference)
        state.SkipWithError("the saved file is not zlib's level-9 stream of the image");
    timing.report(state);
    fs::remove(referenceWorkFile);
}
BENCHMARK(SaveProjectInWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::pairedRuns);

} // namespace
} // namespace quilora

// The program starts as from its own entry; the benchmarks run once it is ready for input,
// and then the program ends.
int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const QTemporaryDir home;
    ::setenv("XDG_DATA_HOME", home.path().toUtf8().constData(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    if (!quilora::testing::writeSettingsSkippingCountryDialog())
        return 1;
    quilora::bench::WhenReady ready([] {},
                                    [&] {
                                        application.removeEventFilter(&ready);
                                        benchmark::RunSpecifiedBenchmarks();
                                        benchmark::Shutdown();
                                        QCoreApplication::quit();
                                    });
    application.installEventFilter(&ready);
    return quilora::runProgram(application);
}
