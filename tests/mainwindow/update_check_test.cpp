/*
 * Exercises the update check from its address rules up to the main window, with real HTTP
 * exchanges over the loopback interface. The first group calls Updatepruefung directly: it fetches
 * qlupdate.txt, compares the release in it with the program's own, asks, downloads the setup and
 * starts it, and the tests compare the outcome with the requests, the boxes, the shell calls and
 * the files left behind. Smaller tests then pin the time-out of the client and the accepted
 * addresses and release texts. The last group runs the same check through the form, at the start
 * performed by Button7Click and from the menu entry.
 */
#include "LocalHttpServer.h"
#include "MainWindowFixture.h"

#include "mainwindow/UpdateCheck.h"
#include "messages/CountryButtons.h"
#include "messages/SettingsFile.h"
#include "messages/TVersionSprache.h"
#include "platform/DataFolder.h"
#include "platform/HttpClient.h"
#include "platform/RecordingShell.h"
#include "platform/ScriptedDialogs.h"

#include <QAction>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QTcpServer>
#include <QTemporaryDir>

namespace quilora {
namespace {

using testing::LocalHttpServer;

// The update check of release 1.0.2.7 (number 1027) against a server of the test's own,
// with the boxes answered by the test and the shell recording what would be started.
class UpdateCheck : public ::testing::Test {
protected:
    // Returns a new value on each call, so a test can change one field of its copy. ReleaseNr and
    // Release have to name the same release, here 1027 and 1.0.2.7. The closing slash of
    // dataFolder is added here because QTemporaryDir::path() returns none.
    UpdateCheckPlace place() const
    {
        return {.serverAddress = server.baseAddress(),
                .setupSuffix = QString(),
                .ReleaseNr = ReleaseNo,
                .Release = QString::fromLatin1(ReleaseNoString),
                .dataFolder = dataFolder.path() + QLatin1Char('/')};
    }
    UpdateOutcome check() { return Updatepruefung(place(), http); }
    // Has to run before the check. A path that was not served gets a 404, which the test of the
    // missing setup relies on.
    void publish(const QByteArray &release)
    {
        server.serve(QStringLiteral("/qlupdate.txt"), {200, release});
    }
    // Hidden files are listed too, so a temporary file with a dot name would not go unnoticed.
    QStringList filesInDataFolder() const
    {
        return QDir(dataFolder.path()).entryList(QDir::Files | QDir::Hidden);
    }
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const ScriptedDialogs::Shown &box : boxes.shown())
            texts.append(box.text);
        return texts;
    }

    // The order of the members matters: each scope object comes after the object it is built on,
    // so it is destroyed first and does not outlive its target.
    LocalHttpServer server;
    HttpClient http{5000};
    QTemporaryDir dataFolder;
    ScriptedDialogs boxes;
    ScopedDialogs scriptedBoxes{boxes};
    RecordingShell desktop;
    ScopedShell recordingShell{desktop};
};

// The length is given because the bytes hold a zero, at which a plain C string would end. 10 bytes
// of the first line, 26 of the second and 4 binary ones make 40.
const QByteArray setupBytes("#!/bin/sh\n# setup of release 1.0.28\n\x01\x02\x00\xff", 40);

TEST_F(UpdateCheck, ANewerReleaseIsNotOfferedWhenItsNumberIsNotAbove1027)
{
    // The comparison is on the digits without dots: 1.1 is 11, below 1027.
    for (const char *release : {"1.0.27", "1.0.2.7", "1.1", "1.0.27\r\n", " 0.9 "}) {
        // Each text gets a server and boxes of its own, so the request list and the box count
        // start at zero. The inner ScopedDialogs takes over for the loop body, hence the checks on
        // fresh and not on boxes.
        LocalHttpServer own;
        own.serve(QStringLiteral("/qlupdate.txt"), {200, release});
        ScriptedDialogs fresh;
        ScopedDialogs scripted{fresh};
        UpdateCheckPlace at = place();
        at.serverAddress = own.baseAddress();
        EXPECT_EQ(Updatepruefung(at, http), UpdateOutcome::UpToDate) << release;
        EXPECT_EQ(own.requests(), QStringList{QStringLiteral("/qlupdate.txt")}) << release;
        ASSERT_EQ(fresh.shown().size(), 1u) << release;
        EXPECT_EQ(fresh.shown()[0].kind, DialogKind::Information);
        EXPECT_EQ(fresh.shown()[0].text, QStringLiteral("Das Release ist aktuell!"));
    }
    EXPECT_TRUE(desktop.calls().empty());
}

