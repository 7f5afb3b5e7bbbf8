// The pictures the build draws into the main program's folder.
#include "QtPrinters.h"
#include "platform/ComponentImageList.h"
#include "platform/PictureNames.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <gtest/gtest.h>

#include <set>

namespace quilora {
namespace {

QString programFile(std::string_view name)
{
    return QStringLiteral(QUILORA_PROGRAM_FOLDER "/") + QString::fromUtf8(name.data(), name.size());
}

TEST(StandInPictures, StartPictureIsAJpegOfItsNamedSize)
{
    QImageReader reader(programFile(startPictureFile));
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull()) << qPrintable(reader.errorString());
    EXPECT_EQ(picture.size(), QSize(920, 690));
}

TEST(StandInPictures, EmptyPicturesArePlainWhiteBitmaps)
{
    const struct {
        std::string_view file;
        QSize size;
    } cases[] = {
        {emptySmallPictureFile, QSize(320, 250)},
        {emptyLargePictureFile, QSize(1000, 700)},
    };
    for (const auto &c : cases) {
        QFile file(programFile(c.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        const QByteArray bytes = file.readAll();
        ASSERT_GT(bytes.size(), 54) << c.file;
        EXPECT_EQ(bytes.left(2), QByteArray("BM")) << c.file;
        // The info header's compression field: 0 is an uncompressed bitmap.
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 30), 0u) << c.file;

        const QImage picture = QImage::fromData(bytes, "BMP");
        ASSERT_EQ(picture.size(), c.size) << c.file;
        bool allWhite = true;
        for (int y = 0; y < picture.height() && allWhite; ++y) {
            for (int x = 0; x < picture.width() && allWhite; ++x)
                allWhite = picture.pixel(x, y) == qRgb(255, 255, 255);
        }
        EXPECT_TRUE(allWhite) << c.file;
    }
}

TEST(StandInPictures, ImageListHoldsTwelveDistinctIconsSelectedFirst)
{
    const QList<QPixmap> list = componentImageList(QStringLiteral(QUILORA_PROGRAM_FOLDER "/"));
    ASSERT_EQ(list.size(), 12);
    std::set<QByteArray> distinct;
    for (int i = 0; i < list.size(); ++i) {
        ASSERT_FALSE(list[i].isNull()) << i;
        EXPECT_EQ(list[i].size(), QSize(24, 24)) << i;
        const QImage image = list[i].toImage().convertToFormat(QImage::Format_ARGB32);
        distinct.insert(
            QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(distinct.size(), 12u);

    // Entry t is the selected picture of type t, entry t + 6 its normal one: the selected
    // pictures have an opaque ground, the normal ones a transparent corner.
    for (int type = 0; type < 6; ++type) {
        EXPECT_EQ(qAlpha(list[type].toImage().pixel(12, 1)), 255) << type;
        EXPECT_EQ(qAlpha(list[type + 6].toImage().pixel(0, 0)), 0) << type;
    }
}

TEST(StandInPictures, MissingIconsGiveNullPictures)
{
    const QList<QPixmap> list = componentImageList(QStringLiteral("/nonexistent/"));
    ASSERT_EQ(list.size(), 12);
    for (const QPixmap &picture : list)
        EXPECT_TRUE(picture.isNull());
}

} // namespace
} // namespace quilora
