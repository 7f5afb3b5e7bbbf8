#include "engine/WorkingSet.h"
#include "mainwindow/ProgramWindows.h"
#include "mainwindow/TForm1.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowPlacement.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quilora 1.0"));
    quilora::placeEveryWindow(application);
    quilora::ensureDataFolder(quilora::apppath());

    auto workingSet = std::make_unique<quilora::WorkingSet>();
    quilora::TForm1 Form1(*workingSet);
    Form1.Button7Click();
    const quilora::ProgramWindows windows(
        *workingSet, Form1,
        quilora::productdb::DatabasePlaces{quilora::apppath(), quilora::Applicationfolder()});
    Form1.show();
    if (Form1.endAfterStartup)
        QMetaObject::invokeMethod(&application, &QCoreApplication::quit, Qt::QueuedConnection);
    return QApplication::exec();
}
