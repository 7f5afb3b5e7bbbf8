#include "platform/LazyIcon.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quilora {
namespace {

QIcon twoColouredIcon()
{
    QPixmap normal(16, 16);
    normal.fill(Qt::red);
    QPixmap selected(16, 16);
    selected.fill(Qt::blue);
    QIcon icon(normal);
    icon.addPixmap(selected, QIcon::Selected);
    return icon;
}

// The pictures are read once, when the icon is first drawn; a control that merely holds the
// icon reads nothing, and every copy draws what the icon made at once draws, mode by mode.
TEST(LazyIcon, IsMadeOnceWhenFirstDrawnAndDrawsAsTheIconItStandsFor)
{
    int made = 0;
    const QIcon lazy = lazyIcon([&made] {
        ++made;
        return twoColouredIcon();
    });
    QToolButton button;
    button.setIcon(lazy);
    button.setIconSize(QSize(16, 16));
    EXPECT_EQ(made, 0);

    const QIcon copy = button.icon();
    const QIcon direct = twoColouredIcon();
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Selected})
        EXPECT_EQ(copy.pixmap(16, mode).toImage(), direct.pixmap(16, mode).toImage()) << mode;
    QImage painted(16, 16, QImage::Format_ARGB32);
    QPainter painter(&painted);
    lazy.paint(&painter, QRect(0, 0, 16, 16));
    painter.end();
    EXPECT_EQ(painted.pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(made, 1);
}

// An icon whose pictures are missing stays a null icon, as one made at once would.
TEST(LazyIcon, AMissingPictureIsANullIcon)
{
    EXPECT_TRUE(
        lazyIcon([] { return QIcon(QPixmap(QStringLiteral("/nonexistent/icon.png"))); }).isNull());
    EXPECT_FALSE(standardIconWhenShown(QStyle::SP_TrashIcon).isNull());
}

} // namespace
} // namespace quilora
