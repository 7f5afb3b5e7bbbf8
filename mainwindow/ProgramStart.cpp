#include "ProgramStart.h"

#include "TForm1.h"
#include "WindowsAfterFirstPaint.h"

#include "engine/ProjectArray.h"
#include "engine/WorkingSet.h"
#include "platform/DataFolder.h"
#include "platform/PictureNames.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowPlacement.h"
#include "productdb/ProductDatabase.h"
#include "reports/TextPicture.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace quilora {

namespace {

// The window makes and drops pictures of a few megabytes at every change of component or
// project. The C allocator keeps what they free for the next ones, rather than handing it
// back to the system at once and taking it anew page by page, each page a fault. Only
// blocks the size of a whole project come from the system and go back to it.
void keepFreedPictureMemory()
{
#if defined(__GLIBC__)
    constexpr int picturesAtMost = 16 << 20;
    mallopt(M_MMAP_THRESHOLD, picturesAtMost);
    mallopt(M_TRIM_THRESHOLD, 2 * picturesAtMost);
#endif
}

// Whether the program holds the clipboard or the selection, whose content only the ordinary
// end of the application hands over to the desktop.
bool holdsClipboard()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard->ownsClipboard() || clipboard->ownsSelection();
}

} // namespace

int runProgram(QApplication &application, ProgramEnd end)
{
    keepFreedPictureMemory();
    QApplication::setApplicationName(QStringLiteral("Quilora 1.0"));
    placeEveryWindow(application);
    ensureDataFolder(apppath());
    // The empty sketches, shown at every new or opened project, take some 12 ms to decode:
    // that is done while the program starts.
    readProgramPicturesAhead({emptySmallPictureFile, emptyLargePictureFile});
    // New projects map the image built beside the program rather than writing the free-slot
    // markers into 63 MB at every start and every "Neu".
    useEmptyProjectImage(
        QFile::encodeName(Applicationfolder() + QStringLiteral(QUILORA_EMPTY_PROJECT_IMAGE_NAME))
            .toStdString());

    auto workingSet = std::make_unique<WorkingSet>();
    TForm1 Form1(*workingSet);
    Form1.Button7Click();
    WindowsAfterFirstPaint windows(*workingSet, Form1,
                                   productdb::DatabasePlaces{apppath(), Applicationfolder()});
    Form1.show();
    if (Form1.endAfterStartup) {
        // The start-up still makes every window before the program ends.
        windows.make();
        QMetaObject::invokeMethod(&application, &QCoreApplication::quit, Qt::QueuedConnection);
    }
    const int status = QApplication::exec();
    if (end == ProgramEnd::AtOnce && !holdsClipboard()) {
        if (const ProgramWindows *made = windows.windows())
            made->productDatabase().close();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

} // namespace quilora