// The release numbers are compared as numbers: 1.0.10 (1010) is newer than 1.0.9 (109), though
// as text it sorts before it.
TEST_F(UpdateCheck, ReleaseNumbersAreComparedAsNumbersNotAsText)
{
    // own and shown state the same release as number and as text. The third row grows by a digit,
    // 1.0.100 giving 10100 against 1099, and the last shows that an equal number is not an update.
    const struct {
        int own;
        const char *shown;
        const char *server;
        UpdateOutcome outcome;
    } cases[] = {
        {109, "1.0.9", "1.0.10", UpdateOutcome::Declined},
        {1010, "1.0.10", "1.0.9", UpdateOutcome::UpToDate},
        {1099, "1.0.99", "1.0.100", UpdateOutcome::Declined},
        {1010, "1.0.10", "1.0.10", UpdateOutcome::UpToDate},
    };
    for (const auto &c : cases) {
        LocalHttpServer own;
        own.serve(QStringLiteral("/qlupdate.txt"), {200, c.server});
        ScriptedDialogs fresh;
        // Queued for each row; a row that ends in UpToDate leaves it unused, since no question is
        // put.
        fresh.queueAnswer(Answer::No);
        ScopedDialogs scripted{fresh};
        UpdateCheckPlace at = place();
        at.serverAddress = own.baseAddress();
        at.ReleaseNr = c.own;
        at.Release = QString::fromLatin1(c.shown);
        EXPECT_EQ(Updatepruefung(at, http), c.outcome) << c.shown << " / " << c.server;
        EXPECT_EQ(own.requests(), QStringList{QStringLiteral("/qlupdate.txt")}) << c.server;
    }
    EXPECT_TRUE(filesInDataFolder().isEmpty());
    EXPECT_TRUE(desktop.calls().empty());
}

// 1.0.28 gives 1028, one above 1027. The line end sent by the server must not reach the question,
// and the setup must not be requested before the answer is known.
TEST_F(UpdateCheck, ANewerReleaseIsOfferedAndNoChangesNothing)
{
    publish("1.0.28\r\n");
    boxes.queueAnswer(Answer::No);
    EXPECT_EQ(check(), UpdateOutcome::Declined);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, DialogKind::YesNo);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("Das Release ist nicht aktuell! Sie haben das Release 1.0.2.7. Update "
                             "herunterladen? Neues Release: 1.0.28"));
    EXPECT_EQ(server.requests(), QStringList{QStringLiteral("/qlupdate.txt")});
    EXPECT_TRUE(filesInDataFolder().isEmpty());
    EXPECT_TRUE(desktop.calls().empty());
}

TEST_F(UpdateCheck, YesDownloadsTheSetupIntoTheDataFolderMakesItExecutableAndStartsIt)
{
    publish("1.0.28");
    server.serve(QStringLiteral("/Setup_Quilora_1.0.28"), {200, setupBytes});
    boxes.queueAnswer(Answer::Yes);
    EXPECT_EQ(check(), UpdateOutcome::SetupStarted);

    EXPECT_EQ(server.requests(), (QStringList{QStringLiteral("/qlupdate.txt"),
                                              QStringLiteral("/Setup_Quilora_1.0.28")}));
    // Exactly one file: a temporary name used during the download would be a second entry.
    EXPECT_EQ(filesInDataFolder(), QStringList{QStringLiteral("Setup_Quilora_1.0.28")});
    const QString setup = dataFolder.filePath(QStringLiteral("Setup_Quilora_1.0.28"));
    QFile file(setup);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), setupBytes);
    // On Unix-like systems a newly written file has no execute bit, so the check has to add it
    // before the setup can be started.
    EXPECT_TRUE(QFile::permissions(setup) & QFile::ExeOwner);
    EXPECT_EQ(desktop.calls(),
              (std::vector<RecordingShell::Call>{{RecordingShell::Kind::StartProgram, setup}}));
    // The download notice comes last; the question before it took the queued Yes.
    EXPECT_EQ(shownTexts().back(),
              QStringLiteral("Das Setup wird heruntergeladen ... Bitte warten."));
    EXPECT_EQ(boxes.unanswered(), 0);
}

// 1.0.30 gives 1030 and is newer. The suffix has to end both the requested path and the name of
// the saved file.
TEST_F(UpdateCheck, TheSetupSuffixOfTheBuildEndsTheFileName)
{
    publish("1.0.30");
    server.serve(QStringLiteral("/Setup_Quilora_1.0.30.exe"), {200, setupBytes});
    boxes.queueAnswer(Answer::Yes);
    UpdateCheckPlace at = place();
    at.setupSuffix = QStringLiteral(".exe");
    EXPECT_EQ(Updatepruefung(at, http), UpdateOutcome::SetupStarted);
    EXPECT_EQ(filesInDataFolder(), QStringList{QStringLiteral("Setup_Quilora_1.0.30.exe")});
}

