#include "MemoryDatabase.h"

#include "productdb/BmpField.h"
#include "productdb/ProductLists.h"

#include <QBuffer>
#include <QImage>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace quilora::productdb {
namespace {

QByteArray bitmapFile(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setPixel(0, 0, qRgb(0, 0, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

TEST(BmpField, APictureFollowsItsHeaderOf78Bytes)
{
    const QByteArray bitmap = bitmapFile(31, 17);
    struct Case {
        QByteArray field;
        bool picture;
    };
    const Case cases[] = {
        {QByteArray(), false},
        {QByteArray(78, 'h'), false},
        {QByteArray(77, 'h'), false},
        {QByteArray(78, 'h') + bitmap, true},
        {QByteArray(78, 'h') + QByteArray(500, 'x'), false}, // no bitmap behind the header
        {QByteArray(77, 'h') + bitmap, false},               // the bitmap starts one byte early
        {bitmap, false},                                     // no header at all
    };
    for (const Case &c : cases) {
        const QImage image = bmpFieldPicture(c.field);
        EXPECT_EQ(!image.isNull(), c.picture) << c.field.size();
    }
    const QImage read = bmpFieldPicture(bmpFieldOf(bitmap));
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.size(), QSize(31, 17));
    EXPECT_EQ(read.pixel(0, 0), qRgb(0, 0, 255));
}

TEST(BmpField, ThePictureIsStoredAndReadWholeWithItsHeader)
{
    testing::MemoryDatabase fixture;
    QByteArray field = bmpFieldOf(bitmapFile(8, 8));
    field[3] = 'Q'; // a header of another program's making stays as it is
    QSqlQuery insert(fixture.db());
    ASSERT_TRUE(insert.prepare("INSERT INTO WBwerte (Produkt_ID, bmp) VALUES (1, ?)"));
    insert.addBindValue(field);
    ASSERT_TRUE(insert.exec());
    const std::optional<Row> row = ProductLists(fixture.db()).valueRow(Kind::ThermalBridges, 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->bytes("bmp"), field);
    EXPECT_EQ(bmpFieldPicture(row->bytes(4)).size(), QSize(8, 8));
}

} // namespace
} // namespace quilora::productdb
