#include "FixtureDatabase.h"
#include "KillPoint.h"
#include "QtPrinters.h"
#include "UpdateFolders.h"

#include "dbupdate/DatabaseUpdate.h"
#include "platform/RecordingShell.h"
#include "platform/ScriptedDialogs.h"
#include "productdb/BackupName.h"
#include "productdb/DatabaseOpening.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

namespace quilora::dbupdate {
namespace {

const QString backupName = QStringLiteral("u.talTechnik_10.12.2025_14_30_15.mdb");

// What happens at the chosen step of the first run.
enum class Fault {
    Stop,          // the process dies there: nothing after it runs, nothing is cleaned up
    Fail,          // the file operation of the step is refused
    StopInMessage, // the step is refused, and the process dies while the first box shows
};

// Boxes of a process killed while the first of them shows.
class KilledInABox final : public Dialogs {
public:
    void showMessage(DialogKind, const QString &) override { _exit(0); }
    Answer ask(DialogKind, const QString &) override { _exit(0); }

protected:
    std::optional<QString> chooseFile(DialogKind, const FileDialogRequest &) override { _exit(0); }
};

enum class OldAt { DataFolder, CurrentFolder };

// An update that goes wrong at one step, then a second, undisturbed run of OK.
class InterruptedUpdate : public testing::UpdateFolders {
protected:
    void prepare(OldAt oldAt)
    {
        // The two databases are made once and copied for every case.
        const QString oldTemplate = templates_.filePath(QStringLiteral("old.mdb"));
        const QString newTemplate = templates_.filePath(QStringLiteral("new.mdb"));
        if (oldContents_.isEmpty()) {
            {
                testing::FixtureDatabase database(oldTemplate);
                testing::fillOldDatabase(database);
            }
            oldContents_ = testing::contentsOf(oldTemplate);
            testing::FixtureDatabase fresh(newTemplate);
            testing::fillNewDatabase(fresh);
        }
        const QString old = oldAt == OldAt::DataFolder
                                ? places_.productDatabase()
                                : current_.filePath(QStringLiteral("u.talTechnik.mdb"));
        ASSERT_TRUE(QFile::copy(oldTemplate, old));
        ASSERT_TRUE(QFile::copy(newTemplate, places_.newDatabase()));
    }

    // The first run, OK pressed, with the fault at `step`. Every step it reaches checks that
    // the data folder's product database is whole when it was there before; a run in a child
    // process tells a broken one by its exit status, as its own failures never reach the test.
    void faultyRun(SwapStep faulty, Fault fault, bool productDatabaseThere)
    {
        const bool inChild = fault != Fault::Fail;
        const auto check = [&](SwapStep step) {
            if (productDatabaseThere) {
                if (const QString broken = productDatabaseFault(); !broken.isEmpty()) {
                    if (inChild) {
                        std::fprintf(stderr, "the product database is broken at a step: %s\n",
                                     qPrintable(broken));
                        _exit(foundTheDatabaseBroken);
                    }
                    ADD_FAILURE() << "the product database is broken at a step: "
                                  << broken.toStdString();
                }
            }
            if (step != faulty)
                return true;
            if (fault == Fault::Stop)
                _exit(killedThere);
            return false;
        };
        if (fault == Fault::Fail) {
            ScriptedDialogs dialogs;
            RecordingShell shell;
            DatabaseUpdate(
                places_, dialogs, shell, [] { return backupName; }, check)
                .transferAndInstall();
            firstMessages_ = dialogs.shown().size();
            return;
        }
        ASSERT_EQ(endOfChild([&] {
                      KilledInABox killedInABox;
                      ScriptedDialogs dialogs;
                      RecordingShell shell;
                      DatabaseUpdate(
                          places_,
                          fault == Fault::StopInMessage ? static_cast<Dialogs &>(killedInABox)
                                                        : dialogs,
                          shell, [] { return backupName; }, check)
                          .transferAndInstall();
                  }),
                  killedThere)
            << "the update ended before the step";
    }

    // The first run, OK pressed, killed just before its `n`-th change to a file; false when
    // it ended before.
    bool killedAtFileChange(int n)
    {
        return endOfChild([&] {
                   testing::killAtFileChange(n);
                   ScriptedDialogs dialogs;
                   RecordingShell shell;
                   DatabaseUpdate(places_, dialogs, shell, [] {
                       return backupName;
                   }).transferAndInstall();
               }) == killedThere;
    }

