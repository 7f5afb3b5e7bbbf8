#include "MainWindowFixture.h"
#include "SkippingSettings.h"

#include "mainwindow/HelpFile.h"
#include "mainwindow/ProgramWindows.h"
#include "mainwindow/WindowsAfterFirstPaint.h"
#include "messages/CountryButtons.h"
#include "messages/LanguageCodes.h"
#include "messages/LanguageTables.h"
#include "messages/MessageTable.h"
#include "messages/SettingsFile.h"
#include "messages/TVersionSprache.h"
#include "platform/DataFolder.h"
#include "platform/PictureNames.h"
#include "platform/ProgramFolder.h"
#include "platform/ScriptedDialogs.h"
#include "productdb/DatabaseOpening.h"
#include "productdb/Schema.h"
#include "productdb/windows/TForm7.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace quilora {
namespace {

// Start-up over a fresh data folder; the country dialog is answered by the test.
class Startup : public testing::MainWindowTest {
protected:
    void SetUp() override
    {
        QDir(apppath()).removeRecursively();
        ASSERT_TRUE(ensureDataFolder(apppath()));
        VersionSprache = {};
        form->showCountryDialog = [this](TForm11 &) { ++dialogShown; };
    }

    // Settings in the language `Sprache` that skip the country dialog.
    void writeSkippingSettings(int Sprache)
    {
        ASSERT_TRUE(testing::writeSettingsSkippingCountryDialog(Sprache));
    }

    int dialogShown = 0;
};

TEST_F(Startup, WithSettingsThatSkipTheDialogShowsAnEmptyNewProject)
{
    writeSkippingSettings(1);
    form->Button7Click();

    EXPECT_EQ(dialogShown, 0);
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("Quilora          Aktuelles Projekt:      Unbenannte Berechnung"));
    EXPECT_EQ(form->PathName, QStringLiteral("Unbenannte Berechnung"));
    EXPECT_TRUE(form->Neueingabe);
    EXPECT_EQ(form->DateTimePicker1->date(), QDate::currentDate());
    EXPECT_EQ(form->Label75->text(), QStringLiteral("EUR"));
    EXPECT_EQ(form->Label76->text(), QStringLiteral("EUR"));
    EXPECT_FALSE(form->endAfterStartup);

    for (QWidget *panel : {form->Panel15, form->Panel4, form->Panel20, form->Panel3, form->Panel19})
        EXPECT_FALSE(panel->isEnabled()) << panel->objectName().toStdString();
    for (QWidget *hidden : std::initializer_list<QWidget *>{
             form->Button14,  form->Button15,   form->Button16,   form->Button17, form->Button1,
             form->Button11,  form->Button12,   form->Button18,   form->BitBtn3,  form->BitBtn4,
             form->BitBtn5,   form->BitBtn6,    form->BitBtn7,    form->BitBtn8,  form->BitBtn9,
             form->BitBtn10,  form->BitBtn11,   form->BitBtn12,   form->BitBtn13, form->BitBtn14,
             form->Combobox1, form->ComboBox14, form->ComboBox17, form->Label95})
        EXPECT_FALSE(hidden->isVisibleTo(form.get())) << hidden->objectName().toStdString();
    EXPECT_TRUE(form->Label31->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Panel14->isVisibleTo(form.get()));
    // Only a country dialog ticked for it asks for updates; skipping the dialog never does.
    EXPECT_FALSE(updatecheck);
}

TEST_F(Startup, FirstStartShowsTheCountryDialogBeforeTheWindow)
{
    form->Button7Click();
    EXPECT_EQ(dialogShown, 1);
    EXPECT_TRUE(QFileInfo::exists(apppath() + QStringLiteral("QLP.cfg")));
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("Unbenannte Berechnung")));
}

TEST_F(Startup, EnglishInterfaceCaptionsTheWindowInEnglish)
{
    writeSkippingSettings(2);
    form->Button7Click();
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("Quilora          Current project:      Unbenannte Berechnung"));
}

