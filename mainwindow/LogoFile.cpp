#include "LogoFile.h"

#include "AtomicFile.h"

#include "platform/DataFolder.h"
#include "platform/PictureNames.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <span>

namespace quilora {

namespace {

std::filesystem::path filePath(const QString &name)
{
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

StoredLogo writeLogo(const QString &target, std::span<const std::byte> bytes)
{
    AtomicFile out(filePath(target));
    if (out.write(bytes) && out.commit())
        return {LogoStatus::Stored};
    return {LogoStatus::CannotWrite, out.error() ? fileFault(out.error()) : FileFault::Other};
}

std::span<const std::byte> asBytes(const QByteArray &data)
{
    return std::as_bytes(std::span(data.constData(), static_cast<std::size_t>(data.size())));
}

StoredLogo bitmapAsJpeg(const QString &chosen, const QString &target)
{
    QImage picture;
    if (!picture.load(chosen, "BMP"))
        return {LogoStatus::Unreadable};
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(100);
    if (!writer.write(picture))
        return {LogoStatus::Unreadable};
    return writeLogo(target, asBytes(jpeg));
}

StoredLogo jpegAsItIs(const QString &chosen, const QString &target)
{
    QFile file(chosen);
    if (!file.open(QIODevice::ReadOnly))
        return {LogoStatus::Unreadable};
    const QByteArray jpeg = file.readAll();
    // Only a picture the reports can show becomes the logo.
    QBuffer buffer;
    buffer.setData(jpeg);
    QImageReader reader(&buffer, "JPEG");
    if (file.error() != QFileDevice::NoError || reader.read().isNull())
        return {LogoStatus::Unreadable};
    return writeLogo(target, asBytes(jpeg));
}

} // namespace

QString logoFile()
{
    return apppath() + QString::fromUtf8(logoPictureFile);
}

StoredLogo storeLogo(const QString &chosen, const QString &target)
{
    if (chosen.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
        return bitmapAsJpeg(chosen, target);
    if (chosen.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive))
        return jpegAsItIs(chosen, target);
    return {LogoStatus::Refused};
}

} // namespace quilora
