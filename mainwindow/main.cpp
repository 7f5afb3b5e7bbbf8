#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quilora 1.0"));

    QMainWindow Form1;
    Form1.setObjectName(QStringLiteral("Form1"));
    Form1.setWindowTitle(QApplication::applicationName());
    Form1.show();
    return QApplication::exec();
}
