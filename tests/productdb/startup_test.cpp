#include "messages/MessageTable.h"
#include "productdb/DatabaseOpening.h"
#include "productdb/DatabaseStartup.h"
#include "productdb/NewRecords.h"
#include "productdb/ProductChanges.h"
#include "productdb/ProductLists.h"
#include "productdb/Schema.h"

#include "platform/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quilora::productdb {
namespace {

// A data folder and a program folder of their own for each test.
class Startup : public ::testing::Test {
protected:
    QString dataFile() const { return data.filePath(QLatin1String(productDatabaseFile)); }
    QString deliveredFile() const { return program.filePath(QLatin1String(productDatabaseFile)); }
    DatabasePlaces places() const { return {data.path(), program.path()}; }

    // A database with every table and one media catalogue named `name`.
    static void makeDatabase(const QString &fileName, const QString &name)
    {
        ProductDatabase db;
        QString error;
        ASSERT_TRUE(db.open(fileName, ProductDatabase::OpenMode::Create, &error))
            << error.toStdString();
        ASSERT_TRUE(createSchema(db.db(), &error)) << error.toStdString();
        ASSERT_TRUE(ProductChanges(db.db()).addCatalogue(Kind::Media, {name, 1, 5}).done());
    }

    static void writeFile(const QString &fileName, const QByteArray &bytes)
    {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QStringList catalogueNames()
    {
        QStringList names;
        for (const Row &row : ProductLists(db.db()).catalogues(Kind::Media, 1))
            names.append(row.text(0));
        return names;
    }

    QTemporaryDir data;
    QTemporaryDir program;
    ProductDatabase db;
    ScriptedDialogs dialogs;
};

TEST_F(Startup, AMissingDatabaseIsCopiedFromTheProgramFolder)
{
    makeDatabase(deliveredFile(), QStringLiteral("Werk"));
    QFile::setPermissions(deliveredFile(), QFile::ReadOwner | QFile::ReadGroup);
    EXPECT_TRUE(openAtStartup(db, places(), dialogs, 1));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(db.isOpen());
    EXPECT_EQ(catalogueNames(), QStringList{QStringLiteral("Werk")});
    // The copy is the user's to change, even when the delivered file is read-only.
    EXPECT_TRUE(QFileInfo(dataFile()).isWritable());
    ASSERT_TRUE(ProductChanges(db.db()).addCatalogue(Kind::Media, {"Eigene", 1, 1001}).done());
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Files),
              QStringList{QLatin1String(productDatabaseFile)});
}

// An update stopped before it installed the new database, or a database kept only in its
// backups: the user is told which files lie there, and no factory database hides them.
TEST_F(Startup, FilesAnUpdateLeftAreNamedInsteadOfSeeding)
{
    const QString fresh = QStringLiteral("u.talTechniknew.mdb");
    const QString backup = QStringLiteral("u.talTechnik_10.12.2025_14_30_15.mdb");
    const QStringList cases[] = {{fresh}, {backup}, {fresh, backup}};
    makeDatabase(deliveredFile(), QStringLiteral("Werk"));
    textstr.set(400, "left by an update:");
    for (const QStringList &left : cases) {
        SCOPED_TRACE(left.join(QLatin1Char(' ')).toStdString());
        for (const QString &name : left)
            makeDatabase(data.filePath(name), QStringLiteral("Eigene"));
        ScriptedDialogs told;
        EXPECT_FALSE(openAtStartup(db, places(), told, 2));
        EXPECT_FALSE(db.isOpen());
        EXPECT_FALSE(QFileInfo::exists(dataFile()));
        ASSERT_EQ(told.shown().size(), 1u);
        EXPECT_TRUE(told.shown()[0].text.contains(QStringLiteral("left by an update:")));
        for (const QString &name : left)
            EXPECT_TRUE(told.shown()[0].text.contains(name)) << name.toStdString();
        for (const QString &name : left)
            QFile::remove(data.filePath(name));
    }
    textstr.set(400, {});
}