// The Yes is queued so that a question, were it put, would lead to a download. The single box
// being an error shows that it was not put. The long row of nines consists of digits and is
// refused all the same, as it fits no integer type.
TEST_F(UpdateCheck, AServerTextThatIsNoReleaseIsRefusedAndNothingIsDownloaded)
{
    for (const char *text : {"abc", "../x", "1.0/../..", "<html><body>1.0.28</body></html>", "",
                             "1.0.28/../../evil", "99999999999999999999999", "1..2", "-1"}) {
        LocalHttpServer own;
        own.serve(QStringLiteral("/qlupdate.txt"), {200, text});
        ScriptedDialogs fresh;
        fresh.queueAnswer(Answer::Yes);
        ScopedDialogs scripted{fresh};
        UpdateCheckPlace at = place();
        at.serverAddress = own.baseAddress();
        EXPECT_EQ(Updatepruefung(at, http), UpdateOutcome::Failed) << text;
        EXPECT_EQ(own.requests(), QStringList{QStringLiteral("/qlupdate.txt")}) << text;
        ASSERT_EQ(fresh.shown().size(), 1u) << text;
        EXPECT_EQ(fresh.shown()[0].kind, DialogKind::Error);
        EXPECT_TRUE(fresh.shown()[0].text.contains(QStringLiteral("konnte nicht gelesen werden")))
            << text;
    }
    EXPECT_TRUE(filesInDataFolder().isEmpty());
    EXPECT_TRUE(desktop.calls().empty());
}

// The body sent with 500 is a valid release above 1027, so it is the status that makes the check
// fail, and the box has to name that status.
TEST_F(UpdateCheck, ARedirectOrAnErrorStatusIsAFailure)
{
    const LocalHttpServer::Reply answers[] = {
        {302, "", "http://127.0.0.1:1/qlupdate.txt"},
        {404, "<html>1.0.99</html>"},
        {500, "1.0.99"},
    };
    for (const LocalHttpServer::Reply &reply : answers) {
        LocalHttpServer own;
        own.serve(QStringLiteral("/qlupdate.txt"), reply);
        ScriptedDialogs fresh;
        ScopedDialogs scripted{fresh};
        UpdateCheckPlace at = place();
        at.serverAddress = own.baseAddress();
        EXPECT_EQ(Updatepruefung(at, http), UpdateOutcome::Failed) << reply.status;
        // The redirect is not followed.
        EXPECT_EQ(own.requests().size(), 1) << reply.status;
        ASSERT_EQ(fresh.shown().size(), 1u);
        EXPECT_TRUE(fresh.shown()[0].text.contains(QString::number(reply.status)))
            << fresh.shown()[0].text.toStdString();
    }
}

TEST_F(UpdateCheck, ASetupThatIsNotFoundIsNeitherSavedNorStarted)
{
    publish("1.0.28");
    boxes.queueAnswer(Answer::Yes);
    EXPECT_EQ(check(), UpdateOutcome::Failed);
    EXPECT_EQ(server.requests().size(), 2);
    // Neither the 404 page nor a temporary file stays behind.
    EXPECT_TRUE(filesInDataFolder().isEmpty()) << filesInDataFolder().join(' ').toStdString();
    EXPECT_TRUE(desktop.calls().empty());
    EXPECT_EQ(boxes.shown().back().kind, DialogKind::Error);
    EXPECT_TRUE(boxes.shown().back().text.contains(QStringLiteral("404")));
}

// The earlier file survives only if the answer is judged before the target is touched; opening the
// target for writing first would empty it.
TEST_F(UpdateCheck, AFailedDownloadKeepsAnEarlierSetupOfTheSameName)
{
    const QString setup = dataFolder.filePath(QStringLiteral("Setup_Quilora_1.0.28"));
    QFile earlier(setup);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    publish("1.0.28");
    server.serve(QStringLiteral("/Setup_Quilora_1.0.28"), {500, "<html>error</html>"});
    boxes.queueAnswer(Answer::Yes);
    EXPECT_EQ(check(), UpdateOutcome::Failed);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier"));
    EXPECT_EQ(filesInDataFolder(), QStringList{QStringLiteral("Setup_Quilora_1.0.28")});
}

