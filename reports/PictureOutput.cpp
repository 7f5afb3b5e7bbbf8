#include "PictureOutput.h"

#include "platform/Dialogs.h"
#include "platform/Printers.h"

#include <QClipboard>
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
    QSaveFile file(withDefaultSuffix(fileName, QStringLiteral("bmp")));
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "BMP") && file.commit();
}

bool TDBDruckDialogPBitmap(Printers &printer, const QImage &bitmap, int x, int y, int width,
                           int height)
{
    return printer.printPicture(bitmap, QRect(x, y, width, height));
}

} // namespace quilora