TEST_F(Startup, NoticesCarryTheHeadingAndAnEmptyNoticeEmptiesOnlyTheBox)
{
    writeSkippingSettings(1);
    form->Button7Click();
    form->Eingabehinweis("X");
    EXPECT_EQ(form->Edit65->text(), QStringLiteral("Hinweis: X"));
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("Hinweis: X"));
    form->Schichterror("");
    EXPECT_EQ(form->Edit65->text(), QStringLiteral("Hinweis: X"));
    EXPECT_EQ(form->Memo1->toPlainText(), QString());
}

TEST_F(Startup, LeavingTheStartScreenShowsTheInputPanelsAndSwitchesToTheSituation)
{
    overrideApplicationfolder(QStringLiteral(QUILORA_PROGRAM_FOLDER "/"));
    writeSkippingSettings(1);
    form->Button7Click();
    form->PageControl1->setCurrentWidget(form->TabSheet2);
    ws->Variante = 1;
    form->Button5Click();
    overrideApplicationfolder({});
    EXPECT_FALSE(form->Panel14->isVisibleTo(form.get()));
    for (QWidget *panel : {form->Panel1, form->Panel3, form->Panel2, form->Panel15})
        EXPECT_TRUE(panel->isVisibleTo(form.get())) << panel->objectName().toStdString();
    EXPECT_FALSE(form->Panel3->isEnabled());
    EXPECT_FALSE(form->Button5->isVisibleTo(form.get()));
    // The component switch of the empty project: the Situation's slot, no geometry, the
    // empty sketch.
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
    EXPECT_EQ(ws->Variante, 0);
    EXPECT_EQ(ws->Datengeometrie, 0);
    EXPECT_EQ(form->Image1->pixmap().size(), QSize(320, 250));
    EXPECT_TRUE(form->Edit65->text().isEmpty());
}

// Project › New on the start picture opens the input screen of the new, empty project, as a
// click on the picture does, and asks nothing; the project stays unchanged.
TEST_F(Startup, NewOnTheStartScreenShowsTheInputScreenOfTheNewProject)
{
    overrideApplicationfolder(QStringLiteral(QUILORA_PROGRAM_FOLDER "/"));
    writeSkippingSettings(1);
    form->Button7Click();
    ScriptedDialogs boxes;
    ScopedDialogs scripted{boxes};
    form->ffnen1->trigger();
    overrideApplicationfolder({});
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(form->Panel14->isVisibleTo(form.get()));
    for (QWidget *panel : {form->Panel1, form->Panel3, form->Panel2, form->Panel15})
        EXPECT_TRUE(panel->isVisibleTo(form.get())) << panel->objectName().toStdString();
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
    // The empty project's look: a component is to be chosen first.
    EXPECT_TRUE(form->Label31->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Panel3->isEnabled());
    EXPECT_TRUE(form->BitBtn15->isVisibleTo(form.get()));
    EXPECT_EQ(form->TreeView1->topLevelItemCount(), 0);
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("Unbenannte Berechnung")));
    EXPECT_FALSE(form->projectChanged());

    // A second New on the input screen keeps it.
    form->ffnen1->trigger();
    EXPECT_FALSE(form->Panel14->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Panel1->isVisibleTo(form.get()));
}

TEST_F(Startup, ClosingTheMainWindowEndsTheProgramAlsoWithAnotherWindowOpen)
{
    writeSkippingSettings(1);
    form->Button7Click();
    QWidget otherWindow;
    otherWindow.show();
    form->show();
    QTimer::singleShot(0, form.get(), [this] { form->close(); });
    EXPECT_TRUE(testing::loopEndedByProgram());
    EXPECT_FALSE(form->isVisible());
}

