#include "FixtureDatabase.h"

#include "dbbackup/BackupCopy.h"

#include "platform/DataFolder.h"
#include "productdb/DatabaseOpening.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>

#include <sys/file.h>

#include <gtest/gtest.h>

namespace quilora::dbbackup {
namespace {

using dbupdate::testing::FixtureDatabase;

// Runs the backup program as a process over a data location of its own.
class BackupProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        dataFolder_ = dataFolderBelow(home_.path());
        ASSERT_TRUE(QDir().mkpath(dataFolder_));
    }

    QString database() const { return dataFolder_ + QStringLiteral("u.talTechnik.mdb"); }

    int run()
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KLONBASE), {});
        EXPECT_TRUE(program.waitForFinished(30000));
        errorOutput_ = QString::fromLocal8Bit(program.readAllStandardError());
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    QStringList backups() const
    {
        return QDir(dataFolder_)
            .entryList({QStringLiteral("u.talTechnik_*.mdb")}, QDir::Files, QDir::Name);
    }

    void fill()
    {
        FixtureDatabase source(database());
        dbupdate::testing::fillOldDatabase(source);
    }

    QTemporaryDir home_;
    QString dataFolder_;
    QString errorOutput_;
};

QByteArray hashOf(const QString &file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

TEST_F(BackupProgramTest, CopiesTheDatabaseAndLeavesItAsItWas)
{
    fill();
    const QByteArray before = hashOf(database());
    ASSERT_EQ(run(), 0) << errorOutput_.toStdString();
    ASSERT_EQ(backups().size(), 1);
    EXPECT_TRUE(errorOutput_.isEmpty());
    EXPECT_EQ(hashOf(database()), before);
    const QString backup = dataFolder_ + backups().first();
    EXPECT_EQ(dbupdate::testing::contentsOf(backup), dbupdate::testing::contentsOf(database()));
    EXPECT_FALSE(dbupdate::testing::contentsOf(backup).isEmpty());
    // Nothing else is left in the folder: no partial copy, no journal.
    EXPECT_EQ(QDir(dataFolder_).entryList(QDir::Files).size(), 2);
}

TEST_F(BackupProgramTest, WithoutADatabaseFailsAndWritesNothing)
{
    EXPECT_NE(run(), 0);
    EXPECT_EQ(errorOutput_.count(QLatin1Char('\n')), 1) << errorOutput_.toStdString();
    EXPECT_TRUE(QDir(dataFolder_).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(BackupProgramTest, AFileThatIsNoDatabaseFailsAndWritesNothing)
{
    QFile broken(database());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(4096, 'x'));
    broken.close();
    EXPECT_NE(run(), 0);
    EXPECT_EQ(QDir(dataFolder_).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("u.talTechnik.mdb")});
}

TEST_F(BackupProgramTest, CopyDuringAnOpenWriteTransactionIsTheLastCommittedState)
{
    fill();
    const QStringList committed = dbupdate::testing::contentsOf(database());
    FixtureDatabase writer(database());
    writer.exec(QStringLiteral("BEGIN IMMEDIATE"));
    writer.exec(QStringLiteral("INSERT INTO Sprache_Produkt (Material, Produkt_ID, Sprache_ID,"
                               " Kennung) VALUES ('uncommitted', 999, 1, 1001)"));
    ASSERT_EQ(run(), 0) << errorOutput_.toStdString();
    writer.exec(QStringLiteral("ROLLBACK"));
    writer.close();

    ASSERT_EQ(backups().size(), 1);
    const QString backup = dataFolder_ + backups().first();
    productdb::ProductDatabase copy;
    ASSERT_TRUE(productdb::openProductDatabase(copy, backup).ok());
    QSqlQuery check(copy.db());
    ASSERT_TRUE(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
    EXPECT_EQ(check.value(0).toString(), QStringLiteral("ok"));
    copy.close();
    EXPECT_EQ(dbupdate::testing::contentsOf(backup), committed);
}

// A database another program keeps locked is in use, not damaged: the program waits as long
// as the main program would, then says so and leaves nothing behind.
TEST_F(BackupProgramTest, ALockedDatabaseIsReportedInUseNotAsNoProductDatabase)
{
    fill();
    const QByteArray before = hashOf(database());
    FixtureDatabase writer(database());
    writer.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    writer.exec(QStringLiteral("INSERT INTO Sprache_Produkt (Material, Produkt_ID, Sprache_ID,"
                               " Kennung) VALUES ('uncommitted', 999, 1, 1001)"));
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(run(), 1);
    EXPECT_GE(waited.elapsed(), 4500) << "it waits for the lock as the main program does";
    writer.exec(QStringLiteral("ROLLBACK"));
    writer.close();

    EXPECT_EQ(errorOutput_.count(QLatin1Char('\n')), 1) << errorOutput_.toStdString();
    EXPECT_FALSE(errorOutput_.contains(QStringLiteral("no product database")))
        << errorOutput_.toStdString();
    EXPECT_TRUE(errorOutput_.contains(QStringLiteral("von einem anderen Programm benutzt")))
        << errorOutput_.toStdString();
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_EQ(QDir(dataFolder_).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("u.talTechnik.mdb")});
    EXPECT_EQ(hashOf(database()), before);
}

TEST_F(BackupProgramTest, ASecondRunNeverOverwritesTheFirstBackup)
{
    fill();
    ASSERT_EQ(run(), 0);
    ASSERT_EQ(run(), 0);
    ASSERT_EQ(backups().size(), 2);
    for (const QString &backup : backups())
        EXPECT_EQ(dbupdate::testing::contentsOf(dataFolder_ + backup),
                  dbupdate::testing::contentsOf(database()));
}

TEST_F(BackupProgramTest, ASourceWithoutProductTablesIsRefused)
{
    struct Case {
        const char *name;
        std::function<void(const QString &)> make;
    };
    const Case cases[] = {
        {"an empty file",
         [](const QString &file) {
             QFile empty(file);
             ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
         }},
        {"a database of other tables",
         [](const QString &file) {
             productdb::ProductDatabase other;
             QString error;
             ASSERT_TRUE(other.open(file, productdb::ProductDatabase::OpenMode::Create, &error));
             QSqlQuery(other.db()).exec(QStringLiteral("CREATE TABLE Notizen (Text TEXT)"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.make(database());
        const QByteArray before = hashOf(database());
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(errorOutput_.count(QLatin1Char('\n')), 1) << errorOutput_.toStdString();
        EXPECT_EQ(QDir(dataFolder_).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("u.talTechnik.mdb")});
        EXPECT_EQ(hashOf(database()), before);
        QFile::remove(database());
    }
}

TEST_F(BackupProgramTest, TheBackupKeepsTheSourcesPermissions)
{
    fill();
    for (const QFile::Permissions permissions :
         {QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                             QFile::ReadOther),
          QFile::Permissions(QFile::ReadOwner | QFile::ReadGroup)}) {
        ASSERT_TRUE(QFile::setPermissions(database(), permissions));
        ASSERT_EQ(run(), 0) << errorOutput_.toStdString();
        const QStringList made = backups();
        ASSERT_FALSE(made.isEmpty());
        const auto ownerGroupOther = QFile::Permissions(0x7077);
        EXPECT_EQ(QFile::permissions(dataFolder_ + made.last()) & ownerGroupOther,
                  permissions & ownerGroupOther);
        for (const QString &backup : made)
            QFile::remove(dataFolder_ + backup);
    }
}

TEST_F(BackupProgramTest, PartialCopiesOfStoppedRunsAreRemoved)
{
    fill();
    for (const char *name : {"u.talTechnik_Ab12Cd.part", "u.talTechnik_Ab12Cd.part-journal",
                             "u.talTechnik_Zz99Yy.part-journal"}) {
        QFile stale(dataFolder_ + QString::fromLatin1(name));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray(4096, 'p'));
    }
    ASSERT_EQ(run(), 0) << errorOutput_.toStdString();
    EXPECT_EQ(QDir(dataFolder_).entryList(QDir::Files | QDir::Hidden).size(), 2);
    EXPECT_EQ(backups().size(), 1);
}

// The partial copy of a run that is still copying is not taken for a stale one.
TEST_F(BackupProgramTest, APartialCopyStillBeingWrittenStays)
{
    fill();
    const QString partial = dataFolder_ + QStringLiteral("u.talTechnik_Ab12Cd.part");
    QFile running(partial);
    ASSERT_TRUE(running.open(QIODevice::WriteOnly));
    ASSERT_EQ(flock(running.handle(), LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(run(), 0) << errorOutput_.toStdString();
    EXPECT_TRUE(QFileInfo::exists(partial));
    EXPECT_EQ(backups().size(), 1);
}

// A copy that fails at any point, here after it has written its file and its journal,
// leaves neither behind.
TEST_F(BackupProgramTest, AFailedCopyLeavesNoTemporaryFile)
{
    fill();
    const CopyResult result =
        cp(dataFolder_, [](const QString &, const QString &target, QString *error) {
            for (const QString &file : {target, target + QStringLiteral("-journal")}) {
                QFile written(file);
                EXPECT_TRUE(written.open(QIODevice::WriteOnly));
                written.write(QByteArray(8192, 'j'));
            }
            *error = QStringLiteral("disk full");
            return false;
        });
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error, QStringLiteral("disk full"));
    EXPECT_EQ(QDir(dataFolder_).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("u.talTechnik.mdb")});
}

} // namespace
} // namespace quilora::dbbackup