TEST_F(UpdateCheck, AServerThatIsDownIsReportedOnce)
{
    UpdateCheckPlace at = place();
    at.serverAddress = testing::unusedLoopbackAddress();
    EXPECT_EQ(Updatepruefung(at, http), UpdateOutcome::Failed);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, DialogKind::Error);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("konnte nicht gelesen werden")));
}

// An empty address stands for a build without an update server and has an outcome of its own,
// apart from Failed.
TEST_F(UpdateCheck, WithoutAServerTheCheckSaysSoAndAsksNothing)
{
    UpdateCheckPlace at = place();
    at.serverAddress.clear();
    EXPECT_EQ(Updatepruefung(at, http), UpdateOutcome::NoServer);
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral("In diesem Programm ist kein Updateserver eingestellt.")});
    EXPECT_TRUE(server.requests().isEmpty());
}

// Names under .invalid do not resolve, so a lookup would fail as well; the word HTTPS in the box
// tells the refusal of the address from a failed connection.
TEST_F(UpdateCheck, APlainHttpServerOtherThanTheLoopbackHostIsRefusedWithoutARequest)
{
    UpdateCheckPlace at = place();
    at.serverAddress = QStringLiteral("http://updates.quilora.invalid/");
    EXPECT_EQ(Updatepruefung(at, http), UpdateOutcome::Failed);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("HTTPS")));
}

TEST(HttpClientTimeOut, AServerThatNeverAnswersFailsAfterTheTimeOut)
{
    // The connection is taken, but no answer ever comes.
    QTcpServer silent;
    // Port 0 lets the system choose a free port. The system completes connections to a listening
    // socket before anyone accepts them, so the client connects and then waits.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    HttpClient http(300);
    QElapsedTimer clock;
    clock.start();
    const HttpResult result = http.getText(
        QUrl(QStringLiteral("http://127.0.0.1:%1/qlupdate.txt").arg(silent.serverPort())));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    // The bound is far above the 300 given to the client, so a slow machine still passes.
    EXPECT_LT(clock.elapsed(), 10000);
    silent.close();
}

// Scheme and host count together: plain http is taken for the loopback host in its three
// spellings, with or without a port, while ftp is refused even there.
TEST(UpdateServerAddress, OnlyHttpsOrTheLoopbackHost)
{
    const std::pair<const char *, bool> cases[] = {
        {"https://updates.quilora.invalid/", true},
        {"https://10.0.0.1/q/", true},
        {"http://127.0.0.1:8080/", true},
        {"http://localhost/", true},
        {"http://[::1]:81/", true},
        {"http://updates.quilora.invalid/", false},
        {"http://10.0.0.1/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///tmp/", false},
        {"", false},
    };
    for (const auto &[address, accepted] : cases)
        EXPECT_EQ(isAcceptedServerAddress(QUrl(QString::fromLatin1(address))), accepted) << address;
}

// An empty result stands for a refused text. Blanks are cut at the ends but not inside, and a
// full-width zero is refused although Unicode counts it as a digit, so QChar::isDigit alone would
// not do.
TEST(UpdateServerText, IsTrimmedAndMustBeDigitsSeparatedByDots)
{
    EXPECT_EQ(releaseOfServerText("1.0.28\r\n"), QStringLiteral("1.0.28"));
    EXPECT_EQ(releaseOfServerText("  7 "), QStringLiteral("7"));
    for (const char *text : {"1.0.", ".1", "1 0", "1,0", "1.0a", "１.０", "../x", "1.0/2"})
        EXPECT_TRUE(releaseOfServerText(text).isEmpty()) << text;
}

// The menu entry and the start-up step of the main window.
class UpdateCheckWindow : public testing::MainWindowTest {
protected:
    // Prepares the form up to the point before the start. A test can still change checkAtStart or
    // the server address, because both are read when Button7Click runs.
    void SetUp() override
    {
        QDir(apppath()).removeRecursively();
        ASSERT_TRUE(ensureDataFolder(apppath()));
        TVersionSprache record{};
        Versionfestlegen(record);
        record.Sprache = 1;
        record.Spracheeinstellung = 1;
        record.AusgabeSprache = 1;
        writeSettingsText(record.Waehrung, "EUR");
        ASSERT_TRUE(Versionspeichern(record, apppath().toStdString()));
        // Emptied after the record is on disk, so the start cannot lean on values left here by an
        // earlier test.
        VersionSprache = {};
        // The country dialog, ticked for the update check, closes as a button would.
        form->showCountryDialog = [this](TForm11 &) { updatecheck = checkAtStart; };
        form->endProgram = [this] { ++endRequests; };
        form->addresses.updateServer = server.baseAddress();
        // A date far from today, so that today's date in the picker later proves that the start
        // reached this step.
        form->DateTimePicker1->setDate(QDate(2000, 1, 1));
    }
    // Set back so that a ticked check does not carry over into a later test.
    void TearDown() override { updatecheck = false; }

