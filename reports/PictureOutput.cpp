#include "PictureOutput.h"

#include "platform/Dialogs.h"
#include "platform/Printers.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>

namespace quilora {

void copyPicture(const QImage &picture)
{
    QGuiApplication::clipboard()->setImage(picture);
}

bool savePicture(const QImage &picture, const QString &fileName)
{
    const QString name = withDefaultSuffix(fileName, QStringLiteral("bmp"));
    const bool png =
        QFileInfo(name).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0;
    QSaveFile file(name);
    return file.open(QIODevice::WriteOnly) && picture.save(&file, png ? "PNG" : "BMP") &&
           file.commit();
}

bool TDBDruckDialogPBitmap(Printers &printer, const QImage &bitmap, int x, int y, int width,
                           int height)
{
    return printer.printPicture(bitmap, QRect(x, y, width, height));
}

} // namespace quilora
