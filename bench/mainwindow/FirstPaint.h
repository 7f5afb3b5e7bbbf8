#pragma once

// The end of a start-up probe: when the first window has painted, the probe writes its
// resident memory (KiB) as one line to standard output; then, once the work the program
// queued at that paint has run (the main program makes its other windows then), a second
// such line, and leaves the message loop, or, when told to end as the user does, closes
// the main window, so that the program's own end runs.

#include "ProbeEnding.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <fstream>
#include <string>

namespace quilora::bench {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(int argc = 0, char **argv = nullptr)
        : closeMainWindow_(argc > 1 && argv[1] == closeArgument)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            done_ = true;
            QMetaObject::invokeMethod(this, &FirstPaint::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // After the paint event has been handled in full.
    void report()
    {
        writeResident();
        QMetaObject::invokeMethod(this, &FirstPaint::reportReady, Qt::QueuedConnection);
    }

    void reportReady()
    {
        writeResident();
        if (!closeMainWindow_) {
            QCoreApplication::quit();
            return;
        }
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMainWindow *>(window) && window->isVisible()) {
                window->close();
                return;
            }
        }
    }

    static void writeResident()
    {
        std::printf("%ld\n", residentKiB());
        std::fflush(stdout);
    }

    static long residentKiB()
    {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("VmRSS:", 0) == 0)
                return std::stol(line.substr(6));
        }
        return -1;
    }

    bool done_ = false;
    bool closeMainWindow_ = false;
};

} // namespace quilora::bench