TEST_F(Startup, TheUsersDatabaseIsNeverReplacedByTheDeliveredOne)
{
    makeDatabase(dataFile(), QStringLiteral("Eigene"));
    makeDatabase(deliveredFile(), QStringLiteral("Werk"));
    EXPECT_TRUE(openAtStartup(db, places(), dialogs, 1));
    EXPECT_EQ(catalogueNames(), QStringList{QStringLiteral("Eigene")});
}

TEST_F(Startup, AJournalLeftBesideAMissingDatabaseIsNotRolledIntoTheCopy)
{
    makeDatabase(deliveredFile(), QStringLiteral("Werk"));
    writeFile(dataFile() + QStringLiteral("-journal"), QByteArray(4096, '\x5a'));
    EXPECT_TRUE(openAtStartup(db, places(), dialogs, 1));
    EXPECT_FALSE(QFileInfo::exists(dataFile() + QStringLiteral("-journal")));
    EXPECT_EQ(catalogueNames(), QStringList{QStringLiteral("Werk")});
}

TEST_F(Startup, NoDatabaseAnywhereIsOneMessageAndTheFeaturesStayOff)
{
    EXPECT_FALSE(openAtStartup(db, places(), dialogs, 2));
    EXPECT_FALSE(db.isOpen());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::Error);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("none was delivered")));
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QDir::toNativeSeparators(deliveredFile())));
    EXPECT_FALSE(QFileInfo::exists(dataFile()));
}

TEST_F(Startup, ADamagedFileIsOneMessageAndStaysAsItWas)
{
    const QByteArray damaged = QByteArray("Standard Jet DB") + QByteArray(3000, '\x01');
    writeFile(dataFile(), damaged);
    EXPECT_FALSE(openAtStartup(db, places(), dialogs, 1));
    EXPECT_FALSE(db.isOpen());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(
        QStringLiteral("Die Produktdatenbank kann nicht geöffnet werden:")));
    QFile file(dataFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

TEST_F(Startup, ADatabaseLackingAColumnSaysWhichAndIsNotUsed)
{
    makeDatabase(dataFile(), QStringLiteral("Alt"));
    {
        ProductDatabase old;
        ASSERT_TRUE(old.open(dataFile(), ProductDatabase::OpenMode::Existing, nullptr));
        QSqlQuery(old.db()).exec(
            "ALTER TABLE Mantelwerte DROP COLUMN \"Strahlungskoeffizient CV\"");
    }
    EXPECT_FALSE(openAtStartup(db, places(), dialogs, 2));
    EXPECT_FALSE(db.isOpen());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(
        dialogs.shown()[0].text.contains(QStringLiteral("Mantelwerte.Strahlungskoeffizient CV")));
}

// The update program holds an old and a new database at once.
TEST_F(Startup, TwoDatabasesOpenSideBySide)
{
    makeDatabase(dataFile(), QStringLiteral("Alt"));
    makeDatabase(deliveredFile(), QStringLiteral("Neu"));
    ProductDatabase second;
    ASSERT_TRUE(openProductDatabase(db, dataFile()).ok());
    ASSERT_TRUE(openProductDatabase(second, deliveredFile()).ok());
    EXPECT_NE(db.connectionName(), second.connectionName());
    ASSERT_TRUE(ProductChanges(second.db()).addCatalogue(Kind::Media, {"Kopie", 1, 1001}).done());
    EXPECT_EQ(catalogueNames(), QStringList{QStringLiteral("Alt")});
    EXPECT_EQ(ProductLists(second.db()).catalogues(Kind::Media, 1).size(), 2);
}

TEST_F(Startup, TheDatabaseKeepsARollbackJournal)
{
    makeDatabase(dataFile(), QStringLiteral("Alt"));
    ASSERT_TRUE(openProductDatabase(db, dataFile()).ok());
    QSqlQuery mode(db.db());
    ASSERT_TRUE(mode.exec("PRAGMA journal_mode") && mode.next());
    EXPECT_EQ(mode.value(0).toString(), QStringLiteral("delete"));
    // A file missing in Existing mode is not created.
    ProductDatabase missing;
    QString error;
    EXPECT_FALSE(
        missing.open(data.filePath("fehlt.mdb"), ProductDatabase::OpenMode::Existing, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(data.filePath("fehlt.mdb")));
}

} // namespace
} // namespace quilora::productdb
