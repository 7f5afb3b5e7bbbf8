// Texts written on the sketch: each clears its place, and no place wipes out another text.
// The program folder's pictures, read ahead or when first used.

#include "reports/TextPicture.h"

#include "PictureInk.h"
#include "ThreadlessChild.h"

#include "platform/ProgramFolder.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quilora {
namespace {

using testing::inkAt;
using testing::statusOfThreadlessChild;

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

// A program folder of its own for the test, which the folder's pictures are read from.
class ProgramPictures : public ::testing::Test {
protected:
    ProgramPictures() { overrideApplicationfolder(folder.path() + QLatin1Char('/')); }
    ~ProgramPictures() override { overrideApplicationfolder(QString()); }

    // A picture of one colour written as `name` into the program folder.
    QImage writePicture(const QString &name, QColor colour) const
    {
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(colour);
        EXPECT_TRUE(picture.save(folder.filePath(name), "BMP"));
        return picture;
    }

    QTemporaryDir folder;
};

// Read ahead or at first use, a picture is the file's, and texts drawn on one use of it do not
// reach the next.
TEST_F(ProgramPictures, EachUseIsTheFilesPictureWhateverAnEarlierUseHadDrawnOnIt)
{
    const QImage ahead = writePicture(QStringLiteral("ahead.bmp"), Qt::blue);
    const QImage late = writePicture(QStringLiteral("late.bmp"), Qt::green);
    readProgramPicturesAhead({"ahead.bmp"});
    for (const auto &[file, expected] : {std::pair{"ahead.bmp", ahead}, {"late.bmp", late}}) {
        SCOPED_TRACE(file);
        const QPixmap first = programPicture(file, 5, 5);
        EXPECT_EQ(first.toImage(), expected);
        const QPixmap written = drawTexts(
            first, {{QStringLiteral("XXXX"), QPoint(0, 0), resultFont(12, true), Qt::black}});
        ASSERT_NE(written.toImage(), expected);
        EXPECT_EQ(first.toImage(), expected);
        EXPECT_EQ(programPicture(file, 5, 5).toImage(), expected);
    }
}

// A missing picture is white in the size asked for, and is looked for again at the next use.
TEST_F(ProgramPictures, AMissingPictureIsWhiteUntilItsFileIsThere)
{
    readProgramPicturesAhead({"missing.bmp"});
    const QImage white = programPicture("missing.bmp", 7, 4).toImage();
    EXPECT_EQ(white.size(), QSize(7, 4));
    EXPECT_EQ(white.pixelColor(3, 2), QColor(Qt::white));
    const QImage red = writePicture(QStringLiteral("missing.bmp"), Qt::red);
    EXPECT_EQ(programPicture("missing.bmp", 7, 4).toImage(), red);
}

// Where no thread can be had, a picture read ahead is read at its first use.
TEST_F(ProgramPictures, APictureReadAheadWithoutAThreadIsReadAtItsFirstUse)
{
    const QImage ahead = writePicture(QStringLiteral("ahead.bmp"), Qt::blue);
    // The child may run as another user.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner | QFile::ReadOther |
                                                         QFile::ExeOther));
    const int status = statusOfThreadlessChild([&] {
        readProgramPicturesAhead({"ahead.bmp"});
        return programPicture("ahead.bmp", 5, 5).toImage() == ahead ? 0 : 1;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "threads not refused: " << testing::threadsNotRefused;
}

} // namespace
} // namespace quilora
