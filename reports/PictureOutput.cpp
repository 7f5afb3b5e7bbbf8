#include "PictureOutput.h"

#include "platform/Dialogs.h"
#include "platform/Printers.h"

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>

#include <optional>

namespace quilora {

void copyPicture(const QImage &picture)
{
    QGuiApplication::clipboard()->setImage(picture);
}

namespace {

// The file's name with its default extension, and the format its extension asks for.
struct PictureFile {
    QString name;
    const char *format;
};

PictureFile pictureFile(const QString &fileName)
{
    const QString name = withDefaultSuffix(fileName, QStringLiteral("bmp"));
    const bool png =
        QFileInfo(name).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0;
    return {name, png ? "PNG" : "BMP"};
}

// The bytes of `picture` as the file holds them, written whole or not at all; nothing where
// it cannot be written.
std::optional<QByteArray> writtenPicture(const QImage &picture, const PictureFile &file)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, file.format))
        return std::nullopt;
    QSaveFile out(file.name);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return std::nullopt;
    return bytes;
}

} // namespace

bool savePicture(const QImage &picture, const QString &fileName)
{
    return writtenPicture(picture, pictureFile(fileName)).has_value();
}

QImage savedPicture(const QImage &picture, const QString &fileName)
{
    const PictureFile file = pictureFile(fileName);
    const std::optional<QByteArray> bytes = writtenPicture(picture, file);
    return bytes ? QImage::fromData(*bytes, file.format) : QImage();
}

bool TDBDruckDialogPBitmap(Printers &printer, const QImage &bitmap, int x, int y, int width,
                           int height)
{
    return printer.printPicture(bitmap, QRect(x, y, width, height));
}

} // namespace quilora
