// Closing the main window ends the program without first doing the work the hidden windows
// still have queued: polishing widgets that will never be shown again only delays the end.

#include "MainWindowFixture.h"
#include "SkippingSettings.h"

#include "mainwindow/ProgramWindows.h"
#include "messages/TVersionSprache.h"
#include "platform/DataFolder.h"

#include <QDir>

namespace quilora {
namespace {

// The controls of the hidden windows that are not polished yet; Qt's own parts of scroll
// areas ("qt_scrollarea_viewport" and the like) are polished as their areas lay them out.
int unpolishedWidgets(const ProgramWindows &windows)
{
    int unpolished = 0;
    for (const QWidget *window : windows.inCreationOrder()) {
        for (const QWidget *widget : window->findChildren<QWidget *>()) {
            if (!widget->objectName().startsWith(QLatin1String("qt_")))
                unpolished += widget->testAttribute(Qt::WA_WState_Polished) ? 0 : 1;
        }
    }
    return unpolished;
}

class ClosingTheProgram : public testing::MainWindowTest {};

TEST_F(ClosingTheProgram, ClosingTheMainWindowLeavesTheHiddenWindowsUnpolished)
{
    QDir(apppath()).removeRecursively();
    ASSERT_TRUE(testing::writeSettingsSkippingCountryDialog());
    VersionSprache = {};
    form->Button7Click();
    form->show();
    // The close comes before the polish the new windows queue, as when the user closes the
    // main window right after the start.
    QMetaObject::invokeMethod(form.get(), &QWidget::close, Qt::QueuedConnection);
    const ProgramWindows windows(*ws, *form);
    const int unpolished = unpolishedWidgets(windows);
    ASSERT_GT(unpolished, 100);
    EXPECT_TRUE(testing::loopEndedByProgram());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(unpolishedWidgets(windows), unpolished);
}

} // namespace
} // namespace quilora