// The notice names the missing file in the interface language.
TEST_F(Startup, AMissingStartPictureIsNoticedAndTheStartGoesOn)
{
    for (const int language : {German, English, French, Japanese}) {
        SCOPED_TRACE(::testing::Message() << "language " << language);
        QTemporaryDir emptyProgramFolder;
        overrideApplicationfolder(emptyProgramFolder.path() + QLatin1Char('/'));
        writeSkippingSettings(language);
        form->Button7Click();
        overrideApplicationfolder({});
        const QString notice = form->Memo1->toPlainText();
        const QString notFound = QString::fromStdString(languageTexts(language)[407]);
        ASSERT_FALSE(notFound.isEmpty());
        EXPECT_TRUE(notice.contains(notFound + emptyProgramFolder.path() +
                                    QStringLiteral("/Quilora_920_690.jpg")))
            << notice.toStdString();
        if (language != German) {
            EXPECT_FALSE(notice.contains(QStringLiteral("Bild"))) << notice.toStdString();
        }
        EXPECT_EQ(form->DateTimePicker1->date(), QDate::currentDate());
        EXPECT_TRUE(form->Label31->isVisibleTo(form.get()));
    }
}

// A translated interface whose layout file is missing from the program folder starts with
// German windows and says so once, naming the file; German needs no layout file.
TEST_F(Startup, AMissingLayoutFileIsNoticedOnce)
{
    // A program folder with the start picture but without any layout file.
    QTemporaryDir programFolder;
    const QString picture = QString::fromLatin1(startPictureFile.data(), startPictureFile.size());
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILORA_PROGRAM_FOLDER "/") + picture,
                            programFolder.filePath(picture)));
    overrideApplicationfolder(programFolder.path() + QLatin1Char('/'));
    writeSkippingSettings(3);
    form->Button7Click();
    overrideApplicationfolder({});
    const QString notice = form->Memo1->toPlainText();
    const QString missing = QString::fromStdString(textstr[403]);
    ASSERT_FALSE(missing.isEmpty());
    EXPECT_EQ(notice.count(missing), 1) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("Quilora_1036.qm"))) << notice.toStdString();
    // The French message, not the German one.
    EXPECT_NE(textstr[403], languageTexts(German)[403]);
}

TEST_F(Startup, ShowsTheStartPictureOfTheProgramFolder)
{
    overrideApplicationfolder(QStringLiteral(QUILORA_PROGRAM_FOLDER "/"));
    writeSkippingSettings(1);
    form->Button7Click();
    overrideApplicationfolder({});
    ASSERT_FALSE(form->Image3->pixmap().isNull());
    EXPECT_EQ(form->Image3->pixmap().size(), QSize(920, 690));
    EXPECT_TRUE(form->Edit65->text().isEmpty());
}

// The windows are created with the product database opened where its window is made.
class ProductDatabaseStartup : public Startup {
protected:
    QString dataFile() const { return apppath() + QLatin1String(productdb::productDatabaseFile); }
    productdb::DatabasePlaces places() const { return {apppath(), programFolder.path()}; }

    std::unique_ptr<ProgramWindows> createWindows()
    {
        writeSkippingSettings(1);
        form->Button7Click();
        return std::make_unique<ProgramWindows>(*ws, *form, places());
    }

    QTemporaryDir programFolder;
    ScriptedDialogs boxes;
    ScopedDialogs scripted{boxes};
};

TEST_F(ProductDatabaseStartup, FirstStartCopiesTheDeliveredDatabaseIntoTheDataFolder)
{
    {
        productdb::ProductDatabase delivered;
        ASSERT_TRUE(
            delivered.open(programFolder.filePath(QLatin1String(productdb::productDatabaseFile)),
                           productdb::ProductDatabase::OpenMode::Create, nullptr));
        ASSERT_TRUE(productdb::createSchema(delivered.db(), nullptr));
        QSqlQuery catalogue(delivered.db());
        ASSERT_TRUE(catalogue.exec("INSERT INTO Sprache_Produktkatalog "
                                   "VALUES (NULL, 'Dämmstoffe', 3, 1, 1000)"));
    }
    const std::unique_ptr<ProgramWindows> windows = createWindows();
    EXPECT_TRUE(boxes.shown().empty());
    // The database window lists the copied database.
    ASSERT_EQ(windows->window(QStringLiteral("Form7")), windows->form7());
    const productdb::ProductListModel &catalogues =
        *windows->form7()->catalogueModel(productdb::Kind::Materials);
    ASSERT_EQ(catalogues.rowCount(), 1);
    EXPECT_EQ(catalogues.rowAt(0)->text("Materialkatalog"), QStringLiteral("Dämmstoffe"));
    EXPECT_TRUE(QFileInfo::exists(dataFile()));
    ASSERT_TRUE(windows->productDatabase().isOpen());
}

