// Builds the delivered factory product database from the SQL files of data/productdb and
// the drawings of the thermal bridges.
#include "FactoryDatabase.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool readText(const QString &path, QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_product_database: cannot read %s\n", qPrintable(path));
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_product_database <database file> <picture list> "
                             "<sql file>...\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    QString pictureList;
    if (!readText(QString::fromLocal8Bit(argv[2]), pictureList))
        return 1;
    QStringList scripts;
    for (int i = 3; i < argc; ++i) {
        QString script;
        if (!readText(QString::fromLocal8Bit(argv[i]), script))
            return 1;
        scripts.append(script);
    }

    // Built beside the target and renamed at the end, so that a failed build leaves no
    // half-filled database where the program looks for one.
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    QString error;
    if (!quilora::buildFactoryDatabase(part, scripts, pictureList, &error)) {
        std::fprintf(stderr, "make_product_database: %s\n", qPrintable(error));
        QFile::remove(part);
        return 1;
    }
    QFile::remove(target);
    if (!QFile::rename(part, target)) {
        std::fprintf(stderr, "make_product_database: cannot write %s\n", qPrintable(target));
        return 1;
    }
    return 0;
}
