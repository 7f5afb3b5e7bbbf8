// Open, Save and Save As from the main window's project menu.

#include "MainWindowFixture.h"

#include "../engine/OlderImageBuilder.h"
#include "CompressedImageFile.h"
#include "FifoWatchdog.h"
#include "FileSizeLimit.h"
#include "engine/OlderLayouts.h"
#include "engine/ProjectImage.h"
#include "engine/RecordText.h"
#include "mainwindow/ProjectFile.h"
#include "mainwindow/WorkFileCalls.h"
#include "messages/LanguageCodes.h"
#include "messages/MessageTable.h"
#include "messages/SettingsFile.h"
#include "messages/TVersionSprache.h"
#include "messages/Versionspracheauswahl.h"
#include "platform/DataFolder.h"
#include "platform/ScriptedDialogs.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>

namespace quilora {
namespace {

// The name a project has before its first save. The tests expect it as the proposal in the first
// save dialog, and put it back by hand to check that Open replaces it.
const QString untitled = QStringLiteral("Unbenannte Berechnung");

// A file that cannot be opened gives an empty array, just as an empty file does. Comparing with
// bytes read earlier from a saved project still tells a lost file, because those bytes are not
// empty.
QByteArray contentOf(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Writes the zlib stream of an image of `size` zero bytes to `file`.
bool writeZeroImage(const QString &file, std::size_t size)
{
    // `size` is the unpacked size, the one the layouts are told apart by. The file itself comes
    // out far smaller, since zeros compress well.
    const std::vector<std::byte> zeros(size, std::byte{0});
    return testing::writeCompressedImage(file, zeros);
}

// A started main window with German texts, a project of two pipes and a wall in the
// Situation and one pipe in the Alternative, and dialogs answered by the test.
class ProjectFilesWindow : public testing::MainWindowTest {
protected:
    void SetUp() override
    {
        // Everything an earlier test left in the data folder goes first, so a stale Workfile.tmp
        // cannot meet or spoil an expectation. The folder has to exist again before the settings
        // are saved into it.
        QDir(apppath()).removeRecursively();
        ASSERT_TRUE(ensureDataFolder(apppath()));
        TVersionSprache settings{};
        Versionfestlegen(settings);
        // These fields are set after Versionfestlegen has had the struct, so that nothing it fills
        // in replaces them. Value 1 stands for German here, the language of the texts expected
        // below.
        settings.Spracheeinstellung = 1;
        settings.Sprache = 1;
        settings.AusgabeSprache = 1;
        settings.Spracheanzeige = 1;
        ASSERT_TRUE(Versionspeichern(settings, apppath().toStdString()));
        form->Button7Click();

        // The slots are written directly into the data set and not through the input fields, so
        // the window learns of them only by the two calls that follow. The first number is the
        // variant (0 Situation, 1 Alternative), the second the component.
        addComponent(0, 0, u"Pipe", u"Dampfleitung", 180);
        addComponent(0, 1, u"Wall", u"Kesselwand", 90);
        addComponent(0, 2, u"Pipe", u"Kondensat", 60);
        addComponent(1, 0, u"Pipe", u"Dampfleitung neu", 180);
        form->Dataseteinlesen();
        form->Datensatzeinlesen();
    }

    // The indexes are not checked, so `v` and `c` must lie within the data set. The temperature is
    // a value the tests compare later, such as 90 for the wall.
    void addComponent(int v, int c, std::u16string_view key, std::u16string_view name,
                      double temperature)
    {
        // A reference into the open project, so the writes below change it at once.
        TDatensatz &slot = (*ws->Datavariantsdataset)[v][c];
        writeText(slot.Komponente, key);
        writeText(slot.Name, name);
        // Only the exact key "Pipe" gives a pipe; every other key is taken as a wall.
        slot.Geometrie = key == u"Pipe" ? GeoRohr : GeoWand;
        slot.TInnen = temperature;
    }

    // Gives a path inside the test's temporary folder without creating anything there. The name is
    // read as Latin-1, so a UTF-8 literal with umlauts would come out wrong.
    QString projectFile(const char *name) const
    {
        return files.filePath(QString::fromLatin1(name));
    }
    // The title is message text 95 directly followed by the full path. The text is looked up at
    // each call, so the expectation follows the message table as it stands at that moment.
    QString caption(const QString &name) const
    {
        return QString::fromStdString(textstr[95]) + name;
    }
    // Takes column 0 of the top-level nodes in tree order, so comparing the result checks the
    // order of the components as well as their names. Child nodes are not looked at.
    std::vector<QString> treeTexts(QTreeWidget *tree) const
    {
        std::vector<QString> texts;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts.push_back(tree->topLevelItem(i)->text(0));
        return texts;
    }
    // Refers to the live data set: after an Open it shows the values just loaded. A test that
    // needs the earlier values has to copy the slot first.
    const TDatensatz &slot(int v, int c) const { return (*ws->Datavariantsdataset)[v][c]; }

    // Saves the project under `name` through Save As.
    QString saveAs(const char *name)
    {
        // The answer is queued before the click, because the click itself runs the dialog. The
        // path is returned as it was queued, so `name` should carry the suffix ".qlp"; a bare
        // "Kraftwerk" would be saved as "Kraftwerk.qlp" and the returned path would name no file.
        scripted.queueFileName(projectFile(name));
        form->Speichernunter1Click();
        return projectFile(name);
    }

    // Beside the saved project: its first half "halb.qlp" and a text file "text.qlp".
    bool writeUnfitFiles(const QString &saved) const
    {
        // The two files fail in different ways. The first half of a zlib stream still begins with
        // a valid header and then breaks off, so it is told as damaged; the text has no such
        // header, so it is told as no project file.
        QFile::copy(saved, projectFile("halb.qlp"));
        QFile half(projectFile("halb.qlp"));
        QFile text(projectFile("text.qlp"));
        return half.resize(half.size() / 2) && text.open(QIODevice::WriteOnly) &&
               text.write("keine Projektdatei") > 0;
    }

    ScriptedDialogs scripted;
    // Declared after `scripted`, to which it refers: members are destroyed in reverse order, so
    // the scope ends while the dialogs it was given still exist.
    ScopedDialogs scope{scripted};
    // Holds all project files of a test and is deleted with its content when the test ends.
    QTemporaryDir files;
};

TEST_F(ProjectFilesWindow, FirstSaveAsksForANameThenSavesThereWithoutAsking)
{
    // The name is given without a suffix, so that the checks below show ".qlp" being added to the
    // file, to both name fields and to the title.
    scripted.queueFileName(projectFile("Kraftwerk"));
    form->Speichern1Click();

    ASSERT_EQ(scripted.shown().size(), 1u);
    const FileDialogRequest &request = scripted.shown()[0].request;
    EXPECT_EQ(scripted.shown()[0].kind, DialogKind::SaveFile);
    EXPECT_EQ(request.fileName, untitled);
    EXPECT_EQ(request.filter, QStringLiteral("Datendateien (*.qlp)|*.qlp"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("qlp"));
    const QString saved = projectFile("Kraftwerk.qlp");
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_EQ(form->PathName, saved);
    EXPECT_EQ(form->Dateiname, saved);
    EXPECT_EQ(form->windowTitle(), caption(saved));
    EXPECT_TRUE(QFile::exists(apppath() + QStringLiteral("Workfile.tmp")));

    // The second save finds a real path in PathName, so the number of shown dialogs stays at 1.
    // The project has not changed in between, so the file must come out byte for byte the same.
    const QByteArray first = contentOf(saved);
    form->Speichern1Click();
    EXPECT_EQ(scripted.shown().size(), 1u);
    EXPECT_EQ(scripted.unanswered(), 0);
    EXPECT_EQ(contentOf(saved), first);
}

// A save killed before its rename left its temporary file beside the project, empty or a
// whole copy: saving the project again, or opening it, removes it. A file named as a copy
// tool names its temporary files, which this program's writers also did before, stays.
TEST_F(ProjectFilesWindow, ASaveKilledHalfwayLeavesNothingAfterTheNextSaveOrOpen)
{
    const QString saved = saveAs("Anlage.qlp");
    // It has the same leading dot and random ending as the leftovers below and lacks only
    // ".quilora-save". That suffix alone may decide what is removed.
    const QString copyTools = QStringLiteral(".Anlage.qlp.Q7rT2x");
    QFile copying(files.filePath(copyTools));
    ASSERT_TRUE(copying.open(QIODevice::WriteOnly));
    copying.close();
    // QFile::copy does not overwrite, so the second call also fails its assertion if the first
    // round left the copy behind. An ASSERT in a lambda leaves only the lambda, not the test.
    const auto leaveKilledSave = [&] {
        QFile empty(projectFile(".Anlage.qlp.Q7rT2x.quilora-save"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        ASSERT_TRUE(QFile::copy(saved, projectFile(".Anlage.qlp.m4Kp0Z.quilora-save")));
    };
    // In the order in which entryList sorts by name: the file with the leading dot comes first.
    const QStringList alone{copyTools, QStringLiteral("Anlage.qlp")};
    // Names with a leading dot are hidden files. Without QDir::Hidden neither the leftovers nor
    // the copy tool's file would be listed.
    const QDir::Filters listed = QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot;

    leaveKilledSave();
    form->Speichern1Click();
    EXPECT_EQ(QDir(files.path()).entryList(listed), alone);

    // The save has cleared the folder, so the leftovers are laid down again for Open to find.
    leaveKilledSave();
    scripted.queueFileName(saved);
    form->OeffnenClick();
    EXPECT_EQ(QDir(files.path()).entryList(listed), alone);
    EXPECT_EQ(form->PathName, saved);
}

TEST_F(ProjectFilesWindow, OpenRebuildsTheTreesAndShowsTheProject)
{
    const QString saved = saveAs("Anlage.qlp");
    // A copy and not a reference, since the slot itself is overwritten before the comparison.
    const TDatensatz wall = slot(0, 1);
    form->Datensatzloeschen();
    // With both names set back, the saved path found in PathName afterwards can only come from the
    // Open.
    form->PathName = untitled;
    form->Dateiname = untitled;

    scripted.queueFileName(saved);
    form->OeffnenClick();

    EXPECT_EQ(scripted.unanswered(), 0);
    EXPECT_EQ(treeTexts(form->TreeView1),
              (std::vector<QString>{QStringLiteral("Dampfleitung"), QStringLiteral("Kesselwand"),
                                    QStringLiteral("Kondensat")}));
    EXPECT_EQ(treeTexts(form->TreeView2),
              (std::vector<QString>{QStringLiteral("Dampfleitung neu")}));
    // Compares the whole record, not just the fields shown in the window, so a value lost on the
    // way through the file is noticed wherever it lies.
    EXPECT_EQ(std::memcmp(&slot(0, 1), &wall, sizeof wall), 0);
    EXPECT_EQ(form->PathName, saved);
    EXPECT_EQ(form->windowTitle(), caption(saved));
    EXPECT_FALSE(form->Neueingabe);
    // The rebuilt tree selects each node it appends, and the refresh makes the selected one,
    // the last component of the Situation, current.
    EXPECT_EQ(ws->Variante, 0);
    EXPECT_EQ(ws->Componente, 2);
    EXPECT_EQ(form->TreeView1->currentItem(), form->TreeView1->topLevelItem(2));
    EXPECT_TRUE(form->Panel14->isHidden());
    EXPECT_FALSE(form->Button1->isHidden());
    // The working record has to belong to the component made current, here "Kondensat" with 60
    // degrees, and not to the one shown before the Open.
    EXPECT_DOUBLE_EQ(ws->Datensatz.TInnen, slot(0, 2).TInnen);
}

// What must stay when an Open is cancelled or fails.
struct OpenProject {
    std::vector<QString> situation;
    QString path;
    QString title;
    double wallTemperature;
};

TEST_F(ProjectFilesWindow, CancelledOrFailedOpenLeavesTheOpenProjectAlone)
{
    // All cases run one after another on this one open project, so damage done by one case would
    // also show in those after it.
    const QString saved = saveAs("Anlage.qlp");
    ASSERT_TRUE(writeUnfitFiles(saved));
    // One byte more than the largest accepted image, and 1000 bytes, which fit no layout. The
    // cases below expect different causes for them: too large is no project file, too small is a
    // damaged one.
    ASSERT_TRUE(writeZeroImage(projectFile("gross.qlp"), projectImageSize + 1));
    ASSERT_TRUE(writeZeroImage(projectFile("klein.qlp"), 1000));

    // Plain copies taken before the first attempt, so that no later Open can change what is
    // compared against.
    const OpenProject before{treeTexts(form->TreeView1), form->PathName, form->windowTitle(),
                             slot(0, 1).TInnen};
    struct Case {
        const char *name;
        QString file; // empty: the dialog is cancelled
        // Null when nothing may be reported, which holds for the cancelled dialog alone.
        const char *reason;
    };
    const Case cases[] = {
        {"cancelled", QString(), nullptr},
        {"missing", projectFile("fehlt.qlp"), "Die Datei oder ihr Ordner ist nicht vorhanden."},
        {"truncated", projectFile("halb.qlp"), "beschädigt oder unvollständig"},
        {"not zlib", projectFile("text.qlp"), "Die Datei ist keine Projektdatei."},
        {"wrong size", projectFile("klein.qlp"), "beschädigt oder unvollständig"},
        {"oversized", projectFile("gross.qlp"), "Die Datei ist keine Projektdatei."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // shown() keeps growing through the whole test, so each case counts from here: a failed
        // Open adds two entries, the file dialog and the error box, while a cancelled one adds
        // only the dialog.
        const std::size_t boxes = scripted.shown().size();
        if (c.file.isEmpty())
            scripted.queueFileCancel();
        else
            scripted.queueFileName(c.file);
        form->OeffnenClick();

        if (c.reason) {
            ASSERT_EQ(scripted.shown().size(), boxes + 2);
            const ScriptedDialogs::Shown &box = scripted.shown().back();
            EXPECT_EQ(box.kind, DialogKind::Error);
            EXPECT_TRUE(box.text.contains(c.file)) << box.text.toStdString();
            EXPECT_TRUE(box.text.contains(QString::fromUtf8(c.reason))) << box.text.toStdString();
            EXPECT_TRUE(
                box.text.contains(QStringLiteral("Das geöffnete Projekt bleibt unverändert.")))
                << box.text.toStdString();
            // The Save As at the start did write a work file. A failed Open has to leave none, not
            // even that one.
            EXPECT_FALSE(QFile::exists(apppath() + QStringLiteral("Workfile.tmp")));
        } else {
            EXPECT_EQ(scripted.shown().size(), boxes + 1);
        }
        EXPECT_EQ(treeTexts(form->TreeView1), before.situation);
        EXPECT_EQ(form->PathName, before.path);
        EXPECT_EQ(form->windowTitle(), before.title);
        EXPECT_EQ(slot(0, 1).TInnen, before.wallTemperature);
        // A successful Open turns this flag off, so its staying on shows that the Open did not get
        // that far.
        EXPECT_TRUE(form->Neueingabe);
    }
}

// An image one byte short of a known layout was taken for the next older layout, which
// opened as an empty project that the next Save wrote over the damaged file.
TEST_F(ProjectFilesWindow, AnImageOneByteOffAKnownSizeIsRefusedAndTheOpenProjectStays)
{
    const QString saved = saveAs("Anlage.qlp");
    // A copy of the whole data set, kept on the heap because it is too large to put lightly on the
    // stack.
    const auto before = std::make_unique<TDatavariants>(*ws->Datavariantsdataset);
    // Three known sizes with one byte less and one byte more each make six attempts, all on the
    // same open project.
    for (const std::size_t known : {projectImageSize, projectImageSize50, projectImageSize40}) {
        for (const std::size_t size : {known - 1, known + 1}) {
            SCOPED_TRACE(size);
            const QString damaged = projectFile("kaputt.qlp");
            ASSERT_TRUE(writeZeroImage(damaged, size));
            scripted.queueFileName(damaged);
            form->OeffnenClick();

            const ScriptedDialogs::Shown &box = scripted.shown().back();
            EXPECT_EQ(box.kind, DialogKind::Error);
            EXPECT_TRUE(box.text.contains(damaged)) << box.text.toStdString();
            // Only the general sentence is checked, because the cause differs with the size: one
            // byte above the current layout is told as no project file, a size below it as a
            // damaged one.
            EXPECT_TRUE(box.text.contains(QStringLiteral("Das Projekt kann nicht geöffnet werden")))
                << box.text.toStdString();
            // Compares every variant and component at once, so even a partly loaded image would be
            // noticed.
            EXPECT_EQ(
                std::memcmp(ws->Datavariantsdataset.get(), before.get(), sizeof(TDatavariants)), 0);
            EXPECT_EQ(form->PathName, saved);
            EXPECT_EQ(form->windowTitle(), caption(saved));
        }
    }
}

// A folder, a FIFO or a device chosen in the open dialog is no project file: it is refused
// at once with the box of a damaged file, and the open project stays. Reading a FIFO would
// wait for a writer; a folder's size is absurd.
TEST_F(ProjectFilesWindow, AFolderAFifoOrADeviceIsRefusedAsADamagedFileAndTheProjectStays)
{
    const QString saved = saveAs("Anlage.qlp");
    const auto before = std::make_unique<TDatavariants>(*ws->Datavariantsdataset);
    const QString folder = projectFile("Ordner.qlp");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString fifo = projectFile("Rohr.qlp");
    // The owner may read and write the FIFO, so a refusal cannot come from missing permission and
    // must come from the kind of file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Set up before the first Open. If an Open did wait at the FIFO, the watchdog would let it go
    // on, and the check at the end would fail instead of the test hanging.
    const testing::FifoWatchdog watchdog(QFile::encodeName(fifo).toStdString());

    // /dev/zero delivers bytes without end, so reading it to its end would never finish.
    for (const QString &file : {folder, fifo, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(file.toStdString());
        const std::size_t boxes = scripted.shown().size();
        scripted.queueFileName(file);
        form->OeffnenClick();

        ASSERT_EQ(scripted.shown().size(), boxes + 2);
        const ScriptedDialogs::Shown &box = scripted.shown().back();
        EXPECT_EQ(box.kind, DialogKind::Error);
        EXPECT_TRUE(box.text.contains(file)) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QStringLiteral("beschädigt oder unvollständig")))
            << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QStringLiteral("Das geöffnete Projekt bleibt unverändert.")))
            << box.text.toStdString();
        EXPECT_EQ(std::memcmp(ws->Datavariantsdataset.get(), before.get(), sizeof(TDatavariants)),
                  0);
        EXPECT_EQ(form->PathName, saved);
        EXPECT_EQ(form->windowTitle(), caption(saved));
    }
    // Asked once after the loop, as the watchdog remembers whether it had to step in.
    EXPECT_FALSE(watchdog.released()) << "the open waited at the FIFO";
}

// An open that breaks off with an exception (here the system call that reserves the work
// file's room) does not leave the wait cursor behind.
TEST_F(ProjectFilesWindow, AnOpenThatThrowsLeavesTheNormalCursor)
{
    const QString saved = saveAs("Anlage.qlp");
    // Only the reserving call is replaced; writing and the wait for the lock stay the real ones. A
    // lambda without captures can stand in as a plain function pointer.
    const WorkFileCalls throwing{
        [](int, int, off_t, off_t) -> int { throw std::runtime_error("the system breaks down"); },
        ::pwrite, workFileLockWait};
    const WorkFileCalls *former = replaceWorkFileCalls(&throwing);
    scripted.queueFileName(saved);
    // EXPECT_THROW catches the exception and lets the test go on, so the next line does put the
    // former calls back. Without that, a pointer to the local `throwing` would outlive it.
    EXPECT_THROW(form->OeffnenClick(), std::runtime_error);
    replaceWorkFileCalls(former);
    EXPECT_FALSE(isWaitCursorShown());
}

// The texts a failed save or open shows, in the interface language.
struct FileErrorTexts {
    // The tables below fill these fields by position, so a new text has to go into the same place
    // in every language.
    int language;
    const char *noPermission;
    const char *diskFull;
    const char *notAProjectFile;
    const char *damaged;
    const char *keepsFormerContent;
    const char *noFileCreated;
    const char *openProjectUnchanged;
};

TEST_F(ProjectFilesWindow, AFailedSaveOrOpenNamesItsCauseInTheInterfaceLanguage)
{
    const FileErrorTexts languages[] = {
        {German, "Keine Berechtigung für die Datei oder ihren Ordner.", "Der Datenträger ist voll.",
         "Die Datei ist keine Projektdatei.", "Die Projektdatei ist beschädigt oder unvollständig.",
         "Die Datei behält ihren bisherigen Inhalt.", "Es wurde keine Datei angelegt.",
         "Das geöffnete Projekt bleibt unverändert."},
        {English, "No permission for the file or its folder.", "The disk is full.",
         "The file is not a project file.", "The project file is damaged or incomplete.",
         "The file keeps its former content.", "No file has been created.",
         "The open project remains unchanged."},
    };
    const QString saved = saveAs("Anlage.qlp");
    const QByteArray savedBytes = contentOf(saved);
    const QString writeProtected = projectFile("geschuetzt.qlp");
    ASSERT_TRUE(QFile::copy(saved, writeProtected));
    // Only the file is protected; its folder stays writable. A save that renames a temporary file
    // over it needs just the folder's permission, so the refusal shows that the file's own
    // permission is looked at too.
    ASSERT_TRUE(QFile::setPermissions(writeProtected, QFileDevice::ReadOwner));
    ASSERT_TRUE(writeUnfitFiles(saved));
    const QString workFile = apppath() + QStringLiteral("Workfile.tmp");
    // No attempt may create this file. It is checked at the end of each language, so the second
    // round again starts without it.
    const QString fresh = projectFile("Neu.qlp");

    for (const FileErrorTexts &language : languages) {
        SCOPED_TRACE(language.language);
        // The language is set first, so that the call after it chooses the texts by the new value.
        VersionSprache.Sprache = language.language;
        Versionspracheauswahl();
        const auto u8 = [](const char *text) { return QString::fromUtf8(text); };
        struct Case {
            const char *name;
            std::function<void()> attempt;
            const char *cause;
            const char *consequence;
        };
        // With a path in PathName, Speichern1Click saves there without a dialog. A failing save
        // therefore shows one box and a failing Open two entries, which is why the check below
        // asks only for more than before.
        const auto saveTo = [&](const QString &file) {
            form->PathName = file;
            form->Speichern1Click();
        };
        const auto open = [&](const QString &file) {
            scripted.queueFileName(file);
            form->OeffnenClick();
        };
        // The attempt is captured by value, since the parameter is gone when the wrapper runs. The
        // limit lasts only for the call and is lifted before the results are checked.
        const auto onAFullDisk = [](std::function<void()> attempt) {
            return [attempt] {
                // 1 << 20 is 1,048,576 bytes. The unpacked image in the work file is larger than
                // that, so writing it breaks off as on a full disk.
                const testing::FileSizeLimit diskFull(1 << 20);
                attempt();
            };
        };
        const Case cases[] = {
            {"write-protected file", [&] { saveTo(writeProtected); }, language.noPermission,
             language.keepsFormerContent},
            {"full disk, existing file", onAFullDisk([&] { saveTo(saved); }), language.diskFull,
             language.keepsFormerContent},
            {"full disk, new file", onAFullDisk([&] { saveTo(fresh); }), language.diskFull,
             language.noFileCreated},
            {"full disk, open", onAFullDisk([&] { open(saved); }), language.diskFull,
             language.openProjectUnchanged},
            {"not a project file", [&] { open(projectFile("text.qlp")); }, language.notAProjectFile,
             language.openProjectUnchanged},
            {"damaged", [&] { open(projectFile("halb.qlp")); }, language.damaged,
             language.openProjectUnchanged},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            const std::size_t boxes = scripted.shown().size();
            c.attempt();
            ASSERT_GT(scripted.shown().size(), boxes);
            const ScriptedDialogs::Shown &box = scripted.shown().back();
            EXPECT_EQ(box.kind, DialogKind::Error);
            EXPECT_TRUE(box.text.contains(u8(c.cause))) << box.text.toStdString();
            EXPECT_TRUE(box.text.contains(u8(c.consequence))) << box.text.toStdString();
            // A file that never existed has no former content, so the two consequences must not
            // appear together.
            if (c.consequence == language.noFileCreated) {
                EXPECT_FALSE(box.text.contains(u8(language.keepsFormerContent)));
            }
            EXPECT_FALSE(QFile::exists(workFile));
        }
        // Over all the attempts of this language, nothing was created at the new path and the
        // existing project kept its bytes.
        EXPECT_FALSE(QFile::exists(fresh));
        EXPECT_EQ(contentOf(saved), savedBytes);
    }
    // VersionSprache and the texts chosen by it are shared beyond this test, so German is set
    // again for whatever runs next.
    VersionSprache.Sprache = German;
    Versionspracheauswahl();
}

TEST_F(ProjectFilesWindow, AnOlderFileIsShownAndSavedBackInTheCurrentLayout)
{
    testing::OlderImage image(testing::OlderVersion::V40);
    image.putString(0, 0, {732, 3072}, "Cube");
    // The older layout stores one byte per character, and \xFC is the u umlaut there. The escape
    // ends before the "h", which is no hexadecimal digit.
    image.putString(0, 0, {793, 3328}, "K\xFChlraum");
    image.putString(0, 0, {244, 1024}, "Fa. M\xFCller"); // Firma
    const QString old = projectFile("alt40.qlp");
    ASSERT_TRUE(testing::writeCompressedImage(old, image.bytes()));

    scripted.queueFileName(old);
    form->OeffnenClick();
    EXPECT_EQ(treeTexts(form->TreeView1), (std::vector<QString>{QStringLiteral("Kühlraum")}));
    EXPECT_EQ(form->Edit7->text(), QStringLiteral("Fa. Müller"));

    // PathName is now the older file, so this save asks nothing and writes over that very file.
    // The one entry in shown() is the dialog of the Open.
    form->Speichern1Click();
    EXPECT_EQ(scripted.unanswered(), 0);
    EXPECT_EQ(scripted.shown().size(), 1u);
    // Reads the file back without the window and unpacks it to a work file in the test's own
    // folder, leaving the one in the data folder alone.
    const LoadedProject again = loadProjectFile(
        old.toStdString(), files.filePath(QStringLiteral("Workfile.tmp")).toStdString());
    ASSERT_EQ(again.error, ProjectFileError::None);
    EXPECT_EQ(again.layout, ImageLayout::Current);
    EXPECT_EQ(readText((*again.project)[0][0].Name), u"Kühlraum");
}

TEST_F(ProjectFilesWindow, AFailedSaveAsKeepsTheFormerName)
{
    const QString saved = saveAs("Anlage.qlp");
    // The folder "fehlt" does not exist, so no file can be created there.
    const QString unreachable = files.filePath(QStringLiteral("fehlt/Anlage.qlp"));
    scripted.queueFileName(unreachable);
    form->Speichernunter1Click();

    const ScriptedDialogs::Shown &box = scripted.shown().back();
    EXPECT_EQ(box.kind, DialogKind::Error);
    EXPECT_TRUE(box.text.contains(unreachable));
    // If the new path were taken over before the save had succeeded, the next Save would go to the
    // unreachable place as well.
    EXPECT_EQ(form->PathName, saved);
    EXPECT_EQ(form->windowTitle(), caption(saved));
}

// The work file is written while the window fills in. Where it fails on the way (here a
// file size limit, as a full disk), the project is open all the same: the user is told
// that its work file is missing, and no partial one stays behind.
TEST_F(ProjectFilesWindow, AWorkFileThatFailsWhileTheWindowFillsIsToldAndTheProjectIsOpen)
{
    const QString saved = saveAs("Anlage.qlp");
    const QString workFile = apppath() + QStringLiteral("Workfile.tmp");
    // A complete work file is there beforehand, so its absence at the end shows that it was
    // removed and not merely never written.
    ASSERT_EQ(QFileInfo(workFile).size(), static_cast<qint64>(projectImageSize));
    const std::vector<QString> situation = treeTexts(form->TreeView1);
    // The full-disk Open in the test of the error texts has no such call before it and is refused.
    // After Button7Click the same limit lets the project open and costs only the work file.
    form->Button7Click();
    const std::size_t boxes = scripted.shown().size();
    {
        // The project file is only read, so the limit touches the work file alone. The block ends
        // before the checks and lifts it.
        const testing::FileSizeLimit diskFull(1 << 20);
        scripted.queueFileName(saved);
        form->OeffnenClick();
    }

    ASSERT_EQ(scripted.shown().size(), boxes + 2);
    const ScriptedDialogs::Shown &box = scripted.shown().back();
    EXPECT_EQ(box.kind, DialogKind::Error);
    EXPECT_TRUE(box.text.contains(
        QStringLiteral("Die Arbeitsdatei kann nicht geschrieben werden: ") + workFile))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QStringLiteral("Der Datenträger ist voll.")))
        << box.text.toStdString();
    // The other project has been opened by now, so the sentence of a refused Open would be false
    // here.
    EXPECT_FALSE(box.text.contains(QStringLiteral("bleibt unverändert"))) << box.text.toStdString();
    EXPECT_EQ(treeTexts(form->TreeView1), situation);
    EXPECT_EQ(form->PathName, saved);
    EXPECT_FALSE(form->Neueingabe);
    EXPECT_FALSE(QFile::exists(workFile));
}

// A project file with values out of range opens repaired, while its work file holds the
// image as the file has it.
TEST_F(ProjectFilesWindow, AProjectThatNeedsRepairOpensRepairedAndItsWorkFileAsUnpacked)
{
    // Changed in a copy, so the open project keeps valid values and the bad ones can reach the
    // window only through the file.
    auto damaged = std::make_unique<TDatavariants>(*ws->Datavariantsdataset);
    (*damaged)[0][1].Schicht[2].Dickenanzahl = 5000;
    (*damaged)[1][0].Medium = 7;
    // A span owns no bytes, so `damaged` has to live until the work file has been compared with it
    // at the end.
    const std::span<const std::byte> image = projectImage(*damaged);
    const QString file = projectFile("repariert.qlp");
    ASSERT_TRUE(testing::writeCompressedImage(file, image));
    form->Button7Click();

    scripted.queueFileName(file);
    form->OeffnenClick();

    // The single entry is the file dialog: the repair is made without a message.
    EXPECT_EQ(scripted.shown().size(), 1u);
    // The stored 5000 comes back as 20, and the stored medium 7 as -1.
    EXPECT_EQ(slot(0, 1).Schicht[2].Dickenanzahl, 20);
    EXPECT_EQ(slot(1, 0).Medium, -1);
    EXPECT_EQ(treeTexts(form->TreeView1),
              (std::vector<QString>{QStringLiteral("Dampfleitung"), QStringLiteral("Kesselwand"),
                                    QStringLiteral("Kondensat")}));
    const QByteArray workFile = contentOf(apppath() + QStringLiteral("Workfile.tmp"));
    ASSERT_EQ(workFile.size(), static_cast<qsizetype>(image.size()));
    EXPECT_EQ(std::memcmp(workFile.constData(), image.data(), image.size()), 0);
}

// A FIFO named as the work file would hold an open of it until some program read it: Save and
// Open tell at once that the work file cannot be written, and leave the FIFO as it is.
TEST_F(ProjectFilesWindow, AFifoInPlaceOfTheWorkFileIsToldAtOnce)
{
    const QString saved = saveAs("Anlage.qlp");
    const QByteArray savedBytes = contentOf(saved);
    const QString workFile = apppath() + QStringLiteral("Workfile.tmp");
    // mkfifo fails on a name that exists, so the work file written by the save has to go first.
    ASSERT_TRUE(QFile::remove(workFile));
    ASSERT_EQ(::mkfifo(QFile::encodeName(workFile).constData(), 0600), 0);
    const testing::FifoWatchdog watchdog(QFile::encodeName(workFile).toStdString());

    const std::pair<const char *, std::function<void()>> attempts[] = {
        {"save", [&] { form->Speichern1Click(); }},
        {"open",
         [&] {
             scripted.queueFileName(saved);
             form->OeffnenClick();
         }},
    };
    for (const auto &[name, attempt] : attempts) {
        SCOPED_TRACE(name);
        const std::size_t boxes = scripted.shown().size();
        attempt();
        ASSERT_GT(scripted.shown().size(), boxes);
        const ScriptedDialogs::Shown &box = scripted.shown().back();
        EXPECT_EQ(box.kind, DialogKind::Error);
        EXPECT_TRUE(box.text.contains(
            QStringLiteral("Die Arbeitsdatei kann nicht geschrieben werden: ") + workFile))
            << box.text.toStdString();
        // Still there and still no regular file: the FIFO was neither deleted nor replaced by a
        // real work file.
        EXPECT_EQ(QFileInfo(workFile).isFile(), false);
        EXPECT_TRUE(QFileInfo::exists(workFile));
        EXPECT_EQ(contentOf(saved), savedBytes);
    }
    EXPECT_FALSE(watchdog.released()) << "Save or Open waited at the FIFO";
}

// The work file's lock as another running calculator holds it, in a process of its own.
class OtherCalculator {
public:
    // The lock lies on a file beside the work file, named with ".lock" added, and is created if
    // needed. A flock belongs to the open file description, so this descriptor conflicts with one
    // the calculator opens itself, even within the same process.
    explicit OtherCalculator(const QString &workFile)
        : descriptor_(::open(QFile::encodeName(workFile + QStringLiteral(".lock")).constData(),
                             O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {
    }
    ~OtherCalculator() { release(); }
    // A copy would close the same descriptor a second time and could hit a file opened since.
    OtherCalculator(const OtherCalculator &) = delete;
    OtherCalculator &operator=(const OtherCalculator &) = delete;

    // LOCK_NB returns false at once when the lock is taken elsewhere, so the test cannot get stuck
    // here.
    bool take() { return ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0; }
    void release()
    {
        // Closing the descriptor drops the lock. The -1 set afterwards makes a second call do
        // nothing, which is needed as both the timer and the destructor call this.
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = -1;
    }

private:
    int descriptor_;
};

// While another running calculator writes the work file, Save and Open do not wait unseen: a
// box says that another calculator uses the work file and what follows once it is done, while
// the window handles its events. Cancelled, nothing is saved or opened and that calculator's
// work file stays; waited for, the save or open follows once it lets the lock go.
TEST_F(ProjectFilesWindow, AnotherCalculatorsWorkFileIsWaitedForInACancellableBox)
{
    const QString saved = saveAs("Anlage.qlp");
    const QString workFile = apppath() + QStringLiteral("Workfile.tmp");
    const QString inUse =
        QStringLiteral(
            "Eine andere laufende Sitzung des Programms verwendet gerade die Arbeitsdatei: ") +
        workFile;
    // The same content as the saved project under another path, so PathName tells whether the Open
    // went through.
    const QString others = projectFile("Andere.qlp");
    ASSERT_TRUE(QFile::copy(saved, others));
    const QByteArray savedBytes = contentOf(saved);
    const QString fresh = projectFile("Neu.qlp");

    struct Case {
        const char *name;
        std::function<bool()> attempt; // whether the save or open was done
        const char *then;
        Answer answer;
    };
    const auto save = [&] {
        scripted.queueFileName(fresh);
        form->Speichernunter1Click();
        return QFile::exists(fresh);
    };
    const auto open = [&] {
        scripted.queueFileName(others);
        form->OeffnenClick();
        return form->PathName == others;
    };
    const Case cases[] = {
        {"save cancelled", save, "Das Projekt wird gespeichert, sobald sie damit fertig ist.",
         Answer::Cancel},
        {"open cancelled", open, "Das Projekt wird geöffnet, sobald sie damit fertig ist.",
         Answer::Cancel},
        {"save waited for", save, "Das Projekt wird gespeichert, sobald sie damit fertig ist.",
         Answer::Ok},
        {"open waited for", open, "Das Projekt wird geöffnet, sobald sie damit fertig ist.",
         Answer::Ok},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A finished case leaves PathName at the file it saved or opened and may leave `fresh`
        // behind. Both are set back, so each case starts alike.
        form->PathName = saved;
        QFile::remove(fresh);
        QFile(workFile).remove();
        QFile othersImage(workFile);
        ASSERT_TRUE(othersImage.open(QIODevice::WriteOnly));
        // A text no calculator would write, so that an untouched work file can be told from a
        // rewritten one.
        othersImage.write("the other calculator's image");
        othersImage.close();
        OtherCalculator other(workFile);
        ASSERT_TRUE(other.take());
        // The other calculator is done a little later; the box handles the window's events
        // meanwhile, this one among them.
        bool eventsHandled = false;
        // The timer fires only while events are handled, and only it releases the lock. A wait
        // that blocked the window would therefore never see the lock come free.
        QTimer::singleShot(100, [&] {
            eventsHandled = true;
            other.release();
        });
        const std::size_t boxes = scripted.shown().size();
        scripted.queueAnswer(c.answer);

        const bool done = c.attempt();

        // The file dialog, then the waiting box.
        ASSERT_EQ(scripted.shown().size(), boxes + 2);
        const ScriptedDialogs::Shown &box = scripted.shown().back();
        EXPECT_EQ(box.kind, DialogKind::Waiting);
        EXPECT_TRUE(box.text.contains(inUse)) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QString::fromUtf8(c.then))) << box.text.toStdString();
        if (c.answer == Answer::Cancel) {
            EXPECT_FALSE(done);
            EXPECT_EQ(contentOf(workFile), QByteArray("the other calculator's image"));
            EXPECT_FALSE(QFile::exists(fresh));
            EXPECT_EQ(form->PathName, saved);
        } else {
            // The lock was free only after the timer had run, so a finished save or open means
            // that the box handled events. The work file now has the size of a full image in place
            // of the short text.
            EXPECT_TRUE(done);
            EXPECT_TRUE(eventsHandled);
            EXPECT_EQ(QFileInfo(workFile).size(), static_cast<qint64>(projectImageSize));
        }
        EXPECT_EQ(contentOf(saved), savedBytes);
        EXPECT_EQ(scripted.unanswered(), 0);
        // The timer of a cancelled wait is not left to fire after the other calculator is gone.
        QCoreApplication::processEvents();
        // The lambda refers to `eventsHandled` and `other` of this turn, so the turn must not end
        // before it has run. Each wait is limited to 10 ms, then the flag is looked at again.
        while (!eventsHandled)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
}

} // namespace
} // namespace quilora
