#include "ProgramStart.h"

#include "ProgramWindows.h"
#include "TForm1.h"

#include "engine/WorkingSet.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowPlacement.h"

#include <QApplication>

#include <memory>

namespace quilora {

int runProgram(QApplication &application)
{
    QApplication::setApplicationName(QStringLiteral("Quilora 1.0"));
    placeEveryWindow(application);
    ensureDataFolder(apppath());

    auto workingSet = std::make_unique<WorkingSet>();
    TForm1 Form1(*workingSet);
    Form1.Button7Click();
    const ProgramWindows windows(*workingSet, Form1,
                                 productdb::DatabasePlaces{apppath(), Applicationfolder()});
    Form1.show();
    if (Form1.endAfterStartup)
        QMetaObject::invokeMethod(&application, &QCoreApplication::quit, Qt::QueuedConnection);
    return QApplication::exec();
}

} // namespace quilora
