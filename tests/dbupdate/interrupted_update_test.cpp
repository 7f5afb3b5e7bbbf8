#include "FixtureDatabase.h"
#include "UpdateFolders.h"

#include "dbupdate/DatabaseUpdate.h"
#include "platform/RecordingShell.h"
#include "platform/ScriptedDialogs.h"
#include "productdb/DatabaseOpening.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace quilora::dbupdate {
namespace {

const QString backupName = QStringLiteral("u.talTechnik_10.12.2025_14_30_15.mdb");

// What happens at the chosen step of the first run.
enum class Fault {
    Stop, // the process dies there: nothing after it runs, nothing is cleaned up
    Fail, // the file operation of the step is refused
};

enum class OldAt { DataFolder, CurrentFolder };

// An update that goes wrong at one step, then a second, undisturbed run of OK.
class InterruptedUpdate : public testing::UpdateFolders {
protected:
    void prepare(OldAt oldAt)
    {
        const QString old = oldAt == OldAt::DataFolder
                                ? places_.productDatabase()
                                : current_.filePath(QStringLiteral("u.talTechnik.mdb"));
        {
            testing::FixtureDatabase database(old);
            testing::fillOldDatabase(database);
        }
        oldContents_ = testing::contentsOf(old);
        testing::FixtureDatabase fresh(places_.newDatabase());
        testing::fillNewDatabase(fresh);
    }

    // The first run, OK pressed, with the fault at `step`. Every step it reaches checks that
    // the data folder's product database is whole when it was there before.
    void faultyRun(SwapStep faulty, Fault fault, bool productDatabaseThere)
    {
        const auto check = [&](SwapStep step) {
            if (productDatabaseThere)
                productDatabaseWhole();
            if (step != faulty)
                return true;
            if (fault == Fault::Stop)
                _exit(0);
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
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ScriptedDialogs dialogs;
            RecordingShell shell;
            DatabaseUpdate(
                places_, dialogs, shell, [] { return backupName; }, check)
                .transferAndInstall();
            _exit(1); // the step was never reached
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the update ended before the step";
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
        productdb::ProductDatabase db;
        const productdb::OpeningResult opened =
            productdb::openProductDatabase(db, places_.productDatabase());
        ASSERT_TRUE(opened.ok()) << opened.detail.toStdString();
    }

    // The user's name rows of every kind in the product database, each as "table|name".
    QStringList userRecords() const
    {
        QStringList rows;
        for (const char *table :
             {"Sprache_Produktkatalog", "Sprache_Produkt", "Sprache_Aussenklimakatalog",
              "Sprache_Aussenklima", "Sprache_Medienkatalog", "Sprache_Medien",
              "Sprache_Mantelkatalog", "Sprache_Mantel", "Sprache_WBkatalog", "Sprache_WB"}) {
            for (const QString &name : testing::rowsOf(
                     places_.productDatabase(),
                     QStringLiteral("SELECT * FROM %1 WHERE Kennung > 1000").arg(table)))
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
        for (QTemporaryDir *dir : {&data_, &current_}) {
            for (const QString &file : QDir(dir->path()).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(dir->filePath(file));
        }
    }
}

// After a swap that failed the user goes on working with the old database. The run that
// completes the update carries what the old database holds then: the records added since
// arrive, and the records carried by the failed run arrive no second time.
TEST_F(InterruptedUpdate, RecordsAddedAfterAFailedSwapAreCarriedOnce)
{
    for (const SwapStep step : {SwapStep::KeepBackup, SwapStep::Install}) {
        SCOPED_TRACE(step == SwapStep::KeepBackup ? "backup refused" : "rename refused");
        prepare(OldAt::DataFolder);
        faultyRun(step, Fault::Fail, true);
        ASSERT_TRUE(QFileInfo::exists(places_.newDatabase())) << "the swap failed";
        {
            testing::FixtureDatabase old(places_.productDatabase());
            old.exec(QStringLiteral("INSERT INTO Sprache_Produkt (Material, Produkt_ID, Sprache_ID,"
                                    " Kennung) VALUES ('later', 90, 1, 1001)"));
            old.exec(QStringLiteral("INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID)"
                                    " VALUES (50, 90)"));
            old.exec(
                QStringLiteral("INSERT INTO Sprache_Medien (Mediumname, Produkt_ID, Sprache_ID,"
                               " Infotext, Kennung) VALUES ('n', 91, 1, '', 1001)"));
            old.exec(QStringLiteral("INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID)"
                                    " VALUES (52, 91)"));
        }
        secondRun();
        productDatabaseWhole();
        QStringList expected = expectedRecords;
        expected << QStringLiteral("Sprache_Produkt|later") << QStringLiteral("Sprache_Medien|n");
        expected.sort();
        EXPECT_EQ(userRecords(), expected);
        EXPECT_FALSE(QFileInfo::exists(places_.newDatabase())) << "the new one is installed";
        for (QTemporaryDir *dir : {&data_, &current_}) {
            for (const QString &file : QDir(dir->path()).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(dir->filePath(file));
        }
    }
}

} // namespace
} // namespace quilora::dbupdate
