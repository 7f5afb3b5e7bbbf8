// Texts written on the sketch: each clears its place, and no place wipes out another text.

#include "reports/TextPicture.h"

#include "PictureInk.h"

#include <QFontMetrics>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace quilora {
namespace {

using testing::inkAt;

// The title of the result picture and the header line below it: the header's place, which
// starts just under the title's baseline, leaves the tail of the title's Q written.
TEST(TextPicture, ALinesPlaceDoesNotWipeOutTheDescendersOfTheTitleAboveIt)
{
    QPixmap sketch(400, 120);
    sketch.fill(Qt::gray);
    const QFont titleFont = resultFont(24, true);
    const QFont headerFont = resultFont(12, true);
    const QFontMetrics title(titleFont);
    const PictureText titleText{QStringLiteral("Qggyy"), QPoint(10, 5), titleFont, Qt::black};
    const int headerY = 5 + title.ascent() + 1;
    const PictureText header{QString(60, QLatin1Char(' ')), QPoint(0, headerY), headerFont,
                             Qt::black};

    const QImage alone = drawTexts(sketch, {titleText}).toImage();
    const QImage both = drawTexts(sketch, {titleText, header}).toImage();
    // The descenders below the baseline, inside the header's place.
    const QRect descenders(10, headerY, title.horizontalAdvance(titleText.text),
                           title.descent() - 1);
    const int written = inkAt(alone, descenders);
    ASSERT_GT(written, 0) << "the title's font has no descenders";
    EXPECT_EQ(inkAt(both, descenders), written);
    // The header's place is cleared of the sketch where no text stands.
    EXPECT_EQ(both.pixelColor(0, headerY + 1), QColor(Qt::white));
}

} // namespace
} // namespace quilora
