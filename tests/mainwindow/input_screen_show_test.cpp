// The input screen, when the start screen gives way to it, is shown once at the window's
// final size: the window grows to it before anything paints, and nothing the showing queued
// resizes the window afterwards, which would lay out and paint the whole input screen again.

#include "MainWindowFixture.h"
#include "SkippingSettings.h"

#include "messages/TVersionSprache.h"
#include "platform/DataFolder.h"
#include "platform/WindowPlacement.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QEvent>

namespace quilora {
namespace {

// Counts the resizes of one window.
class ResizeCount : public QObject {
public:
    explicit ResizeCount(QWidget &window) { window.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            ++count;
        return false;
    }
};

// Handles events until none are waiting.
void handleWaitingEvents()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (int pass = 0; pass < 100 && dispatcher->processEvents(QEventLoop::AllEvents); ++pass) {
    }
}

// A started main window on its start screen, shown on a laptop screen whose available area
// is wider than the window, so that the input screen makes it grow.
class InputScreenShow : public testing::MainWindowTest {
protected:
    void SetUp() override
    {
        QDir(apppath()).removeRecursively();
        ASSERT_TRUE(testing::writeSettingsSkippingCountryDialog());
        VersionSprache = {};
        form->showCountryDialog = [](TForm11 &) { FAIL() << "the country dialog was shown"; };
        form->Button7Click();
        pretendAvailableArea(QRect(0, 0, 1366, 728));
        form->resize(800, 560);
        form->show();
        handleWaitingEvents();
    }
    void TearDown() override { pretendAvailableArea(std::nullopt); }
};

TEST_F(InputScreenShow, TheWindowGrowsBeforeItPaintsAndOnlyThen)
{
    const QSize onStartScreen = form->size();
    ResizeCount resizes(*form);
    form->Button5Click();
    const QSize shown = form->size();
    EXPECT_GT(shown.width(), onStartScreen.width()) << "grown when the input screen shows";
    EXPECT_EQ(resizes.count, 1);
    handleWaitingEvents();
    EXPECT_EQ(form->size(), shown) << "grown again after the showing";
    EXPECT_EQ(resizes.count, 1);
}

} // namespace
} // namespace quilora
