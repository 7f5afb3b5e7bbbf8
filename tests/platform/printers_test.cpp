#include "platform/ImagePrinters.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace quilora {
namespace {

// A landscape picture, left half red and right half blue.
QImage halves()
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QPainter painter(&picture);
    painter.fillRect(100, 0, 100, 100, Qt::blue);
    return picture;
}

// The picture covers the whole page from its corner, stretched without keeping its aspect
// ratio: no white margin anywhere, and the halves split the page at its middle.
TEST(Printers, PagePictureIsStretchedOverTheWholePage)
{
    ImagePrinters printer(QSize(300, 420));
    ASSERT_TRUE(printer.printPage(halves()));
    ASSERT_EQ(printer.pages().size(), 1u);
    const QImage &page = printer.pages()[0];
    const struct {
        int x, y;
        QColor color;
    } probes[] = {{0, 0, Qt::red},      {0, 419, Qt::red},  {145, 210, Qt::red},
                  {155, 210, Qt::blue}, {299, 0, Qt::blue}, {299, 419, Qt::blue}};
    for (const auto &probe : probes)
        EXPECT_EQ(page.pixelColor(probe.x, probe.y), probe.color) << probe.x << "," << probe.y;
}

TEST(Printers, DialogsAnswerAsQueuedAndAnUnqueuedOneIsCancelled)
{
    ImagePrinters printer;
    printer.queueSetUp(true);
    printer.queuePrint(false);
    EXPECT_TRUE(printer.setUpPrinter());
    EXPECT_FALSE(printer.confirmPrint());
    EXPECT_FALSE(printer.confirmPrint());
    EXPECT_EQ(printer.setUpDialogs(), 1);
    EXPECT_EQ(printer.printDialogs(), 2);
    EXPECT_EQ(printer.unanswered(), 1);
}

TEST(Printers, ReplacementIsInUseForItsScopeOnly)
{
    ImagePrinters printer;
    Printers *before = &printers();
    {
        ScopedPrinters installed(printer);
        EXPECT_EQ(&printers(), &printer);
    }
    EXPECT_EQ(&printers(), before);
}

} // namespace
} // namespace quilora
