// The report editor: open, save and save as, the close question, the edit commands and
// printing, with scripted dialogs and printers.

#include "QtPrinters.h"

#include "platform/ImagePrinters.h"
#include "platform/ScriptedDialogs.h"
#include "reports/RichText.h"
#include "reports/TEditForm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace quilora {
namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class EditForm : public ::testing::Test {
protected:
    QTemporaryDir folder;
    ScriptedDialogs scripted;
    ScopedDialogs scriptedDialogs{scripted};
    ImagePrinters printed;
    ScopedPrinters scriptedPrinters{printed};
    TEditForm editor;

    QString path(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }

    void typeChange() { editor.Editor->textCursor().insertText(QStringLiteral("x")); }
};

// Characters the RTF syntax escapes, characters beyond ASCII and line ends.
const QString awkward = QStringLiteral("äöüß°²{}\\\nzweite Zeile\n\nm³ 日本\tEnde");

TEST(RichText, RoundTripKeepsEveryCharacterAndLineEnd)
{
    const QByteArray rtf = toRtf(awkward);
    EXPECT_TRUE(isRtf(rtf));
    // Plain ASCII on the disk, whatever the text holds.
    EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) { return c > 0; }));
    EXPECT_EQ(fromRtf(rtf), awkward);
}

TEST(RichText, ReadsCodePageEscapesAndSkipsTablesAndIgnorableGroups)
{
    const QByteArray foreign =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
        "{\\*\\generator Writer 1.0;}\\pard Gr\\'fc\\'dfe\\par\n"
        "\\uc2 Stra\\u223\\'3f\\'3fe {\\b fett}\\line Ende}";
    EXPECT_EQ(fromRtf(foreign), QStringLiteral("Grüße\nStraße fett\nEnde"));
}

TEST_F(EditForm, StartsUntitledAndEmpty)
{
    EXPECT_EQ(editor.PathName, QStringLiteral("Unbenannt"));
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Editor"));
    EXPECT_TRUE(editor.Editor->toPlainText().isEmpty());
}

TEST_F(EditForm, OpenShowsTheFileWithTheCaretAtTheStart)
{
    writeBytes(path("Quilora.out"), "Zeile 1\r\nW\xc3\xa4rme\r\n");
    editor.Open(path("Quilora.out"));
    EXPECT_EQ(editor.Editor->toPlainText(), QStringLiteral("Zeile 1\nWärme\n"));
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Quilora.out"));
    EXPECT_EQ(editor.Editor->textCursor().position(), 0);
    EXPECT_FALSE(editor.Editor->document()->isModified());
}

TEST_F(EditForm, OpenReadsAnOlderReportInTheWindowsCodePage)
{
    writeBytes(path("alt.out"), "W\xe4rme 20 \xb0"
                                "C");
    editor.Open(path("alt.out"));
    EXPECT_EQ(editor.Editor->toPlainText(), QStringLiteral("Wärme 20 °C"));
}

TEST_F(EditForm, AFileThatCannotBeReadKeepsTheText)
{
    editor.Editor->setPlainText(QStringLiteral("bisher"));
    editor.Open(path("fehlt.out"));
    ASSERT_EQ(scripted.shown().size(), 1u);
    EXPECT_EQ(scripted.shown()[0].kind, DialogKind::Error);
    EXPECT_EQ(editor.Editor->toPlainText(), QStringLiteral("bisher"));
    EXPECT_EQ(editor.PathName, path("fehlt.out"));
}

TEST_F(EditForm, SaveOfUntitledAsksForAName)
{
    editor.Editor->setPlainText(QStringLiteral("Text"));
    typeChange();
    scripted.queueFileCancel();
    EXPECT_FALSE(editor.Save1Click());
    ASSERT_EQ(scripted.shown().size(), 1u);
    EXPECT_EQ(scripted.shown()[0].kind, DialogKind::SaveFile);
    EXPECT_EQ(scripted.shown()[0].request.fileName, QStringLiteral("Unbenannt"));
    EXPECT_EQ(scripted.shown()[0].request.filter,
              QStringLiteral(
                  "Rich text files (*.rtf)|*.rtf|Plain text files (*.txt)|*.txt|All files|*.*"));
    EXPECT_FALSE(scripted.shown()[0].request.mustExist);
    EXPECT_EQ(editor.PathName, QStringLiteral("Unbenannt"));
    EXPECT_TRUE(editor.Editor->document()->isModified());
}

