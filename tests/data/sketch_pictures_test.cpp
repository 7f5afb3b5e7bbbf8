// The construction sketches that the build draws into the program folder.
#include "SketchPictures.h"
#include "mainwindow/ZlibFiles.h"
#include "reports/SketchTable.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace quilora {
namespace {

const QString programFolder = QStringLiteral(QUILORA_PROGRAM_FOLDER "/");

// The unpacked content of a compressed sketch; empty when it is missing or damaged.
QByteArray unpacked(const std::string &file)
{
    std::ifstream in((programFolder + QString::fromStdString(file)).toStdString(),
                     std::ios::binary);
    QByteArray bytes;
    if (!in)
        return bytes;
    const ZlibStatus status = inflateStream(
        in,
        [&](std::span<const std::byte> block) {
            bytes.append(reinterpret_cast<const char *>(block.data()), qsizetype(block.size()));
            return true;
        },
        16u * 1024 * 1024);
    return status == ZlibStatus::Ok ? bytes : QByteArray();
}

// All 408 files: 6 geometries x 34 stems x 2 sizes, each a zlib stream of a Windows bitmap of
// its size.
TEST(SketchPictures, AllFourHundredEightFilesInflateToBitmapsOfTheirSize)
{
    std::set<std::string> files;
    for (const SketchRow &row : sketchTable) {
        for (int geometrie = 1; geometrie <= 6; ++geometrie) {
            for (SketchSize size : {SketchSize::Small, SketchSize::Large})
                files.insert(sketchFile(geometrie, size, row.stem));
        }
    }
    ASSERT_EQ(files.size(), 408u);
    for (const std::string &file : files) {
        SCOPED_TRACE(file);
        const QByteArray bitmap = unpacked(file);
        ASSERT_TRUE(bitmap.startsWith("BM"));
        const QImage picture = QImage::fromData(bitmap, "BMP");
        const bool small = file.find("_320x250px_") != std::string::npos;
        EXPECT_EQ(picture.size(), small ? QSize(320, 250) : QSize(1000, 700));
    }
}

// The drawing tells the arrangements apart: one more outer layer, one more inner layer or the
// carrier wall alone change the picture, and each geometry has a drawing of its own.
TEST(SketchPictures, DrawingsDifferByArrangementAndGeometry)
{
    const auto draw = [](int geometrie, SketchLayers layers) {
        return drawConstructionSketch(geometrie, layers, 1000, 700);
    };
    for (int geometrie = 1; geometrie <= 6; ++geometrie) {
        SCOPED_TRACE(geometrie);
        const QImage reference = draw(geometrie, {2, true, 3});
        EXPECT_NE(reference, draw(geometrie, {2, true, 4}));
        EXPECT_NE(reference, draw(geometrie, {1, true, 3}));
        EXPECT_NE(draw(geometrie, {0, false, 0}), draw(geometrie, {0, true, 0}));
        for (int other = geometrie + 1; other <= 6; ++other)
            EXPECT_NE(reference, draw(other, {2, true, 3})) << other;
    }
}

// The top left corner, where the program writes the legend, stays white.
TEST(SketchPictures, LegendCornerStaysFree)
{
    for (int geometrie = 1; geometrie <= 6; ++geometrie) {
        for (const SketchRow &row : {sketchTable.front(), sketchTable.back()}) {
            const QImage picture =
                drawConstructionSketch(geometrie, {row.inner, row.carrier, row.outer}, 320, 250);
            for (int y = 0; y < 50; ++y) {
                for (int x = 0; x < 125; ++x)
                    ASSERT_EQ(picture.pixel(x, y), qRgb(255, 255, 255))
                        << geometrie << " " << row.stem << " at " << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace quilora
