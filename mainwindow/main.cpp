#include "engine/WorkingSet.h"
#include "mainwindow/TForm1.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quilora 1.0"));

    auto workingSet = std::make_unique<quilora::WorkingSet>();
    quilora::TForm1 Form1(*workingSet);
    Form1.show();
    return QApplication::exec();
}
