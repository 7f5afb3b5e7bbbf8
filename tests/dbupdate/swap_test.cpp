/*
 * Runs the complete update on real database files in temporary folders and checks which files,
 * records, messages and program starts result. Each press builds a new DatabaseUpdate, while the
 * recorded dialogs and shell calls belong to the fixture and add up over the presses of a test, so
 * loops reset them along with the folders. A press returns false only where the transfer of
 * records fails, and then no file changes and no program starts. In the other situations tested it
 * returns true, even when nothing could be installed.
 */
#include "FixtureDatabase.h"
#include "UpdateFolders.h"

#include "dbupdate/DatabaseUpdate.h"
#include "platform/RecordingShell.h"
#include "platform/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace quilora::dbupdate {
namespace {

using testing::FixtureDatabase;

// Returned by the callback that press() hands to the update, so the expected file lists do not
// depend on the clock.
const QString backupName = QStringLiteral("u.talTechnik_10.12.2025_14_30_15.mdb");

enum class Press { Ok, No };
enum class OldAt { DataFolder, CurrentFolder, Both, Nowhere };

// A data folder, a current folder and a program folder with a stand-in main program; the
// update runs with dialogs and shell that only record.
class SwapTest : public testing::UpdateFolders {
protected:
    void oldDatabaseAt(OldAt where)
    {
        if (where == OldAt::DataFolder || where == OldAt::Both)
            makeOld(places_.productDatabase());
        if (where == OldAt::CurrentFolder || where == OldAt::Both)
            makeOld(current_.filePath(QStringLiteral("u.talTechnik.mdb")));
    }

    // The fixture object ends with this function, so no test holds it while the update renames the
    // file.
    static void makeOld(const QString &file)
    {
        FixtureDatabase old(file);
        testing::fillOldDatabase(old);
    }

    void newDatabase()
    {
        FixtureDatabase fresh(places_.newDatabase());
        testing::fillNewDatabase(fresh);
    }

    bool press(Press button)
    {
        // A new object for each call means a second press can rely only on what is in the folders,
        // not on anything remembered from the first.
        DatabaseUpdate update(places_, dialogs_, shell_, [] { return backupName; });
        return button == Press::Ok ? update.transferAndInstall() : update.installOnly();
    }

    void clearFolders()
    {
        for (QTemporaryDir *dir : {&data_, &current_}) {
            // files() returns a finished list that the loop keeps alive, so removing files does
            // not disturb the iteration.
            for (const QString &file : files(*dir))
                QFile::remove(dir->filePath(file));
        }
    }

    static QStringList files(const QTemporaryDir &dir)
    {
        // Hidden files are included so that a leftover with a leading dot would also break the
        // exact comparisons. Subfolders are not listed.
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const ScriptedDialogs::Shown &shown : dialogs_.shown())
            texts.append(shown.text);
        return texts;
    }

    bool mainProgramStarted() const
    {
        // Compares the whole list of calls: no start, a second start or any other shell action
        // makes this false. A test that presses repeatedly must therefore clear shell_ after a
        // press that started the program.
        return shell_.calls() == std::vector<RecordingShell::Call>{
                                     {RecordingShell::Kind::StartProgram, places_.mainProgram}};
    }

    // The user's material "a" in a database file.
    static int userMaterials(const QString &file)
    {
        // Gives 0 for a database that holds only delivered records and 1 after one transfer. A
        // record copied twice would give 2.
        return testing::rowsOf(file, QStringLiteral("SELECT Produkt_ID FROM Sprache_Produkt"
                                                    " WHERE Material = 'a'"))
            .size();
    }

    ScriptedDialogs dialogs_;
    RecordingShell shell_;
};

QStringList names(std::initializer_list<QString> list)
{
    // Puts the expected names in the order that files() delivers. By character code '.' comes
    // before '_' and '_' before 'n', so u.talTechnik.mdb precedes the backup, and the backup
    // precedes u.talTechniknew.mdb.
    QStringList sorted(list);
    sorted.sort();
    return sorted;
}

const QString product = QStringLiteral("u.talTechnik.mdb");
const QString fresh = QStringLiteral("u.talTechniknew.mdb");

// One row of the table below. An empty currentFiles also tells the test to look for the backup in
// the data folder.
struct SwapCase {
    const char *name;
    Press button;
    OldAt old;
    QStringList dataFiles;    // afterwards
    QStringList currentFiles; // afterwards
    bool userRecordsInstalled;
};