// Save as creates a new file: RTF for ".rtf", plain UTF-8 text with CR LF for the rest.
TEST_F(EditForm, SaveAsWritesANewFileByItsExtension)
{
    struct Case {
        const char *name;
        QByteArray expected;
    };
    const QString text = QStringLiteral("Wärme {1}\nEnde");
    const Case cases[] = {
        {"neu.rtf", toRtf(text)},
        {"neu.txt", "W\xc3\xa4rme {1}\r\nEnde"},
        {"neu.out", "W\xc3\xa4rme {1}\r\nEnde"},
    };
    for (const Case &c : cases) {
        editor.Editor->setPlainText(text);
        typeChange();
        editor.Editor->undo();
        scripted.queueFileName(path(c.name));
        EXPECT_TRUE(editor.Saveas1Click()) << c.name;
        EXPECT_EQ(fileBytes(path(c.name)), c.expected) << c.name;
        EXPECT_EQ(editor.PathName, path(c.name));
        EXPECT_EQ(editor.windowTitle(), QString::fromLatin1(c.name));
        EXPECT_FALSE(editor.Editor->document()->isModified()) << c.name;
    }
    EXPECT_EQ(scripted.unanswered(), 0);
}

TEST_F(EditForm, SaveAsAsksBeforeReplacingAFile)
{
    writeBytes(path("alt.txt"), "alt");
    editor.Editor->setPlainText(QStringLiteral("neu"));
    scripted.queueFileName(path("alt.txt"));
    scripted.queueAnswer(Answer::No);
    EXPECT_FALSE(editor.Saveas1Click());
    EXPECT_EQ(fileBytes(path("alt.txt")), "alt");
    EXPECT_EQ(editor.PathName, QStringLiteral("Unbenannt"));
    // "No" offers the file dialog again; cancelling it keeps the old file.
    ASSERT_EQ(scripted.shown().size(), 3u);
    EXPECT_EQ(scripted.shown()[1].kind, DialogKind::YesNo);
    EXPECT_EQ(scripted.shown()[2].kind, DialogKind::SaveFile);

    scripted.queueFileName(path("alt.txt"));
    scripted.queueAnswer(Answer::Yes);
    EXPECT_TRUE(editor.Saveas1Click());
    EXPECT_EQ(fileBytes(path("alt.txt")), "neu");
}

TEST_F(EditForm, SaveReplacesTheOpenFileWithoutAQuestion)
{
    writeBytes(path("Bericht.rtf"), toRtf(QStringLiteral("alt")));
    editor.Open(path("Bericht.rtf"));
    EXPECT_EQ(editor.Editor->toPlainText(), QStringLiteral("alt"));
    editor.Editor->setPlainText(awkward);
    EXPECT_TRUE(editor.Save1Click());
    EXPECT_TRUE(scripted.shown().empty());
    editor.Open(path("Bericht.rtf"));
    EXPECT_EQ(editor.Editor->toPlainText(), awkward);
}

TEST_F(EditForm, ASaveThatFailsIsReportedAndKeepsTheChanges)
{
    editor.Open(path("fehlt/Bericht.txt"));
    scripted.queueAnswer(Answer::Ok);
    editor.Editor->setPlainText(QStringLiteral("neu"));
    typeChange();
    EXPECT_FALSE(editor.Save1Click());
    EXPECT_EQ(scripted.shown().back().kind, DialogKind::Error);
    EXPECT_TRUE(editor.Editor->document()->isModified());
}

TEST_F(EditForm, ClosingWithChangesAsks)
{
    struct Case {
        Answer answer;
        bool staysOpen;
        bool saved;
    };
    for (const Case &c : {Case{Answer::Cancel, true, false}, Case{Answer::No, false, false},
                          Case{Answer::Yes, false, true}}) {
        writeBytes(path("Quilora.out"), "alt");
        editor.Open(path("Quilora.out"));
        editor.show();
        typeChange();
        scripted.queueAnswer(c.answer);
        editor.close();
        EXPECT_EQ(editor.isVisible(), c.staysOpen);
        EXPECT_EQ(scripted.shown().back().text,
                  QStringLiteral("Sind die Änderungen gesichert %1?").arg(path("Quilora.out")));
        EXPECT_EQ(fileBytes(path("Quilora.out")), c.saved ? QByteArray("xalt") : QByteArray("alt"));
        // The text stays in the window either way.
        EXPECT_EQ(editor.Editor->toPlainText(), QStringLiteral("xalt"));
    }
}

