#include "FixtureDatabase.h"
#include "UpdateFolders.h"

#include "dbupdate/DatabaseUpdate.h"
#include "platform/RecordingShell.h"
#include "platform/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace quilora::dbupdate {
namespace {

// An old database of the user's records and a new database waiting to be installed.
class UpdateRunsAlone : public testing::UpdateFolders {
protected:
    void SetUp() override
    {
        testing::UpdateFolders::SetUp();
        {
            testing::FixtureDatabase old(places_.productDatabase());
            testing::fillOldDatabase(old);
        }
        testing::FixtureDatabase fresh(places_.newDatabase());
        testing::fillNewDatabase(fresh);
    }

    QStringList dataFiles() const
    {
        return QDir(data_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

// A double click starts two update programs at once: the second says that an update runs and
// changes nothing, the first then finishes as if alone.
TEST_F(UpdateRunsAlone, ASecondUpdateProgramLeavesTheUpdateToTheFirst)
{
    ScriptedDialogs firstDialogs, secondDialogs;
    RecordingShell firstShell, secondShell;
    DatabaseUpdate first(places_, firstDialogs, firstShell);
    DatabaseUpdate second(places_, secondDialogs, secondShell);
    EXPECT_TRUE(first.alone());
    EXPECT_FALSE(second.alone());

    const QStringList before = dataFiles();
    const QStringList newContents = testing::contentsOf(places_.newDatabase());
    EXPECT_TRUE(second.transferAndInstall()) << "the second program ends";
    EXPECT_TRUE(second.installOnly());
    EXPECT_EQ(dataFiles(), before);
    EXPECT_EQ(testing::contentsOf(places_.newDatabase()), newContents);
    ASSERT_EQ(secondDialogs.shown().size(), 2u);
    EXPECT_TRUE(secondDialogs.shown()[0].text.contains(QStringLiteral("anderen Update-Programm")))
        << secondDialogs.shown()[0].text.toStdString();
    EXPECT_TRUE(secondShell.calls().empty()) << "the first one starts the main program";

    EXPECT_TRUE(first.transferAndInstall());
    EXPECT_TRUE(firstDialogs.shown().empty());
    EXPECT_FALSE(QFileInfo::exists(places_.newDatabase())) << "the new database is installed";
    EXPECT_EQ(firstShell.calls().size(), 1u);
}

// Once the first program has ended, the next one runs.
TEST_F(UpdateRunsAlone, TheNextProgramRunsOnceTheFirstHasEnded)
{
    ScriptedDialogs dialogs;
    RecordingShell shell;
    {
        DatabaseUpdate first(places_, dialogs, shell);
    }
    DatabaseUpdate next(places_, dialogs, shell);
    EXPECT_TRUE(next.alone());
}

// A run stopped in the commit that spans the new and the old database can leave the
// super-journal behind after its child journals are gone. The next run removes it; one
// whose child journal still waits to be rolled back stays for SQLite.
TEST_F(UpdateRunsAlone, ASuperJournalAnEarlierRunLeftIsRemovedOnlyWhenNoChildNeedsIt)
{
    const auto superJournal = [&](const char *name, const QStringList &children) {
        QFile file(data_.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QString &child : children)
            file.write(QFile::encodeName(child) + '\0');
        return file.fileName();
    };
    const QString stale =
        superJournal("u.talTechniknew.mdb-mj1A2B3C4D5",
                     {places_.newDatabase() + "-journal", places_.productDatabase() + "-journal"});
    const QString empty = superJournal("u.talTechniknew.mdb-mj00000ABCD", {});
    // A child journal of another database that still lies there.
    const QString child = data_.filePath(QStringLiteral("elsewhere.db-journal"));
    QFile(child).open(QIODevice::WriteOnly);
    const QString needed = superJournal("u.talTechniknew.mdb-mjFFFF0000A", {child});

    ScriptedDialogs dialogs;
    RecordingShell shell;
    DatabaseUpdate(places_, dialogs, shell).transferAndInstall();
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_FALSE(QFileInfo::exists(empty));
    EXPECT_TRUE(QFileInfo::exists(needed));
    EXPECT_FALSE(QFileInfo::exists(places_.newDatabase())) << "the update went on";
}

} // namespace
} // namespace quilora::dbupdate
