// Every window of the program opens wholly inside the screen area, near the main window, on
// a small and on a large screen.

#include "MainWindowFixture.h"

#include "mainwindow/ProgramWindows.h"
#include "messages/TVersionSprache.h"
#include "messages/dialog/TForm11.h"
#include "platform/DataFolder.h"
#include "platform/FrameReports.h"
#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QMenuBar>

#include <map>
#include <optional>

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

// A window manager that reports a window's frame when the test says so, as a real one does
// in its own time, and that may first report an odd frame.
class StandInWindowManager final : public FrameReports {
public:
    StandInWindowManager() { replaceFrameReports(this); }
    ~StandInWindowManager() override { replaceFrameReports(nullptr); }
    StandInWindowManager(const StandInWindowManager &) = delete;
    StandInWindowManager &operator=(const StandInWindowManager &) = delete;

    std::optional<QMargins> frameOf(const QWidget &window) const override
    {
        const auto reported = frames.find(&window);
        if (reported == frames.end())
            return std::nullopt;
        return reported->second;
    }

    // The frame `window` has from now on, as the window manager reports it.
    void report(QWidget &window, QMargins frame)
    {
        frames[&window] = frame;
        frameReported(window);
    }

    std::map<const QWidget *, QMargins> frames;
};

// Lets the window system and the queued calls of the window act.
void settle()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The frame a window has on the screen with the frame the window manager gives it.
QRect framed(const QWidget &window, QMargins frame)
{
    return window.geometry().marginsAdded(frame);
}

QString shown(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The frame an openbox theme gives the windows on a laptop, and readings of it that a window
// manager still at work on a window has been seen to give.
const QMargins realFrame(1, 45, 1, 6);
const QMargins decorationBelow(0, 0, 0, 51);
const QMargins oldFrameAroundNewClient(0, 45, -1277, 6);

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

// Growing asks for more than there is room for, while the window manager reports the
// window's frame as it has been seen to report it: rightly, not yet, with the whole decoration
// below the window, or with the old frame around the new client (a negative side). The
// window never grows wider than the area, and once the real frame is reported the frame lies
// wholly inside the area; a window asked for nothing more keeps its size.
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
    const struct {
        const char *what;
        std::optional<QMargins> frame;
    } readings[] = {
        {"the real frame", realFrame},
        {"no frame yet", std::nullopt},
        {"the decoration below the window", decorationBelow},
        {"the old frame around the new client", oldFrameAroundNewClient},
    };
    for (const auto &reading : readings) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(reading.what);
            StandInWindowManager windowManager;
            QWidget window;
            window.resize(c.before);
            window.show();
            windowManager.report(window, realFrame);
            settle();
            window.resize(c.before);
            settle();
            if (reading.frame)
                windowManager.frames[&window] = *reading.frame;
            else
                windowManager.frames.erase(&window);
            growInsideAvailableArea(window, c.more);
            EXPECT_LE(window.width(), area.width());
            windowManager.report(window, realFrame);
            settle();
            EXPECT_TRUE(area.contains(framed(window, realFrame)))
                << shown(framed(window, realFrame)).toStdString();
            if (c.more.isNull()) {
                EXPECT_EQ(window.size(), c.before);
            }
        }
    }
}

// However late, or at first how oddly, the window manager reports the frame of a window
// larger than the screen, the window ends wholly inside the area, title bar included, and
// takes all the height there is.
TEST_F(EveryWindow, AWindowEndsWhollyInsideHoweverLateOrOddItsFrameIsFirstReported)
{
    const QRect area(0, 0, 1366, 728);
    pretendAvailableArea(area);
    const struct {
        const char *what;
        std::optional<QMargins> atShow;
    } cases[] = {
        {"reported before the show", realFrame},
        {"reported only after the show", std::nullopt},
        {"first with the whole decoration below the window", decorationBelow},
        {"first with the old frame around the new client", oldFrameAroundNewClient},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        StandInWindowManager windowManager;
        QWidget window;
        // The main window's size where a language's captions make it wider.
        window.resize(1291, 729);
        if (c.atShow)
            windowManager.frames[&window] = *c.atShow;
        window.show();
        settle();
        windowManager.report(window, realFrame);
        settle();
        const QRect frame = framed(window, realFrame);
        EXPECT_TRUE(area.contains(frame)) << shown(frame).toStdString();
        EXPECT_EQ(frame.height(), area.height()) << shown(frame).toStdString();
    }
}

// A window whose layout makes it larger while it is shown, as the database window does when
// its selection controls appear, is kept inside the area.
TEST_F(EveryWindow, AShownWindowThatGrowsIsKeptInside)
{
    const QRect area(0, 0, 1366, 728);
    pretendAvailableArea(area);
    StandInWindowManager windowManager;
    QWidget window;
    window.resize(1027, 600);
    window.show();
    windowManager.report(window, realFrame);
    settle();
    window.setMinimumHeight(650);
    window.resize(1027, 716);
    settle();
    const QRect frame = framed(window, realFrame);
    EXPECT_TRUE(area.contains(frame)) << shown(frame).toStdString();
}

// The user makes the main window as small as its minimum: the input screen then scrolls, and
// the window does not grow back by itself.
TEST_F(EveryWindow, TheMainWindowCanBeMadeAsSmallAsItsMinimum)
{
    pretendAvailableArea(QRect(0, 0, 1366, 728));
    StandInWindowManager windowManager;
    form->show();
    windowManager.report(*form, realFrame);
    settle();
    const QSize minimum = form->minimumSize();
    for (const QSize asked : {QSize(400, 300), minimum}) {
        SCOPED_TRACE(::testing::Message() << asked.width() << "x" << asked.height());
        form->resize(asked);
        settle();
        EXPECT_EQ(form->size(), asked);
    }
    form->hide();
}

// On a large screen the main window opens with its designed client of 1260 x 696 below the
// menu bar, wider where a language's captions need it, and wholly inside the area.
TEST_F(EveryWindow, OnALargeScreenTheMainWindowKeepsItsDesignedSize)
{
    const QRect area(0, 0, 1920, 1040);
    pretendAvailableArea(area);
    StandInWindowManager windowManager;
    form->show();
    windowManager.report(*form, realFrame);
    settle();
    EXPECT_GE(form->width(), 1260);
    EXPECT_GE(form->height() - form->menuBar()->height(), 696);
    EXPECT_TRUE(area.contains(framed(*form, realFrame)))
        << shown(framed(*form, realFrame)).toStdString();
    form->hide();
}

} // namespace
} // namespace quilora
