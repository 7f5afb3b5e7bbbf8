#include "QtPrinters.h"
#include "platform/Dialogs.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <stdexcept>
#include <vector>

namespace quilora {
namespace {

TEST(WithDefaultSuffix, AddsTheSuffixOnlyToANameWithout)
{
    const struct {
        const char *name;
        const char *suffix;
        const char *result;
    } cases[] = {
        {"Calc Untitled", "qlp", "Calc Untitled.qlp"},
        {"/tmp/anlage", ".pdf", "/tmp/anlage.pdf"},
        {"/tmp/anlage.qlp", "qlp", "/tmp/anlage.qlp"},
        {"/tmp/anlage.txt", "qlp", "/tmp/anlage.txt"},
        {"/tmp/v1.2/anlage", "qlp", "/tmp/v1.2/anlage.qlp"}, // a dot in a folder is no suffix
        {"/tmp/anlage", "", "/tmp/anlage"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(withDefaultSuffix(QString::fromUtf8(c.name), QString::fromUtf8(c.suffix)),
                  QString::fromUtf8(c.result))
            << c.name;
    }
}

TEST(ScriptedDialogs, AnswersInQueueOrderAndKeepsWhatWasShown)
{
    ScriptedDialogs scripted;
    scripted.queueAnswer(Answer::Yes);
    scripted.queueAnswer(Answer::Cancel);
    scripted.showMessage(DialogKind::Error, QStringLiteral("Could not rename u.talTechnik.mdb"));
    EXPECT_EQ(scripted.ask(DialogKind::YesNo, QStringLiteral("Update?")), Answer::Yes);
    EXPECT_EQ(scripted.ask(DialogKind::YesNoCancel, QStringLiteral("Gesichert?")), Answer::Cancel);

    ASSERT_EQ(scripted.shown().size(), 3u);
    EXPECT_EQ(scripted.shown()[0].kind, DialogKind::Error);
    EXPECT_EQ(scripted.shown()[0].text, QStringLiteral("Could not rename u.talTechnik.mdb"));
    EXPECT_EQ(scripted.shown()[2].kind, DialogKind::YesNoCancel);
    EXPECT_EQ(scripted.unanswered(), 0);
}

TEST(ScriptedDialogs, FileDialogsReturnTheQueuedNameWithTheDefaultSuffix)
{
    ScriptedDialogs scripted;
    scripted.queueFileName(QStringLiteral("/tmp/anlage"));
    scripted.queueFileCancel();
    const FileDialogRequest request{.fileName = QStringLiteral("Calc Untitled"),
                                    .filter = QStringLiteral("Datendateien (*.qlp)|*.qlp"),
                                    .defaultSuffix = QStringLiteral("qlp")};

    EXPECT_EQ(scripted.saveFileName(request), QStringLiteral("/tmp/anlage.qlp"));
    EXPECT_EQ(scripted.openFileName(request), std::nullopt);

    ASSERT_EQ(scripted.shown().size(), 2u);
    EXPECT_EQ(scripted.shown()[0].kind, DialogKind::SaveFile);
    FileDialogRequest shown = request;
    shown.folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(scripted.shown()[0].request, shown);
    EXPECT_EQ(scripted.shown()[1].kind, DialogKind::OpenFile);
    EXPECT_EQ(scripted.unanswered(), 0);
}

// Each kind of file (told by its filter, else its suffix) starts in the documents folder,
// then where a file of its kind was chosen last; a proposed path starts in its own folder.
TEST(FileDialogs, StartInTheDocumentsFolderThenWhereTheirKindWasChosenLast)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const FileDialogRequest project{.filter = QStringLiteral("Datendateien (*.qlp)|*.qlp")};
    const FileDialogRequest pdf{.defaultSuffix = QStringLiteral(".pdf")};
    const FileDialogRequest proposed{.fileName = QStringLiteral("/srv/anlagen/Kessel.pdf"),
                                     .defaultSuffix = QStringLiteral(".pdf")};
    const struct {
        const char *step;
        FileDialogRequest request;
        std::optional<QString> chosen;
        QString folder;
    } steps[] = {
        {"first project", project, QStringLiteral("/home/anna/Projekte/Nord.qlp"), documents},
        {"project again", project, std::nullopt, QStringLiteral("/home/anna/Projekte")},
        {"first report", pdf, std::nullopt, documents},
        {"report after a cancel", pdf, QStringLiteral("/tmp/berichte/Nord.pdf"), documents},
        {"report again", pdf, std::nullopt, QStringLiteral("/tmp/berichte")},
        {"report proposed with a path", proposed, std::nullopt, QStringLiteral("/srv/anlagen")},
        {"project once more", project, std::nullopt, QStringLiteral("/home/anna/Projekte")},
    };
    ScriptedDialogs scripted;
    for (const auto &s : steps) {
        if (s.chosen)
            scripted.queueFileName(*s.chosen);
        else
            scripted.queueFileCancel();
        scripted.saveFileName(s.request);
        EXPECT_EQ(scripted.shown().back().request.folder, s.folder) << s.step;
    }
}

// A save that asks before replacing: a question only for an existing file and only when
// asked for; No shows the dialog again.
TEST(SaveFileName, AsksBeforeReplacingOnlyWhenTheRequestSaysSo)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString existing = folder.filePath(QStringLiteral("bericht.pdf"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString fresh = folder.filePath(QStringLiteral("neu.pdf"));

    const struct {
        const char *name;
        bool confirm;
        QString chosen;
        std::vector<Answer> answers;
        std::optional<QString> result;
        std::vector<DialogKind> shown;
    } cases[] = {
        {"new file", true, fresh, {}, fresh, {DialogKind::SaveFile}},
        {"replace agreed",
         true,
         existing,
         {Answer::Yes},
         existing,
         {DialogKind::SaveFile, DialogKind::YesNo}},
        {"replace refused, then cancelled",
         true,
         existing,
         {Answer::No},
         std::nullopt,
         {DialogKind::SaveFile, DialogKind::YesNo, DialogKind::SaveFile}},
        {"not asked for", false, existing, {}, existing, {DialogKind::SaveFile}},
    };
    for (const auto &c : cases) {
        ScriptedDialogs scripted;
        scripted.queueFileName(c.chosen);
        for (Answer answer : c.answers)
            scripted.queueAnswer(answer);
        const std::optional<QString> result = scripted.saveFileName(
            {.defaultSuffix = QStringLiteral(".pdf"), .confirmReplace = c.confirm});
        EXPECT_EQ(result, c.result) << c.name;
        std::vector<DialogKind> shown;
        for (const ScriptedDialogs::Shown &box : scripted.shown())
            shown.push_back(box.kind);
        EXPECT_EQ(shown, c.shown) << c.name;
        if (shown.size() > 1) {
            EXPECT_EQ(scripted.shown()[1].text, replaceQuestion(existing)) << c.name;
            EXPECT_TRUE(scripted.shown()[1].text.contains(QStringLiteral("bericht.pdf")));
        }
    }
}

TEST(ScriptedDialogs, UnexpectedBoxesCloseAsByEscapeAndAreCounted)
{
    ScriptedDialogs scripted;
    EXPECT_EQ(scripted.ask(DialogKind::OkCancel, QString()), Answer::Cancel);
    EXPECT_EQ(scripted.ask(DialogKind::YesNo, QString()), Answer::No);
    EXPECT_EQ(scripted.ask(DialogKind::YesNoCancel, QString()), Answer::Cancel);
    EXPECT_EQ(scripted.ask(DialogKind::SaveDiscardCancel, QString()), Answer::Cancel);
    EXPECT_EQ(scripted.openFileName({}), std::nullopt);
    EXPECT_EQ(scripted.unanswered(), 5);
    // A message needs no answer.
    scripted.showMessage(DialogKind::Information, QString());
    EXPECT_EQ(scripted.unanswered(), 5);
}

TEST(ScriptedDialogs, AnAnswerTheBoxDoesNotOfferIsAScriptingError)
{
    const struct {
        DialogKind kind;
        Answer answer;
    } cases[] = {
        {DialogKind::YesNo, Answer::Cancel},         {DialogKind::YesNo, Answer::Ok},
        {DialogKind::OkCancel, Answer::Yes},         {DialogKind::YesNoCancel, Answer::Ok},
        {DialogKind::YesNoCancel, Answer::Save},     {DialogKind::SaveDiscardCancel, Answer::Yes},
        {DialogKind::SaveDiscardCancel, Answer::No},
    };
    for (const auto &c : cases) {
        ScriptedDialogs scripted;
        scripted.queueAnswer(c.answer);
        EXPECT_THROW(scripted.ask(c.kind, QString()), std::logic_error);
    }
}

TEST(ScopedDialogs, ReplacesTheDialogsInUseAndRestoresThem)
{
    Dialogs *const before = &dialogs();
    ScriptedDialogs outer;
    {
        ScopedDialogs outerGuard(outer);
        EXPECT_EQ(&dialogs(), &outer);
        ScriptedDialogs inner;
        {
            ScopedDialogs innerGuard(inner);
            EXPECT_EQ(&dialogs(), &inner);
        }
        EXPECT_EQ(&dialogs(), &outer);
        dialogs().showMessage(DialogKind::Warning, QStringLiteral("x"));
        EXPECT_EQ(outer.shown().size(), 1u);
    }
    EXPECT_EQ(&dialogs(), before);
}

} // namespace
} // namespace quilora
