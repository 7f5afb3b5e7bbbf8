// The first open of a session: the program starts as from its own entry, headless, over the
// data folder of its environment, and once it is ready for input (see WhenReady), as it is
// by the time a user has chosen the menu entry, opens the project file named by its argument
// through its project menu, the file dialog answered at once. It writes the open's wall and
// processor time in seconds, from the chosen file to the filled and painted window with
// nothing left that the open queued, as one line to standard output and ends; it ends with
// status 1 when the window does not show that project.

#include "bench/PairedTiming.h"
#include "bench/mainwindow/PaintWatch.h"
#include "bench/mainwindow/WhenReady.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/TForm1.h"
#include "platform/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTreeWidget>

#include <cstdio>

namespace {

quilora::TForm1 *mainWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<quilora::TForm1 *>(window))
            return form;
    }
    return nullptr;
}

// Opens `file` as the user does; whether the window then shows it, nothing asked or told.
bool openFirstProject(const QString &file)
{
    quilora::TForm1 *form = mainWindow();
    if (!form)
        return false;
    quilora::ScriptedDialogs dialogs;
    const quilora::ScopedDialogs scope(dialogs);
    quilora::bench::PaintWatch paints(*form);
    dialogs.queueFileName(file);
    bool painted = false;
    const quilora::bench::Duration open = quilora::bench::PairedTiming::measure([&] {
        form->Oeffnen->trigger();
        painted = paints.handleEventsUntilSettled();
    });
    std::printf("%.6f %.6f\n", open.wall, open.processor);
    std::fflush(stdout);
    return painted && dialogs.shown().size() == 1 && dialogs.unanswered() == 0 &&
           form->PathName == file && form->TreeView1->topLevelItemCount() > 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    QApplication application(argc, argv);
    const QString file = QFile::decodeName(argv[1]);
    bool opened = false;
    quilora::bench::WhenReady ready([] {},
                                    [&] {
                                        application.removeEventFilter(&ready);
                                        opened = openFirstProject(file);
                                        QCoreApplication::quit();
                                    });
    application.installEventFilter(&ready);
    const int status = quilora::runProgram(application);
    return status == 0 && opened ? 0 : 1;
}
