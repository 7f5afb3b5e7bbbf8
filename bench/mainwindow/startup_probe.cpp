// The program's own start-up up to the first painted main window (see FirstPaint).

#include "FirstPaint.h"

#include "mainwindow/ProgramStart.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    quilora::bench::FirstPaint firstPaint(argc, argv);
    application.installEventFilter(&firstPaint);
    return quilora::runProgram(application, quilora::ProgramEnd::AtOnce);
}