    // How a first run in a child process ends: its exit status.
    static constexpr int killedThere = 0;
    static constexpr int ranToItsEnd = 1;
    static constexpr int foundTheDatabaseBroken = 2;

    // Runs `update` in a child process and gives its exit status; a child that found the
    // product database broken at a step fails the test.
    template <typename Update> static int endOfChild(Update update)
    {
        const pid_t child = fork();
        EXPECT_GE(child, 0);
        if (child == 0) {
            update();
            _exit(ranToItsEnd);
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status));
        const int end = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        EXPECT_NE(end, foundTheDatabaseBroken)
            << "the product database was broken at a step of the run in the child process";
        return end;
    }

    void secondRun()
    {
        ScriptedDialogs dialogs;
        RecordingShell shell;
        DatabaseUpdate(places_, dialogs, shell, [] {
            return QStringLiteral("u.talTechnik_2.mdb");
        }).transferAndInstall();
    }

    void productDatabaseWhole() const
    {
        const QString broken = productDatabaseFault();
        EXPECT_TRUE(broken.isEmpty()) << broken.toStdString();
    }

    // Why the data folder's product database does not open; empty when it does.
    QString productDatabaseFault() const
    {
        productdb::ProductDatabase db;
        const productdb::OpeningResult opened =
            productdb::openProductDatabase(db, places_.productDatabase());
        if (opened.ok())
            return {};
        return opened.detail.isEmpty() ? QStringLiteral("it does not open") : opened.detail;
    }

    // The user's name rows of every kind in the product database, each as "table|name".
    QStringList userRecords() const
    {
        QStringList rows;
        testing::FixtureDatabase database(places_.productDatabase());
        for (const char *table :
             {"Sprache_Produktkatalog", "Sprache_Produkt", "Sprache_Aussenklimakatalog",
              "Sprache_Aussenklima", "Sprache_Medienkatalog", "Sprache_Medien",
              "Sprache_Mantelkatalog", "Sprache_Mantel", "Sprache_WBkatalog", "Sprache_WB"}) {
            for (const QString &name :
                 database.rows(QStringLiteral("SELECT * FROM %1 WHERE Kennung > 1000").arg(table)))
                rows.append(QString::fromLatin1(table) + QLatin1Char('|') +
                            name.section(QLatin1Char('|'), 1, 1));
        }
        rows.sort();
        return rows;
    }

    // Backups in the data folder that hold the old database as it was.
    int backupsOfTheOldDatabase() const
    {
        int found = 0;
        for (const QString &name :
             QDir(data_.path()).entryList({QStringLiteral("u.talTechnik_*.mdb")}, QDir::Files)) {
            if (testing::contentsOf(data_.filePath(name)) == oldContents_)
                ++found;
        }
        return found;
    }

