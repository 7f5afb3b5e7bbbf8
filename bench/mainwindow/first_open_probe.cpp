// The first open of a session: the program starts as from its own entry, headless, over the
// data folder of its environment, and once it is ready for input (see WhenReady), as it is
// by the time a user has chosen the menu entry, opens the project file named by its first
// argument through its project menu. The file dialog answers after the milliseconds of the
// second argument (0 where there is none), the time a user spends choosing the file. It
// writes the open's wall and processor time in seconds, from the chosen file to the filled
// and painted window with nothing left that the open queued, as one line to standard output
// and ends; it ends with status 1 when the window does not show that project.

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

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

quilora::TForm1 *mainWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<quilora::TForm1 *>(window))
            return form;
    }
    return nullptr;
}

// Wall and processor time now, in seconds.
quilora::bench::Duration now()
{
    return {
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(),
        quilora::bench::PairedTiming::processSeconds()};
}

// The file dialog as a user answers it: the scripted answer after a time of choosing, which
// the open is not timed for. Keeps the moment it answered; any other box fails the open.
class ChoosingDialogs final : public quilora::Dialogs {
public:
    explicit ChoosingDialogs(std::chrono::milliseconds choosing) : choosing_(choosing) {}

    quilora::ScriptedDialogs script;
    quilora::bench::Duration answeredAt;

    void showMessage(quilora::DialogKind kind, const QString &text) override
    {
        script.showMessage(kind, text);
    }
    quilora::Answer ask(quilora::DialogKind kind, const QString &text) override
    {
        return script.ask(kind, text);
    }

protected:
    std::optional<QString> chooseFile(quilora::DialogKind,
                                      const quilora::FileDialogRequest &request) override
    {
        std::this_thread::sleep_for(choosing_);
        std::optional<QString> chosen = script.openFileName(request);
        answeredAt = now();
        return chosen;
    }

private:
    std::chrono::milliseconds choosing_;
};

// Opens `file` as the user does; whether the window then shows it, nothing asked or told.
bool openFirstProject(const QString &file, std::chrono::milliseconds choosing)
{
    quilora::TForm1 *form = mainWindow();
    if (!form)
        return false;
    ChoosingDialogs dialogs(choosing);
    const quilora::ScopedDialogs scope(dialogs);
    quilora::bench::PaintWatch paints(*form);
    dialogs.script.queueFileName(file);
    form->Oeffnen->trigger();
    const bool painted = paints.handleEventsUntilSettled();
    const quilora::bench::Duration end = now();
    std::printf("%.6f %.6f\n", end.wall - dialogs.answeredAt.wall,
                end.processor - dialogs.answeredAt.processor);
    std::fflush(stdout);
    return painted && dialogs.script.shown().size() == 1 && dialogs.script.unanswered() == 0 &&
           form->PathName == file && form->TreeView1->topLevelItemCount() > 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2 && argc != 3)
        return 2;
    QApplication application(argc, argv);
    const QString file = QFile::decodeName(argv[1]);
    const std::chrono::milliseconds choosing(argc == 3 ? std::atoi(argv[2]) : 0);
    bool opened = false;
    quilora::bench::WhenReady ready([] {},
                                    [&] {
                                        application.removeEventFilter(&ready);
                                        opened = openFirstProject(file, choosing);
                                        QCoreApplication::quit();
                                    });
    application.installEventFilter(&ready);
    const int status = quilora::runProgram(application);
    return status == 0 && opened ? 0 : 1;
}
