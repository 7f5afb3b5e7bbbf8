#include "mainwindow/ProgramStart.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    return quilora::runProgram(application, quilora::ProgramEnd::AtOnce);
}
