// Writes the stand-in pictures of the program folder into the folder given as argument.
#include "StandInPictures.h"
#include "platform/PictureNames.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool save(const QImage &picture, const QDir &folder, std::string_view name, const char *format)
{
    const QString path = folder.filePath(QString::fromUtf8(name.data(), name.size()));
    if (picture.save(path, format, 92))
        return true;
    std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <program folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path()))
        return 1;

    using namespace quilora;
    bool ok = save(drawStartPicture(startPictureWidth, startPictureHeight), folder,
                   startPictureFile, "JPG");
    ok = save(drawEmptyPicture(emptySmallPictureWidth, emptySmallPictureHeight), folder,
              emptySmallPictureFile, "BMP") &&
         ok;
    ok = save(drawEmptyPicture(emptyLargePictureWidth, emptyLargePictureHeight), folder,
              emptyLargePictureFile, "BMP") &&
         ok;
    for (int type = 0; type < static_cast<int>(componentTypeKeys.size()); ++type) {
        for (bool selected : {false, true}) {
            ok = save(drawComponentIcon(type, selected, componentIconSize), folder,
                      componentIconFile(type, selected), "PNG") &&
                 ok;
        }
    }
    return ok ? 0 : 1;
}