TEST_F(EditForm, ClosingUntitledWithYesAndACancelledSaveHidesWithoutSaving)
{
    editor.show();
    typeChange();
    scripted.queueAnswer(Answer::Yes);
    scripted.queueFileCancel();
    editor.close();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(editor.Editor->document()->isModified());
}

TEST_F(EditForm, ClosingWithoutChangesOrFromTheMenuAsksNothing)
{
    editor.show();
    editor.close();
    EXPECT_FALSE(editor.isVisible());
    editor.show();
    typeChange();
    editor.Close1Click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(scripted.shown().empty());
    EXPECT_TRUE(editor.Editor->document()->isModified());
}

// Cut, copy and delete need a selection, paste needs text on the clipboard; the context
// menu's items follow the main menu's.
TEST_F(EditForm, EditCommandsFollowSelectionAndClipboard)
{
    struct Case {
        bool selection;
        bool clipboardText;
    };
    editor.Editor->setPlainText(QStringLiteral("Bericht"));
    for (const Case &c :
         {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        if (c.clipboardText)
            QApplication::clipboard()->setText(QStringLiteral("Ablage"));
        else
            QApplication::clipboard()->clear();
        QTextCursor cursor = editor.Editor->textCursor();
        cursor.setPosition(0);
        if (c.selection)
            cursor.setPosition(3, QTextCursor::KeepAnchor);
        editor.Editor->setTextCursor(cursor);
        editor.Edit1Click();
        for (const QAction *action :
             {editor.Cut1, editor.Cut2, editor.Copy1, editor.Copy2, editor.Delete1})
            EXPECT_EQ(action->isEnabled(), c.selection) << action->objectName().toStdString();
        EXPECT_EQ(editor.Paste1->isEnabled(), c.clipboardText);
        EXPECT_EQ(editor.Paste2->isEnabled(), c.clipboardText);
        EXPECT_TRUE(editor.Selectall1->isEnabled());
    }
}

TEST_F(EditForm, EditCommandsWorkOnTheText)
{
    editor.Editor->setPlainText(QStringLiteral("Bericht"));
    editor.Selectall1Click();
    editor.Copy1Click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Bericht"));
    QTextCursor cursor = editor.Editor->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    editor.Editor->setTextCursor(cursor);
    editor.Delete1Click();
    EXPECT_EQ(editor.Editor->toPlainText(), QStringLiteral("icht"));
    editor.Paste1Click();
    EXPECT_EQ(editor.Editor->toPlainText(), QStringLiteral("Berichticht"));
}

TEST_F(EditForm, PrintsTheWholeTextUnderItsName)
{
    QString text;
    for (int line = 1; line <= 200; ++line)
        text += QStringLiteral("Zeile %1\n").arg(line);
    writeBytes(path("Quilora.out"), text.toUtf8());
    editor.Open(path("Quilora.out"));
    printed.queuePrint(true);
    editor.Print1Click();
    ASSERT_EQ(printed.jobTitles().size(), 1u);
    EXPECT_EQ(printed.jobTitles()[0], path("Quilora.out"));
    ASSERT_GE(printed.pages().size(), 2u); // 200 lines do not fit one page
    const QImage &first = printed.pages()[0];
    bool inked = false;
    for (int y = 0; y < first.height() && !inked; ++y)
        for (int x = 0; x < first.width() && !inked; ++x)
            inked = first.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(inked);

    printed.queuePrint(false);
    editor.Print1Click();
    EXPECT_EQ(printed.jobTitles().size(), 1u);
}

TEST_F(EditForm, PrinterSetUpGoesToThePrinter)
{
    printed.queueSetUp(true);
    editor.Printersetup1Click();
    EXPECT_EQ(printed.setUpDialogs(), 1);
    EXPECT_EQ(printed.unanswered(), 0);
}

TEST_F(EditForm, MenusCarryTheirItemsInOrder)
{
    QStringList file;
    for (const QAction *action : editor.File1->actions())
        file << action->objectName();
    EXPECT_EQ(file, QStringList({"Save1", "Saveas1", "Printersetup1", "Print1", "N2", "Close1"}));
    QStringList edit;
    for (const QAction *action : editor.Edit1->actions())
        edit << action->objectName();
    EXPECT_EQ(edit, QStringList({"Cut1", "Copy1", "Paste1", "Delete1", "N3", "Selectall1"}));
    QStringList popup;
    for (const QAction *action : editor.PopupMenu1->actions())
        popup << action->text();
    EXPECT_EQ(popup, QStringList({"Ausschnei&den", "&Kopieren", "&Einfügen"}));
}

} // namespace
} // namespace quilora
