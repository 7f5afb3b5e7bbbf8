/*
 * Sends one two-coloured test image to a file, a printer page and the clipboard, and reads back
 * what arrived. Size and a few pixels stand in for a full comparison, because the colours differ
 * between the top left quarter and the rest. Saving is also tried over an existing file and at a
 * path that cannot be written, where the returned value is what counts.
 */
#include "reports/PictureOutput.h"

#include "platform/ImagePrinters.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quilora {
namespace {

// A drawing-window sized picture, red with a blue top left quarter, so that a stretched or
// turned copy shows.
QImage drawing()
{
    QImage picture(1000, 700, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QPainter painter(&picture);
    // Covers x 0 to 499 and y 0 to 349, so (500, 350) is already red.
    painter.fillRect(0, 0, 500, 350, Qt::blue);
    return picture;
}

TEST(PictureOutput, SavedPictureIsAWindowsBitmapOfTheDrawingsSize)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(savePicture(drawing(), folder.filePath(QStringLiteral("Rohrleitung"))));
    // A name without extension gets ".bmp".
    QFile file(folder.filePath(QStringLiteral("Rohrleitung.bmp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("BM"));
    const QImage saved = QImage::fromData(bytes, "BMP");
    EXPECT_EQ(saved.size(), QSize(1000, 700));
    // Probes near two opposite corners: a mirrored or upside-down copy would have red here.
    EXPECT_EQ(saved.pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_EQ(saved.pixelColor(990, 690), QColor(Qt::red));
}

TEST(PictureOutput, ANameEndingInPngIsSavedAsAPngPicture)
{
    QTemporaryDir folder;
    // The file is opened below under exactly this name, so an appended or altered extension fails
    // too.
    for (const char *name : {"Rohrleitung.png", "Rohrleitung.PNG"}) {
        const QString file = folder.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(savePicture(drawing(), file)) << name;
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        EXPECT_TRUE(bytes.startsWith("\x89PNG")) << name;
        const QImage picture = QImage::fromData(bytes, "PNG");
        EXPECT_EQ(picture.size(), QSize(1000, 700));
        EXPECT_EQ(picture.pixelColor(10, 10), QColor(Qt::blue));
    }
}

TEST(PictureOutput, SavingReplacesAnExistingFileAndKeepsAGivenExtension)
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("alt.bmp"));
    QFile old(name);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a picture");
    // Closing flushes the buffered text now; written later, it could land in the new picture.
    old.close();
    ASSERT_TRUE(savePicture(drawing(), name));
    EXPECT_EQ(QImage(name, "BMP").size(), QSize(1000, 700));
    EXPECT_FALSE(QFile::exists(name + QStringLiteral(".bmp")));
}

TEST(PictureOutput, APictureThatCannotBeWrittenIsReported)
{
    // Linux lets nobody create folders under /proc, so the failure does not depend on the user's
    // rights.
    EXPECT_FALSE(savePicture(drawing(), QStringLiteral("/proc/quilora/nicht_da.bmp")));
}

// On a 2400 x 1800 page the picture fills exactly the rectangle from (200, 200) of 1926 x 1446
// printer pixels, stretched, upright; the paper around it stays white.
TEST(PictureOutput, PrintedPictureFillsItsFixedRectangle)
{
    ImagePrinters printer(QSize(2400, 1800));
    const QRect area = printedPictureArea;
    EXPECT_EQ(area, QRect(200, 200, 1926, 1446));
    ASSERT_TRUE(
        TDBDruckDialogPBitmap(printer, drawing(), area.x(), area.y(), area.width(), area.height()));
    ASSERT_EQ(printer.pages().size(), 1u);
    const QImage &page = printer.pages()[0];
    // The area ends before x 200 + 1926 = 2126 and y 200 + 1446 = 1646, so 2125 and 1645 are its
    // last pixels. Blue ends at x 200 + 1926 / 2 = 1163 and y 200 + 1446 / 2 = 923; the probes
    // stay two pixels to either side, leaving room for rounding.
    const struct {
        int x, y;
        QColor colour;
    } probes[] = {
        {199, 199, Qt::white},  {200, 200, Qt::blue},   {1161, 921, Qt::blue},
        {1165, 925, Qt::red},   {2125, 1645, Qt::red},  {2126, 1646, Qt::white},
        {2125, 200, Qt::red},   {200, 1645, Qt::red},   {2399, 1799, Qt::white},
        {100, 1000, Qt::white}, {1000, 100, Qt::white}, {2200, 1000, Qt::white},
    };
    for (const auto &probe : probes)
        EXPECT_EQ(page.pixelColor(probe.x, probe.y), probe.colour) << probe.x << "," << probe.y;
}

TEST(PictureOutput, CopyReplacesTheClipboardsContent)
{
    // Earlier text makes the last check meaningful: it must be gone, not merely joined by the
    // image.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    copyPicture(drawing());
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(1000, 700));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

} // namespace
} // namespace quilora
