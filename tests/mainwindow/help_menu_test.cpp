/*
 * Runs the commands of the help menu against a recording desktop and scripted message boxes, then
 * checks the help pages on disk. The window tests set the global VersionSprache or the form's
 * addresses, trigger a menu action or its click handler, and read back which target was handed to
 * the desktop, which box appeared or what the opened window shows. The page tests need no window:
 * they read the HTML files from QUILORA_PROGRAM_FOLDER as text and search them with patterns and
 * phrases. VersionSprache is shared by the whole process, so the fixture resets it around each
 * window test.
 */
#include "MainWindowFixture.h"

#include "mainwindow/HelpFile.h"
#include "mainwindow/TForm21.h"
#include "mainwindow/TForm3.h"
#include "messages/SettingsFile.h"
#include "messages/TVersionSprache.h"
#include "platform/PictureNames.h"
#include "platform/ProgramFolder.h"
#include "platform/RecordingShell.h"
#include "platform/ScriptedDialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

#include <vector>

namespace quilora {
namespace {

// The help menu of a main window whose desktop only records what it is asked to open.
class HelpMenu : public testing::MainWindowTest {
protected:
    void SetUp() override
    {
        // The reset comes first: after Versionfestlegen it would wipe what that call had filled
        // in.
        VersionSprache = {};
        Versionfestlegen(VersionSprache);
    }
    // Without this, a language or release set here would carry over into later tests of the same
    // process.
    void TearDown() override { VersionSprache = {}; }

