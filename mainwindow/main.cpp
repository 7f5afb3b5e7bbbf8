#include "mainwindow/TForm1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quilora 1.0"));

    quilora::TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