TEST_F(SwapTest, FilesAfterEachAnswer)
{
    // The last two rows differ in where the backup ends up. With OK, an old database from the
    // current folder is kept as a backup in the data folder; with No, it is renamed where it lies.
    // The new database takes the product name in the data folder in all four rows.
    const SwapCase cases[] = {
        {"OK, old in the data folder",
         Press::Ok,
         OldAt::DataFolder,
         names({product, backupName}),
         {},
         true},
        {"No, old in the data folder",
         Press::No,
         OldAt::DataFolder,
         names({product, backupName}),
         {},
         false},
        {"OK, old in the current folder",
         Press::Ok,
         OldAt::CurrentFolder,
         names({product, backupName}),
         {},
         true},
        {"No, old in the current folder", Press::No, OldAt::CurrentFolder, names({product}),
         names({backupName}), false},
    };
    for (const SwapCase &c : cases) {
        oldDatabaseAt(c.old);
        newDatabase();
        // Read before the press, because afterwards the old database no longer exists under this
        // name.
        const QStringList oldContents = testing::contentsOf(
            c.old == OldAt::DataFolder ? places_.productDatabase()
                                       : current_.filePath(QStringLiteral("u.talTechnik.mdb")));
        EXPECT_TRUE(press(c.button)) << c.name;
        EXPECT_EQ(files(data_), c.dataFiles) << c.name;
        EXPECT_EQ(files(current_), c.currentFiles) << c.name;
        EXPECT_EQ(userMaterials(places_.productDatabase()), c.userRecordsInstalled ? 1 : 0)
            << c.name;
        const QString backup = (c.currentFiles.isEmpty() ? data_ : current_).filePath(backupName);
        // Equal contents show that the backup is the old database itself, unchanged by the
        // transfer that read it.
        EXPECT_EQ(testing::contentsOf(backup), oldContents) << c.name;
        EXPECT_TRUE(messages().isEmpty()) << c.name;
        EXPECT_TRUE(mainProgramStarted()) << c.name;
        // Folders, dialogs and shell all have to be emptied here, or the next row would find the
        // installed database as an old one and count this row's program start again.
        clearFolders();
        dialogs_ = {};
        shell_ = {};
    }
}

TEST_F(SwapTest, WithoutANewDatabaseNothingMovesAndTheMainProgramStarts)
{
    for (Press button : {Press::Ok, Press::No}) {
        oldDatabaseAt(OldAt::DataFolder);
        EXPECT_TRUE(press(button));
        EXPECT_EQ(files(data_), names({product}));
        // ASSERT rather than EXPECT, because first() below must not be called on an empty list.
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages().first().contains(fresh));
        EXPECT_TRUE(mainProgramStarted());
        clearFolders();
        dialogs_ = {};
        shell_ = {};
    }
}

TEST_F(SwapTest, AnIncompleteNewDatabaseIsNotInstalled)
{
    oldDatabaseAt(OldAt::DataFolder);
    newDatabase();
    // rowsOf is used here to run a statement, not to fetch rows. The file still exists and opens,
    // but one of its tables is gone.
    testing::rowsOf(places_.newDatabase(), QStringLiteral("DROP TABLE Dicken"));
    EXPECT_TRUE(press(Press::Ok));
    EXPECT_EQ(files(data_), names({product, fresh}));
    // No user record was written before the missing table was noticed.
    EXPECT_EQ(userMaterials(places_.newDatabase()), 0);
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(mainProgramStarted());
}

TEST_F(SwapTest, OldDatabasesInBothFoldersMoveNothing)
{
    // With two candidates the update picks neither: both old files keep their names, the new one
    // stays beside them, and no record is copied into it.
    oldDatabaseAt(OldAt::Both);
    newDatabase();
    EXPECT_TRUE(press(Press::Ok));
    EXPECT_EQ(files(data_), names({product, fresh}));
    EXPECT_EQ(files(current_), names({product}));
    EXPECT_EQ(userMaterials(places_.newDatabase()), 0);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().startsWith(
        QStringLiteral("u.talTechniknew.mdb konnte nicht umbenannt werden")));
    EXPECT_TRUE(mainProgramStarted());
}

TEST_F(SwapTest, WithoutAnOldDatabaseTheNewOneIsInstalled)
{
    newDatabase();
    EXPECT_TRUE(press(Press::Ok));
    // Having no old database does not stop the installation. The new file gets the product name,
    // and the single message reports only that there was nothing to rename.
    EXPECT_EQ(files(data_), names({product}));
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("u.talTechnik.mdb konnte nicht umbenannt werden")});
    EXPECT_TRUE(mainProgramStarted());
}

