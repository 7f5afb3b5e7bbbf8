// Every window of the program opens wholly inside the screen area, near the main window, on
// a small and on a large screen.

#include "MainWindowFixture.h"

#include "mainwindow/ProgramWindows.h"
#include "messages/TVersionSprache.h"
#include "messages/dialog/TForm11.h"
#include "platform/DataFolder.h"
#include "platform/WindowPlacement.h"

#include <QApplication>

namespace quilora {
namespace {

TEST(PlacedFrame, FitsTheAreaAndStaysNearItsAnchor)
{
    const QRect area(0, 0, 1024, 738);
    const QMargins frame(4, 30, 4, 4);
    const struct {
        const char *name;
        QSize wanted;
        QSize minimum;
        QRect anchor;
        QRect placed;
    } cases[] = {
        {"centred over the anchor", {400, 300}, {}, {100, 100, 600, 400}, {196, 133, 408, 334}},
        {"centred on the area without an anchor", {400, 300}, {}, {}, {308, 202, 408, 334}},
        {"too large: shrunk to the area",
         {1080, 590 + 400},
         {},
         {550, 395, 1080, 590},
         {0, 0, 1024, 738}},
        {"anchor at the right bottom edge: moved inside",
         {500, 300},
         {},
         {900, 600, 300, 200},
         {516, 404, 508, 334}},
        {"anchor beyond the left top edge: moved inside",
         {500, 300},
         {},
         {-400, -300, 300, 200},
         {0, 0, 508, 334}},
        {"a minimum larger than the area: top left kept inside",
         {800, 600},
         {1200, 900},
         {0, 0, 1024, 738},
         {0, 0, 1208, 934}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(placedFrame(c.wanted, c.minimum, frame, c.anchor, area), c.placed) << c.name;
}

// The program's window set over a started main window, placed as the program places them.
class EveryWindow : public testing::StartedMainWindow {
protected:
    static void SetUpTestSuite()
    {
        static const bool installed = [] {
            placeEveryWindow(*qApp);
            return true;
        }();
        (void)installed;
    }
    void TearDown() override { pretendAvailableArea(std::nullopt); }

    // A window counts as inside when its frame, or the frame a desktop adds to it, is.
    static bool wholyInside(const QWidget &window, const QRect &area)
    {
        const QRect frame = window.frameGeometry() == window.geometry()
                                ? window.geometry().marginsAdded({4, 30, 4, 4})
                                : window.frameGeometry();
        return area.contains(frame);
    }
};

TEST_F(EveryWindow, OpensWhollyInsideTheAvailableAreaOfASmallAndALargeScreen)
{
    for (const QRect area : {QRect(0, 0, 1024, 738), QRect(0, 0, 1600, 970)}) {
        SCOPED_TRACE(::testing::Message() << area.width() << "x" << area.height());
        pretendAvailableArea(area);
        ProgramWindows windows(*ws, *form);
        form->show();
        EXPECT_TRUE(wholyInside(*form, area));
        TVersionSprache settings{};
        TForm11 country(settings, apppath().toStdString());
        QList<QWidget *> all = windows.inCreationOrder();
        all.append(&country);
        for (QWidget *window : all) {
            SCOPED_TRACE(window->objectName().toStdString());
            window->show();
            EXPECT_TRUE(wholyInside(*window, area))
                << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
                << window->frameGeometry().width() << "x" << window->frameGeometry().height();
            // Near the main window: their centres share the main window's frame.
            if (window->width() < form->width() && window->height() < form->height()) {
                EXPECT_TRUE(form->frameGeometry().contains(window->geometry().center()));
            }
            window->hide();
        }
        form->hide();
    }
}

// Growing asks for more than there is room for: the frame ends wholly inside the area, and a
// window asked for nothing more keeps its size.
TEST_F(EveryWindow, GrowingNeverTakesAWindowBeyondTheArea)
{
    const QRect area(0, 0, 1366, 728);
    pretendAvailableArea(area);
    const struct {
        const char *what;
        QSize before;
        QSize more;
    } cases[] = {
        {"all the width again", {1280, 600}, {1366, 100}},
        {"more height than there is", {1200, 650}, {0, 400}},
        {"nothing more", {900, 500}, {0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.show();
        window.resize(c.before);
        growInsideAvailableArea(window, c.more);
        EXPECT_TRUE(wholyInside(window, area))
            << window.frameGeometry().width() << "x" << window.frameGeometry().height();
        if (c.more.isNull()) {
            EXPECT_EQ(window.size(), c.before);
        }
    }
}

} // namespace
} // namespace quilora