    // After a complete update: the product database and one backup of the old database in
    // the data folder, and nothing else in either folder.
    void onlyTheUpdateIsLeft() const
    {
        EXPECT_EQ(backupsOfTheOldDatabase(), 1);
        QStringList files = QDir(data_.path()).entryList(QDir::Files | QDir::Hidden);
        files += QDir(current_.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(files.size(), 2) << files.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(files.contains(QStringLiteral("u.talTechnik.mdb")));
    }

    // The user puts a copy of the old database in its place, a file of its own.
    void replaceOldDatabaseByACopy(const std::function<void(testing::FixtureDatabase &)> &change =
                                       [](testing::FixtureDatabase &) {})
    {
        const QString copy = data_.filePath(QStringLiteral("restored.mdb"));
        ASSERT_TRUE(QFile::copy(places_.productDatabase(), copy));
        {
            testing::FixtureDatabase restored(copy);
            change(restored);
        }
        ASSERT_EQ(std::rename(QFile::encodeName(copy).constData(),
                              QFile::encodeName(places_.productDatabase()).constData()),
                  0);
    }

    void clearFolders()
    {
        for (QTemporaryDir *dir : {&data_, &current_}) {
            for (const QString &file : QDir(dir->path()).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(dir->filePath(file));
        }
    }

    QTemporaryDir templates_;
    QStringList oldContents_;
    std::size_t firstMessages_ = 0;
};

// The user's records of the fixture, once each.
const QStringList expectedRecords = [] {
    QStringList rows{"Sprache_Aussenklima|k",
                     "Sprache_Aussenklimakatalog|Klima",
                     "Sprache_Mantel|p",
                     "Sprache_Mantelkatalog|Mantel",
                     "Sprache_Medien|m",
                     "Sprache_Medienkatalog|Medien",
                     "Sprache_Produkt|a",
                     "Sprache_Produkt|b",
                     "Sprache_Produktkatalog|Eigene",
                     "Sprache_WB|w",
                     "Sprache_WBkatalog|Bruecken"};
    rows.sort();
    return rows;
}();

struct FaultCase {
    const char *name;
    SwapStep step;
    Fault fault;
    OldAt old;
};

TEST_F(InterruptedUpdate, EveryUserRecordArrivesOnceAndTheProductDatabaseNeverGoes)
{
    const FaultCase cases[] = {
        {"stopped after the transfer's commit", SwapStep::KeepBackup, Fault::Stop,
         OldAt::DataFolder},
        {"stopped between backup and rename", SwapStep::Install, Fault::Stop, OldAt::DataFolder},
        {"backup refused", SwapStep::KeepBackup, Fault::Fail, OldAt::DataFolder},
        {"rename refused", SwapStep::Install, Fault::Fail, OldAt::DataFolder},
        {"old in the current folder, stopped after the commit", SwapStep::KeepBackup, Fault::Stop,
         OldAt::CurrentFolder},
        {"old in the current folder, stopped before the rename", SwapStep::Install, Fault::Stop,
         OldAt::CurrentFolder},
        {"old in the current folder, stopped in its move", SwapStep::RemoveOld, Fault::Stop,
         OldAt::CurrentFolder},
        {"old in the current folder, its move refused", SwapStep::RemoveOld, Fault::Fail,
         OldAt::CurrentFolder},
    };
    for (const FaultCase &c : cases) {
        SCOPED_TRACE(c.name);
        prepare(c.old);
        const bool productDatabaseThere = c.old == OldAt::DataFolder;
        faultyRun(c.step, c.fault, productDatabaseThere);
        if (productDatabaseThere)
            productDatabaseWhole();
        if (c.fault == Fault::Fail) {
            EXPECT_GE(firstMessages_, 1u) << "a refused step is reported";
        }
        secondRun();
        productDatabaseWhole();
        EXPECT_EQ(userRecords(), expectedRecords);
        EXPECT_FALSE(QFileInfo::exists(places_.newDatabase())) << "the new one is installed";
        EXPECT_EQ(backupsOfTheOldDatabase(), 1);
        clearFolders();
    }
}

// A run killed at any change it makes to a file (in its commit, which spans the new and the
// old database, too), then a whole second run: every user record arrives once, the product
// database is always there, and nothing of the first run is left: no journal, no
// super-journal, no second backup.
TEST_F(InterruptedUpdate, AKillAtAnyFileChangeLeavesNothingOnceTheNextRunHasEnded)
{
    testing::useKillableFiles();
    int killPoints = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        prepare(OldAt::DataFolder);
        if (!killedAtFileChange(n))
            break;
        ++killPoints;
        productDatabaseWhole();
        secondRun();
        productDatabaseWhole();
        EXPECT_EQ(userRecords(), expectedRecords);
        onlyTheUpdateIsLeft();
        clearFolders();
    }
    EXPECT_GT(killPoints, 10) << "the run changes files";
}

// A run killed while it says that the new database could not be renamed, or just before that
// rename, has already given the old database its backup. The next run removes that backup,
// also when the old database was replaced by a copy of it meanwhile, and keeps the one of its
// own swap.
TEST_F(InterruptedUpdate, TheBackupOfARunKilledBeforeItsSwapGoesWithTheNextRun)
{
    for (const Fault fault : {Fault::Stop, Fault::StopInMessage}) {
        for (const bool replaced : {false, true}) {
            SCOPED_TRACE(fault == Fault::Stop ? "killed before the rename"
                                              : "killed while saying the rename failed");
            SCOPED_TRACE(replaced ? "old database replaced" : "old database kept");
            prepare(OldAt::DataFolder);
            faultyRun(SwapStep::Install, fault, true);
            productDatabaseWhole();
            if (replaced)
                replaceOldDatabaseByACopy();
            secondRun();
            productDatabaseWhole();
            EXPECT_EQ(userRecords(), expectedRecords);
            onlyTheUpdateIsLeft();
            clearFolders();
        }
    }
}

// A run killed just before the rename, and another database took the old one's place (the user
// restored one with a record more): the earlier backup is then the only copy of the database the
// user worked with, and it stays beside the backup of the completed swap.
TEST_F(InterruptedUpdate, TheBackupOfARunKilledBeforeItsSwapStaysWhereAnotherDatabaseTookItsPlace)
{
    prepare(OldAt::DataFolder);
    faultyRun(SwapStep::Install, Fault::Stop, true);
    replaceOldDatabaseByACopy([](testing::FixtureDatabase &restored) {
        restored.exec(QStringLiteral("INSERT INTO Sprache_Produkt (Material, Produkt_ID,"
                                     " Sprache_ID, Kennung) VALUES ('later', 90, 1, 1001)"));
    });
    secondRun();
    productDatabaseWhole();
    EXPECT_EQ(backupsOfTheOldDatabase(), 1) << "the database before the replacement is kept";
    EXPECT_EQ(QDir(data_.path())
                  .entryList({QString::fromLatin1(productdb::backupFilePattern)}, QDir::Files)
                  .size(),
              2);
    clearFolders();
}

// After a swap that failed the user goes on working with the old database, changes it, or
// puts a copy of it in its place. The run that completes the update carries what the old
// database holds then: the records added since arrive, and the records carried by the failed
// run arrive no second time.
TEST_F(InterruptedUpdate, RecordsAddedOrRestoredAfterAFailedSwapAreCarriedOnce)
{
    const auto addTwoRecords = [](testing::FixtureDatabase &old) {
        old.exec(QStringLiteral("INSERT INTO Sprache_Produkt (Material, Produkt_ID, Sprache_ID,"
                                " Kennung) VALUES ('later', 90, 1, 1001)"));
        old.exec(QStringLiteral("INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID)"
                                " VALUES (50, 90)"));
        old.exec(QStringLiteral("INSERT INTO Sprache_Medien (Mediumname, Produkt_ID, Sprache_ID,"
                                " Infotext, Kennung) VALUES ('n', 91, 1, '', 1001)"));
        old.exec(QStringLiteral("INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID)"
                                " VALUES (52, 91)"));
    };
    const auto addNineMaterials = [](testing::FixtureDatabase &old) {
        for (int i = 1; i <= 9; ++i) {
            old.exec(QStringLiteral("INSERT INTO Sprache_Produkt (Material, Produkt_ID,"
                                    " Sprache_ID, Kennung) VALUES ('added %1', %2, 1, 1001)")
                         .arg(i)
                         .arg(200 + i));
            old.exec(QStringLiteral("INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID,"
                                    " Produkt_ID) VALUES (50, %1)")
                         .arg(200 + i));
        }
    };
    QStringList withTwo = expectedRecords;
    withTwo << QStringLiteral("Sprache_Produkt|later") << QStringLiteral("Sprache_Medien|n");
    withTwo.sort();
    QStringList withNine = expectedRecords;
    for (int i = 1; i <= 9; ++i)
        withNine << QStringLiteral("Sprache_Produkt|added %1").arg(i);
    withNine.sort();

    enum class Change { InPlace, CopyMovedOver };
    struct Case {
        const char *name;
        Change change;
        std::function<void(testing::FixtureDatabase &)> edit;
        QStringList expected;
    };
    const Case cases[] = {
        {"two records added in place", Change::InPlace, addTwoRecords, withTwo},
        {"a copy moved over it", Change::CopyMovedOver, [](testing::FixtureDatabase &) {},
         expectedRecords},
        {"a copy with nine records added moved over it", Change::CopyMovedOver, addNineMaterials,
         withNine},
    };
    for (const Case &c : cases) {
        for (const SwapStep step : {SwapStep::KeepBackup, SwapStep::Install}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(step == SwapStep::KeepBackup ? "backup refused" : "rename refused");
            prepare(OldAt::DataFolder);
            faultyRun(step, Fault::Fail, true);
            ASSERT_TRUE(QFileInfo::exists(places_.newDatabase())) << "the swap failed";
            if (c.change == Change::InPlace) {
                testing::FixtureDatabase old(places_.productDatabase());
                c.edit(old);
            } else {
                replaceOldDatabaseByACopy(c.edit);
            }
            secondRun();
            productDatabaseWhole();
            EXPECT_EQ(userRecords(), c.expected);
            EXPECT_FALSE(QFileInfo::exists(places_.newDatabase())) << "the new one is installed";
            clearFolders();
        }
    }
}

} // namespace
} // namespace quilora::dbupdate
