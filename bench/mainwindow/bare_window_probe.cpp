// The reference of start-up: a bare Qt main window with a menu bar, up to its first paint.

#include "FirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    quilora::bench::FirstPaint firstPaint(argc, argv);
    application.installEventFilter(&firstPaint);
    QMainWindow window;
    for (const char *menu : {"Projekt", "Ergebnisse", "Datenbank", "Hilfe"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("…"));
    window.resize(1260, 720);
    window.show();
    return QApplication::exec();
}
