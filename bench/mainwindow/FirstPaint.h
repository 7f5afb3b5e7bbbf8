#pragma once

// The end of a start-up probe: when the first window has painted, the probe writes its
// resident memory and the peak of it so far (KiB) as one line to standard output; then,
// once the program has settled (see WhenReady), a second such line, and leaves the message loop,
// or, when told to end as the user does, closes the main window, so that the program's own end
// runs.

#include "../ProcessMemory.h"
#include "ProbeEnding.h"
#include "WhenReady.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

#include <cstdio>

namespace quilora::bench {

class FirstPaint : public WhenReady {
public:
    explicit FirstPaint(int argc = 0, char **argv = nullptr)
        : WhenReady(&FirstPaint::writeResident,
                    [closeMainWindow = argc > 1 && argv[1] == closeArgument] {
                        writeResident();
                        end(closeMainWindow);
                    })
    {
    }

private:
    static void end(bool closeMainWindow)
    {
        if (!closeMainWindow) {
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
        std::printf("%ld %ld\n", residentKiB(), peakResidentKiB());
        std::fflush(stdout);
    }
};

} // namespace quilora::bench
