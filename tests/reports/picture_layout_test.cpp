// Texts laid out on a picture: those that fit are drawn as written; a longer one wraps, the
// texts below it make way, and the picture grows when its texts need the room.

#include "reports/PictureLayout.h"

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

namespace quilora {
namespace {

const QFont normal = resultFont(8, false);

PictureText at(const QString &text, int x, int y)
{
    return {text, QPoint(x, y), normal, Qt::black};
}

QPixmap greyPicture(int width, int height)
{
    QPixmap picture(width, height);
    picture.fill(Qt::gray);
    return picture;
}

TEST(PictureLayout, TextsThatFitAreDrawnExactlyAsWritten)
{
    const QPixmap sketch = greyPicture(1000, 700);
    const QList<PictureText> texts = {
        {QStringLiteral("Quilora Ergebnisse"), QPoint(200, 20), resultFont(24, true), Qt::black},
        at(QStringLiteral("Umgebungstemperatur: 20,0 °C"), 5, 50),
        at(QStringLiteral("Wärmestromdichte inkl. Wärmebrücken: 22,72 W/m"), 650, 50),
        at(QStringLiteral("1) Mineralwolle: 50,00 mm"), 650, 175)};
    EXPECT_EQ(layOutTexts(sketch.size(), texts).texts, texts);
    EXPECT_EQ(drawWholeTexts(sketch, texts).toImage(), drawTexts(sketch, texts).toImage());
}

TEST(PictureLayout, ALongTextWrapsAndTheTextsBelowMakeWayDownToAGrownPicture)
{
    // A product name without a blank in it, longer than the room of its column, above the
    // last line of a small picture.
    const QString name = QStringLiteral("1) ") + QString(70, QLatin1Char('x')) + ": 100,00 mm";
    const QList<PictureText> texts = {at(name, 5, 215), at(QStringLiteral("next: 1,00 W"), 5, 230)};
    const PictureLayout layout = layOutTexts(QSize(320, 250), texts);

    const QStringList rows = layout.texts[0].text.split(u'\n');
    ASSERT_GE(rows.size(), 2);
    const QFontMetrics metrics(normal);
    for (const QString &row : rows)
        EXPECT_LE(5 + metrics.horizontalAdvance(row), 320 - pictureMargin) << row.toStdString();
    EXPECT_EQ(rows.join(QString()).remove(u' '), name.simplified().remove(u' '));
    EXPECT_TRUE(rows.back().endsWith(QStringLiteral("100,00 mm")));

    const int belowFirst = 215 + metrics.size(0, layout.texts[0].text).height() + pushedGap;
    EXPECT_EQ(layout.texts[1].position, QPoint(5, belowFirst));
    const int nextHeight = metrics.size(0, texts[1].text).height();
    EXPECT_EQ(layout.size, QSize(320, belowFirst + nextHeight + pictureMargin));
    const QPixmap drawn = drawWholeTexts(greyPicture(320, 250), texts);
    EXPECT_EQ(drawn.size(), layout.size);
    // The room the picture grew by is white, not left undefined.
    EXPECT_EQ(drawn.toImage().pixelColor(319, layout.size.height() - 1), QColor(Qt::white));
}

} // namespace
} // namespace quilora