    LocalHttpServer server;
    ScriptedDialogs boxes;
    ScopedDialogs scriptedBoxes{boxes};
    RecordingShell desktop;
    ScopedShell recordingShell{desktop};
    bool checkAtStart = true;
    int endRequests = 0;
};

// The start runs first, with the check off, so the requests counted from atStart on are those of
// the menu entry: the release file and the setup.
TEST_F(UpdateCheckWindow, TheMenuEntryStartsTheSetupAndAsksTheProgramToEnd)
{
    checkAtStart = false;
    form->Button7Click();
    server.serve(QStringLiteral("/qlupdate.txt"), {200, "1.0.28"});
    server.serve(QStringLiteral("/Setup_Quilora_1.0.28"), {200, setupBytes});
    const int atStart = static_cast<int>(server.requests().size());
    boxes.queueAnswer(Answer::Yes);
    form->Updateprfung1->trigger();
    EXPECT_EQ(server.requests().size(), atStart + 2);
    ASSERT_EQ(desktop.calls().size(), 1u);
    EXPECT_EQ(desktop.calls()[0].target, apppath() + QStringLiteral("Setup_Quilora_1.0.28"));
    EXPECT_EQ(endRequests, 1);
}

TEST_F(UpdateCheckWindow, TheMenuEntryGoesOnWhenTheServerIsDown)
{
    checkAtStart = false;
    form->Button7Click();
    form->addresses.updateServer = testing::unusedLoopbackAddress();
    form->Updateprfung1->trigger();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, DialogKind::Error);
    EXPECT_EQ(endRequests, 0);
    EXPECT_FALSE(form->endAfterStartup);
    // The window still answers: a second try says the same once more.
    form->Updateprfung1->trigger();
    EXPECT_EQ(boxes.shown().size(), 2u);
}

// checkAtStart stays true, so it is the empty address that keeps the start silent.
TEST_F(UpdateCheckWindow, WithoutAServerInTheBuildTheMenuSaysSoAndTheStartSkipsTheCheck)
{
    form->addresses.updateServer.clear();
    form->Button7Click();
    EXPECT_TRUE(boxes.shown().empty());
    form->Updateprfung1->trigger();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("In diesem Programm ist kein Updateserver eingestellt."));
}

// A newer release is offered on purpose: a check, had it run, would show as a request and as a
// box.
TEST_F(UpdateCheckWindow, TheStartMakesNoRequestWhenTheCheckIsOff)
{
    checkAtStart = false;
    server.serve(QStringLiteral("/qlupdate.txt"), {200, "1.0.28"});
    form->Button7Click();
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(UpdateCheckWindow, TheStartChecksOnceWhenTheCountryDialogTickedIt)
{
    server.serve(QStringLiteral("/qlupdate.txt"), {200, "1.0.27"});
    form->Button7Click();
    EXPECT_EQ(server.requests(), QStringList{QStringLiteral("/qlupdate.txt")});
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(form->DateTimePicker1->date(), QDate::currentDate());
}

TEST_F(UpdateCheckWindow, AFailedCheckAtTheStartIsReportedOnceAndTheStartGoesOn)
{
    form->addresses.updateServer = testing::unusedLoopbackAddress();
    form->Button7Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, DialogKind::Error);
    EXPECT_EQ(form->DateTimePicker1->date(), QDate::currentDate());
    // isVisibleTo asks whether the label would show if the form did, so it also works for a form
    // that is not on the screen.
    EXPECT_TRUE(form->Label31->isVisibleTo(form.get()));
    EXPECT_FALSE(form->endAfterStartup);
    EXPECT_EQ(endRequests, 0);
}

// During the start the end is put off: the flag endAfterStartup is set and the remaining steps
// still run, whereas the menu entry asks for the end through endProgram.
TEST_F(UpdateCheckWindow, ASetupStartedAtTheStartEndsTheProgramOnceItRuns)
{
    server.serve(QStringLiteral("/qlupdate.txt"), {200, "1.0.28"});
    server.serve(QStringLiteral("/Setup_Quilora_1.0.28"), {200, setupBytes});
    boxes.queueAnswer(Answer::Yes);
    form->Button7Click();
    EXPECT_EQ(desktop.calls().size(), 1u);
    EXPECT_TRUE(form->endAfterStartup);
    // The rest of the start still ran.
    EXPECT_EQ(form->DateTimePicker1->date(), QDate::currentDate());
}

} // namespace
} // namespace quilora
