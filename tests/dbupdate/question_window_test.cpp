/*
 * Drives the question window with clicks, key events and a close, first with actions that only
 * count and then wired to a real DatabaseUpdate on fixture files. The result of an action decides
 * what the window does next: true hides it, false leaves it open with the waiting label showing.
 * The tests read the counters, the visibility of the widgets and the files on disk right after
 * each event, without running an event loop.
 */
#include "FixtureDatabase.h"

#include "dbupdate/DatabaseUpdate.h"
#include "dbupdate/TForm1.h"
#include "platform/RecordingShell.h"
#include "platform/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quilora::dbupdate {
namespace {

// The window with actions that only count; `answer` says whether the program ends.
struct CountingWindow {
    // Both lambdas capture this and count into the members below, so the object has to stay where
    // it was built for as long as the window can call them.
    explicit CountingWindow(bool answer = true)
        : window(
              [this, answer] {
                  ++ok;
                  return answer;
              },
              [this, answer] {
                  ++no;
                  return answer;
              })
    {
        window.show();
    }
    void key(int key)
    {
        // sendEvent delivers before it returns and does not take ownership, so the event may live
        // on the stack and the counters are up to date on return.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&window, &press);
    }
    int ok = 0;
    int no = 0;
    // Declared after the counters, so they are initialised before the window exists and outlive it
    // on destruction.
    TForm1 window;
};

TEST(QuestionWindow, ShowsTheQuestionWithItsButtons)
{
    CountingWindow form;
    EXPECT_EQ(form.window.windowTitle(), QStringLiteral("Datenbankimport"));
    EXPECT_EQ(
        form.window.Label1->text(),
        QStringLiteral("Sollen Ihre eigenen Daten in die neue Datenbank übertragen werden ?"));
    EXPECT_EQ(form.window.BitBtn1->text(), QStringLiteral("OK"));
    EXPECT_EQ(form.window.BitBtn2->text(), QStringLiteral("&Nein"));
    EXPECT_EQ(form.window.Label2->text(), QStringLiteral("Bitte warten..."));
    // The window itself is already shown here, so a false result means the label is hidden on its
    // own account.
    EXPECT_FALSE(form.window.Label2->isVisible());
    EXPECT_TRUE(form.window.BitBtn1->isDefault());
}

TEST(QuestionWindow, EnterPressesOkAndEscapePressesNo)
{
    CountingWindow enter;
    enter.key(Qt::Key_Return);
    EXPECT_EQ(enter.ok, 1);
    EXPECT_EQ(enter.no, 0);
    EXPECT_FALSE(enter.window.isVisible());

    CountingWindow escape;
    escape.key(Qt::Key_Escape);
    EXPECT_EQ(escape.ok, 0);
    EXPECT_EQ(escape.no, 1);
    EXPECT_FALSE(escape.window.isVisible());
}

TEST(QuestionWindow, StaysOpenWithPleaseWaitWhenOkCannotFinish)
{
    CountingWindow form(false);
    form.window.BitBtn1->click();
    EXPECT_EQ(form.ok, 1);
    EXPECT_TRUE(form.window.isVisible());
    EXPECT_TRUE(form.window.Label2->isVisible());
    // click() does nothing on a disabled button, so a count of 2 shows that OK stays usable after
    // an attempt that returned false.
    form.window.BitBtn1->click();
    EXPECT_EQ(form.ok, 2);
}

TEST(QuestionWindow, ClosingItTransfersMovesAndStartsNothing)
{
    QTemporaryDir data, current;
    UpdatePlaces places{data.path(), current.path(), QApplication::applicationFilePath()};
    {
        // The inner scope ends both fixtures before the files are read for the comparison and
        // handed to the update.
        testing::FixtureDatabase old(places.productDatabase());
        testing::fillOldDatabase(old);
        testing::FixtureDatabase fresh(places.newDatabase());
        testing::fillNewDatabase(fresh);
    }
    const QStringList oldContents = testing::contentsOf(places.productDatabase());
    const QStringList newContents = testing::contentsOf(places.newDatabase());
    ScriptedDialogs dialogs;
    RecordingShell shell;
    DatabaseUpdate update(places, dialogs, shell);
    TForm1 window([&] { return update.transferAndInstall(); },
                  [&] { return update.installOnly(); });
    window.show();
    // Closing must run neither action. Either one would leave a trace in the files, the shell
    // calls or the dialogs checked below.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(
        QDir(data.path()).entryList(QDir::Files, QDir::Name),
        (QStringList{QStringLiteral("u.talTechnik.mdb"), QStringLiteral("u.talTechniknew.mdb")}));
    EXPECT_EQ(testing::contentsOf(places.productDatabase()), oldContents);
    EXPECT_EQ(testing::contentsOf(places.newDatabase()), newContents);
    EXPECT_TRUE(shell.calls().empty());
    EXPECT_TRUE(dialogs.shown().empty());
}

} // namespace
} // namespace quilora::dbupdate
