#include "ThermalBridgePictures.h"
#include "productdb/BmpField.h"

#include <gtest/gtest.h>

#include <set>

namespace quilora {
namespace {

const QStringList names = {"support_ring", "support_ring_break", "z_spacer", "weld_pin",
                           "flange",       "flange_cover",       "valve",    "pipe_support",
                           "pipe_hanger"};

TEST(ThermalBridgePictures, EveryDrawingIsItsOwnAndNotBlank)
{
    std::set<QByteArray> seen;
    for (const QString &name : names) {
        const QImage picture = drawThermalBridgePicture(name);
        ASSERT_FALSE(picture.isNull()) << qPrintable(name);
        EXPECT_EQ(picture.size(), QSize(thermalBridgePictureWidth, thermalBridgePictureHeight));
        QImage blank(picture.size(), picture.format());
        blank.fill(Qt::white);
        EXPECT_NE(picture, blank) << qPrintable(name);
        const QByteArray pixels(reinterpret_cast<const char *>(picture.constBits()),
                                picture.sizeInBytes());
        EXPECT_TRUE(seen.insert(pixels).second) << qPrintable(name) << " repeats a drawing";
    }
    EXPECT_TRUE(drawThermalBridgePicture(QStringLiteral("bridge")).isNull());
}

TEST(ThermalBridgePictures, StoredFormIsTheHeaderThenTheBitmapFile)
{
    const QImage picture = drawThermalBridgePicture(QStringLiteral("valve"));
    const QByteArray stored = storedPicture(picture);
    ASSERT_GT(stored.size(), productdb::bmpHeaderSize);
    EXPECT_EQ(stored.left(productdb::bmpHeaderSize), QByteArray(productdb::bmpHeaderSize, '\0'));
    EXPECT_TRUE(stored.mid(productdb::bmpHeaderSize).startsWith("BM"));
    EXPECT_EQ(productdb::bmpFieldPicture(stored).convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_TRUE(storedPicture(QImage()).isEmpty());
}

} // namespace
} // namespace quilora