    // Each recorder is declared before the guard that refers to it. Members are destroyed in
    // reverse order, so the guard is gone before its recorder.
    RecordingShell desktop;
    ScopedShell recordingShell{desktop};
    ScriptedDialogs boxes;
    ScopedDialogs scriptedBoxes{boxes};
};

TEST_F(HelpMenu, OpensTheHelpPagesOfTheInterfaceLanguage)
{
    // Languages 1 to 4 have pages of their own; 5 and 10 to 13 share the English one.
    const std::pair<int, const char *> cases[] = {
        {1, "QLHelpGER.html"},  {2, "QLHelpENG.html"},  {3, "QLHelpFRA.html"},
        {4, "QLHelpESN.html"},  {5, "QLHelpENG.html"},  {10, "QLHelpENG.html"},
        {11, "QLHelpENG.html"}, {12, "QLHelpENG.html"}, {13, "QLHelpENG.html"},
    };
    for (const auto &[language, file] : cases) {
        // A fresh recorder for each language keeps the list at exactly one call, whatever the
        // languages before it opened.
        RecordingShell shell;
        ScopedShell recording{shell};
        VersionSprache.Sprache = language;
        form->Hilfe1->trigger();
        // Comparing the whole list also catches a second call or another kind of call. For
        // language 5 the target is the folder followed directly by "QLHelpENG.html", so
        // Applicationfolder() has to end with a separator.
        EXPECT_EQ(shell.calls(),
                  (std::vector<RecordingShell::Call>{
                      {RecordingShell::Kind::OpenDocument, Applicationfolder() + file}}))
            << language;
    }
}

TEST_F(HelpMenu, AHelpPageNoProgramCanShowIsNamedWithItsFolder)
{
    VersionSprache.Sprache = 1;
    form->Hilfe1Click();
    EXPECT_TRUE(boxes.shown().empty());

    // The same click as before, but the desktop now reports failure, so the warning can only come
    // from that result.
    desktop.setSucceeds(false);
    form->Hilfe1Click();
    // Must stop the test on failure, because the lines below index the first box.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, DialogKind::Warning);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("QLHelpGER.html")));
    // absolutePath() drops the file name, and the native separators match the way the box writes
    // the folder, with backslashes on Windows.
    const QFileInfo page(Applicationfolder() + QStringLiteral("QLHelpGER.html"));
    EXPECT_TRUE(boxes.shown()[0].text.contains(QDir::toNativeSeparators(page.absolutePath())));
}

TEST_F(HelpMenu, ALanguageWithoutHelpPagesOpensNothing)
{
    // The values lie below the first language, in the gap between 5 and 10, and just past 13.
    for (int language : {0, 6, 7, 14, -1}) {
        VersionSprache.Sprache = language;
        form->Hilfe1Click();
        EXPECT_TRUE(helpFileName(language).isEmpty()) << language;
    }
    // One check after the loop is enough, as both recorders collect over all five languages.
    EXPECT_TRUE(desktop.calls().empty());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(HelpMenu, ContactWritesAMailToTheSupportWithoutABlankBeforeTheAddress)
{
    form->addresses.supportMail = QStringLiteral("support@quilora.invalid");
    form->Kontakt1->trigger();
    ASSERT_EQ(desktop.calls().size(), 1u);
    EXPECT_EQ(desktop.calls()[0].target, QStringLiteral("mailto:support@quilora.invalid"));
    // The address must also survive the conversion to a URL unchanged, not just be recorded
    // correctly as text.
    EXPECT_EQ(shellUrl(desktop.calls()[0].target).toString(),
              QStringLiteral("mailto:support@quilora.invalid"));
}

TEST_F(HelpMenu, CommandsWithoutAnAddressInTheBuildSaySo)
{
    // Cleared explicitly, so the result does not depend on the addresses the build was configured
    // with.
    form->addresses.supportMail.clear();
    form->addresses.website.clear();
    form->Kontakt1->trigger();
    form->VndoriaTechnikimInternet1->trigger();
    EXPECT_TRUE(desktop.calls().empty());
    // The boxes are listed in the order of the commands: contact first, web page second.
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("No support address is set in this build."));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("No web address is set in this build."));
}

TEST_F(HelpMenu, TheWebPageOfTheBuildIsOpenedByTheDesktop)
{
    form->addresses.website = QStringLiteral("https://quilora.invalid/");
    form->VndoriaTechnikimInternet1->trigger();
    EXPECT_EQ(desktop.calls(),
              (std::vector<RecordingShell::Call>{{RecordingShell::Kind::OpenDocument,
                                                  QStringLiteral("https://quilora.invalid/")}}));
}

TEST_F(HelpMenu, TheInformationWindowShowsTheReleaseOfTheSettingsEachTime)
{
    // The slash is needed because file names are appended to the folder without a separator.
    overrideApplicationfolder(QStringLiteral(QUILORA_PROGRAM_FOLDER "/"));
    TForm3 information;
    // The form only gets a pointer to this local window, so it is set back to null before the
    // window goes out of scope.
    form->Form3 = &information;
    form->Info1->trigger();
    EXPECT_TRUE(information.isVisible());
    EXPECT_EQ(information.Label1->text(), QStringLiteral("Quilora"));
    EXPECT_EQ(information.Label7->text(), QString::fromLatin1(ReleaseNoString));
    // The program's picture, a third of the start picture.
    EXPECT_EQ(information.Image1->pixmap().size(),
              QSize(startPictureWidth / 3, startPictureHeight / 3));

    information.Button1->click();
    EXPECT_FALSE(information.isVisible());
    // The release is changed between two showings of the same window object. A label filled only
    // at construction would still show the old number.
    writeSettingsText(VersionSprache.Release, "1.0.3.0");
    form->Info1->trigger();
    EXPECT_TRUE(information.isVisible());
    EXPECT_EQ(information.Label7->text(), QStringLiteral("1.0.3.0"));
    form->Form3 = nullptr;
    overrideApplicationfolder({});
}

TEST_F(HelpMenu, TheChangeLogStaysOnTopAndBeginsWithTheReleaseOfThisProgram)
{
    TForm21 changeLog;
    form->Form21 = &changeLog;
    form->ChangeLog1->trigger();
    EXPECT_TRUE(changeLog.isVisible());
    EXPECT_TRUE(changeLog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(changeLog.Memo1->isReadOnly());
    // Newest first: the first release named is the one the program reports.
    static const QRegularExpression release(QStringLiteral("Release ([0-9.]+)"));
    const QRegularExpressionMatch first = release.match(changeLog.Memo1->toPlainText());
    ASSERT_TRUE(first.hasMatch());
    EXPECT_EQ(first.captured(1), QString::fromLatin1(ReleaseNoString));
    // Every kind of component has plant thermal bridges, not the pipe alone.
    EXPECT_FALSE(
        changeLog.Memo1->toPlainText().contains(QStringLiteral("thermal bridges of pipes")));
    changeLog.Button1->click();
    EXPECT_FALSE(changeLog.isVisible());
    form->Form21 = nullptr;
}

// The help pages as the build put them beside the program.
QString helpPage(const char *file)
{
    // A page that cannot be opened comes back as an empty string, so callers have to check for
    // content before trusting that something is absent.
    QFile page(QStringLiteral(QUILORA_PROGRAM_FOLDER "/") + QLatin1String(file));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(page.readAll());
}

// Collects the first group of each match. Being a set, it counts repeats once: two links to
// "#pipe" are one entry. The pattern therefore needs a capturing group.
QSet<QString> captures(const QString &text, const QRegularExpression &pattern)
{
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.insert(match.captured(1));
    return found;
}

TEST(HelpPages, AllFourLieInTheProgramFolderAndEveryLinkResolves)
{
    static const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    static const QRegularExpression anchor(QStringLiteral("id=\"([^\"]*)\""));
    const QSet<QString> englishSections = captures(helpPage("QLHelpENG.html"), anchor);
    // The English page is the reference for the others; without this check, pages with no sections
    // at all would compare as equal.
    ASSERT_FALSE(englishSections.isEmpty());
    for (const char *file :
         {"QLHelpGER.html", "QLHelpENG.html", "QLHelpFRA.html", "QLHelpESN.html"}) {
        const QString page = helpPage(file);
        ASSERT_FALSE(page.isEmpty()) << file;
        EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>"))) << file;
        const QSet<QString> sections = captures(page, anchor);
        // Every language covers the same sections.
        EXPECT_EQ(sections, englishSections) << file;
        const QSet<QString> links = captures(page, link);
        // Counts different targets, not link tags.
        EXPECT_GE(links.size(), 15) << file;
        // A link is a section of the page or a file beside it, never an address outside.
        for (const QString &target : links) {
            // "#pipe" is looked up as "pipe" among this page's ids. Anything else is taken as a
            // file name in the program folder, so a web address fails, and so does a file name
            // with a "#section" behind it.
            if (target.startsWith(QLatin1Char('#')))
                EXPECT_TRUE(sections.contains(target.mid(1)))
                    << file << " " << target.toStdString();
            else
                EXPECT_TRUE(QFileInfo::exists(QStringLiteral(QUILORA_PROGRAM_FOLDER "/") + target))
                    << file << " " << target.toStdString();
        }
    }
}

TEST(HelpPages, DescribeEveryCalculationTypeOfEveryGeometry)
{
    // Pipe 12, duct 10 (named as the pipe's first nine plus its own), wall family 8 in rows.
    static const QRegularExpression typeRow(QStringLiteral("<tr><td>([0-9]+) "));
    for (const char *file :
         {"QLHelpGER.html", "QLHelpENG.html", "QLHelpFRA.html", "QLHelpESN.html"}) {
        const QString page = helpPage(file);
        const qsizetype pipe = page.indexOf(QStringLiteral("id=\"pipe\""));
        const qsizetype duct = page.indexOf(QStringLiteral("id=\"duct\""));
        const qsizetype wall = page.indexOf(QStringLiteral("id=\"wall\""));
        const qsizetype sphere = page.indexOf(QStringLiteral("id=\"sphere\""));
        // indexOf() gives -1 for a missing section, which this chain rejects. It also fixes the
        // order of the sections, which the slices below rely on: each runs from one id to the
        // next.
        ASSERT_TRUE(pipe > 0 && duct > pipe && wall > duct && sphere > wall) << file;
        QSet<QString> pipeTypes = captures(page.mid(pipe, duct - pipe), typeRow);
        QSet<QString> wallTypes = captures(page.mid(wall, sphere - wall), typeRow);
        EXPECT_EQ(pipeTypes.size(), 12) << file;
        EXPECT_EQ(wallTypes.size(), 8) << file;
        // The standards may stand anywhere on the page, not in a particular section.
        for (const char *standard : {"EN ISO 12241", "ISO 23993", "VDI 2055", "AGI Q112"})
            EXPECT_TRUE(page.contains(QLatin1String(standard))) << file << " " << standard;
    }
}

// The pages say what the program does: the default values reach a project only when they are
// taken over, and every kind of component has plant thermal bridges.
TEST(HelpPages, DescribeTheDefaultValuesAndThePlantThermalBridgesAsTheyWork)
{
    const std::pair<const char *, std::vector<const char *>> wrongClaims[] = {
        {"QLHelpENG.html",
         {"default values for new components", "new components start with", "pipes only"}},
        {"QLHelpGER.html", {"Vorgabewerte neuer Komponenten", "nur Rohre"}},
        {"QLHelpFRA.html", {"valeurs par défaut des nouveaux composants", "tubes seulement"}},
        {"QLHelpESN.html", {"valores por defecto de los componentes nuevos", "solo tuberías"}},
    };
    for (const auto &[file, claims] : wrongClaims) {
        // simplified() turns line breaks and runs of blanks into one blank, so a phrase wrapped
        // over two lines of the HTML is still found. Upper and lower case still count.
        const QString page = helpPage(file).simplified();
        for (const char *claim : claims)
            EXPECT_FALSE(page.contains(QString::fromUtf8(claim))) << file << ": " << claim;
        // These also back up the check above: an unreadable page is empty, contains no wrong claim
        // and would pass there, but fails here.
        for (const char *named : {"QLOptions.cfg", "EN ISO 12241"})
            EXPECT_TRUE(page.contains(QString::fromUtf8(named))) << file << ": " << named;
    }
    // The two buttons of the default values, by their captions in the page's language.
    const std::pair<const char *, std::vector<const char *>> buttons[] = {
        {"QLHelpGER.html", {"Standardwerte übernehmen", "Standardwerte einlesen"}},
        {"QLHelpENG.html", {"Apply default values", "Load default values"}},
        {"QLHelpFRA.html", {"Appliquer les valeurs par défaut", "Charger les valeurs par défaut"}},
        {"QLHelpESN.html", {"Aplicar valores por defecto", "Cargar valores por defecto"}},
    };
    for (const auto &[file, captions] : buttons) {
        // A caption must stand on the page in one piece; a tag between its words would keep it
        // from being found.
        const QString page = helpPage(file).simplified();
        for (const char *caption : captions)
            EXPECT_TRUE(page.contains(QString::fromUtf8(caption))) << file << ": " << caption;
    }
}

} // namespace
} // namespace quilora