TEST_F(SwapTest, ATakenBackupNameIsKept)
{
    oldDatabaseAt(OldAt::DataFolder);
    newDatabase();
    QFile taken(data_.filePath(backupName));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("earlier backup");
    taken.close();
    EXPECT_TRUE(press(Press::Ok));
    // A number goes in front of the extension when the name is taken: with ..._15.mdb present, the
    // next backup is ..._15_2.mdb.
    const QString second = QStringLiteral("u.talTechnik_10.12.2025_14_30_15_2.mdb");
    EXPECT_EQ(files(data_), names({product, backupName, second}));
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), QByteArray("earlier backup"));
    // The user's material in both files tells them apart from the earlier backup: the second one
    // is the renamed old database, and the product file is the new one with the records carried
    // over.
    EXPECT_EQ(userMaterials(data_.filePath(second)), 1);
    EXPECT_EQ(userMaterials(places_.productDatabase()), 1);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SwapTest, AFailedTransferChangesNoFileAndMayBeRepeated)
{
    oldDatabaseAt(OldAt::DataFolder);
    newDatabase();
    // The trigger makes SQLite abort an insert into WBwerte, which fails the transfer with a known
    // text while both files remain usable.
    testing::rowsOf(places_.newDatabase(),
                    QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON WBwerte"
                                   " BEGIN SELECT RAISE(ABORT, 'picture refused'); END"));
    // Taken after the trigger was created, so the comparison covers the file as the update found
    // it.
    const QStringList delivered = testing::contentsOf(places_.newDatabase());
    EXPECT_FALSE(press(Press::Ok));
    EXPECT_EQ(files(data_), names({product, fresh}));
    EXPECT_EQ(testing::contentsOf(places_.newDatabase()), delivered);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().contains(QStringLiteral("picture refused")));
    EXPECT_TRUE(shell_.calls().empty());

    // Pressed again once the cause is gone, OK copies every record exactly once.
    testing::rowsOf(places_.newDatabase(), QStringLiteral("DROP TRIGGER refuse"));
    // dialogs_ and shell_ are not reset before this second press. The start check still holds
    // because the failed press made no shell call.
    EXPECT_TRUE(press(Press::Ok));
    EXPECT_EQ(files(data_), names({product, backupName}));
    EXPECT_EQ(userMaterials(places_.productDatabase()), 1);
    EXPECT_TRUE(mainProgramStarted());
}

// The update program's window texts in French, as a translated layout would give them.
class FrenchUpdateTexts : public QTranslator {
public:
    // A QTranslator without a loaded file reports itself as empty, and installTranslator then
    // returns false. This override lets the assertion on the installation succeed.
    bool isEmpty() const override { return false; }

    // A null string means no translation, so Qt falls back to the source text. That happens for
    // other contexts and for texts absent from the table.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QLatin1String(context) != QLatin1String("quilora::dbupdate::TForm1"))
            return {};
        return texts_.value(QString::fromUtf8(source));
    }

private:
    // Messages are built from two entries: a reason fills %1 of the second pattern and the details
    // fill %2. The reason for an unusable database has its own %1, the path, so the result reads
    // "La nouvelle base de données <path> est inutilisable :", then the details, then "Aucun
    // fichier n'a été modifié."
    const QHash<QString, QString> texts_{
        {QStringLiteral("Die neue Datenbank %1 ist nicht verwendbar"),
         QStringLiteral("La nouvelle base de données %1 est inutilisable")},
        {QStringLiteral("%1:\n%2\n\nEs wurde keine Datei geändert."),
         QStringLiteral("%1 :\n%2\n\nAucun fichier n'a été modifié.")},
        {QStringLiteral("Ihre eigenen Datensätze konnten nicht übertragen werden"),
         QStringLiteral("Vos propres données n'ont pas pu être transférées")},
        {QStringLiteral("u.talTechnik.mdb konnte nicht umbenannt werden"),
         QStringLiteral("Impossible de renommer u.talTechnik.mdb")},
    };
};

// With a translated layout loaded, the program's messages come in the interface language,
// the names of the files and the database's own words in them unchanged.
TEST_F(SwapTest, MessagesFollowTheInterfaceLanguage)
{
    FrenchUpdateTexts french;
    ASSERT_TRUE(QCoreApplication::installTranslator(&french));

    EXPECT_TRUE(press(Press::No)); // no new database
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().startsWith(
        QStringLiteral("La nouvelle base de données %1 est inutilisable :\n")
            .arg(places_.newDatabase())))
        << messages().first().toStdString();
    EXPECT_TRUE(messages().first().endsWith(QStringLiteral("\n\nAucun fichier n'a été modifié.")));
    dialogs_ = {};

    newDatabase();
    EXPECT_TRUE(press(Press::Ok)); // no old database to carry or to keep
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Impossible de renommer u.talTechnik.mdb")});
    dialogs_ = {};
    // The press before this one left a product database in the data folder. It has to go before a
    // fixture is built at the same path.
    clearFolders();

    oldDatabaseAt(OldAt::DataFolder);
    newDatabase();
    testing::rowsOf(places_.newDatabase(),
                    QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON WBwerte"
                                   " BEGIN SELECT RAISE(ABORT, 'picture refused'); END"));
    EXPECT_FALSE(press(Press::Ok));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().startsWith(
        QStringLiteral("Vos propres données n'ont pas pu être transférées :\n")));
    EXPECT_TRUE(messages().first().contains(QStringLiteral("picture refused")));

    // Other tests in this process compare German texts, so the translator must not stay installed.
    QCoreApplication::removeTranslator(&french);
}

} // namespace
} // namespace quilora::dbupdate