TEST_F(ProductDatabaseStartup, ADamagedDatabaseIsOneMessageAndTheProgramGoesOnWithoutProducts)
{
    QFile damaged(dataFile());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(2048, '\x7f'));
    damaged.close();

    const std::unique_ptr<ProgramWindows> windows = createWindows();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, DialogKind::Error);
    EXPECT_TRUE(boxes.shown()[0].text.contains(dataFile()));
    EXPECT_FALSE(windows->productDatabase().isOpen());
    // Every window is still made, the thermal-bridge catalogue after the database's.
    EXPECT_EQ(windows->inCreationOrder().size(), 18);
    EXPECT_NE(windows->window(QStringLiteral("Form15")), nullptr);
    EXPECT_EQ(windows->form7()->catalogueModel(productdb::Kind::Materials)->rowCount(), 0);
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("Quilora          Aktuelles Projekt:      Unbenannte Berechnung"));
}

// On its first paint, asks for something with a key press that is handled before the
// events queued so far, as a key the user pressed while the window appeared.
class KeyRightAfterThePaint : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QCoreApplication::postEvent(
                watched, new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier),
                Qt::HighEventPriority);
        }
        return false;
    }
};

// A box that cannot open the database handles the events waiting meanwhile, as a shown
// box does; among them is the making of the windows queued by the first paint. The
// start-up still makes one set of windows and shows one box.
TEST_F(ProductDatabaseStartup, ABoxShownWhileTheWindowsAreMadeMakesThemOnce)
{
    QFile damaged(dataFile());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(2048, '\x7f'));
    damaged.close();
    boxes.runEventLoops();
    writeSkippingSettings(1);
    form->Button7Click();

    // Installed first, so it sees the paint after the watch that queues the making.
    KeyRightAfterThePaint key;
    form->installEventFilter(&key);
    WindowsAfterFirstPaint deferred(*ws, *form, places());
    form->show();
    QElapsedTimer waited;
    waited.start();
    while (!deferred.windows() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();

    ASSERT_NE(deferred.windows(), nullptr);
    EXPECT_EQ(boxes.shown().size(), 1u);
    int databaseWindows = 0;
    for (const QWidget *window : QApplication::topLevelWidgets())
        databaseWindows += window->objectName() == QLatin1String("Form7");
    EXPECT_EQ(databaseWindows, 1);
    EXPECT_EQ(deferred.windows()->inCreationOrder().size(), 18);
}

TEST_F(ProductDatabaseStartup, TheHelpMenuShowsTheInformationAndChangeLogWindowsOfTheProgram)
{
    const std::unique_ptr<ProgramWindows> windows = createWindows();
    QWidget *information = windows->window(QStringLiteral("Form3"));
    QWidget *changeLog = windows->window(QStringLiteral("Form21"));
    ASSERT_NE(information, nullptr);
    ASSERT_NE(changeLog, nullptr);
    EXPECT_FALSE(information->isVisible());
    form->Info1->trigger();
    form->ChangeLog1->trigger();
    EXPECT_TRUE(information->isVisible());
    EXPECT_EQ(information->windowTitle(), QStringLiteral("Information"));
    EXPECT_TRUE(changeLog->isVisible());
    EXPECT_EQ(changeLog->windowTitle(), QStringLiteral("Änderungsprotokoll"));
}

TEST(HelpFile, FollowsTheInterfaceLanguage)
{
    const std::pair<int, const char *> cases[] = {
        {1, "QLHelpGER.html"},
        {2, "QLHelpENG.html"},
        {3, "QLHelpFRA.html"},
        {4, "QLHelpESN.html"},
        {5, "QLHelpENG.html"},
        {10, "QLHelpENG.html"},
        {12, "QLHelpENG.html"},
        {0, ""},
        {7, ""},
    };
    for (const auto &[language, file] : cases)
        EXPECT_EQ(helpFileName(language), QString::fromLatin1(file)) << language;
}

} // namespace
} // namespace quilora
