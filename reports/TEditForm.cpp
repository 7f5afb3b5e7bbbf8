/*
 * Holds one report text in a QTextEdit and moves it between files, the clipboard and the printer.
 * Both Open variants set PathName and pass the bytes through showContent, which decodes them,
 * normalises the line ends and marks the document unmodified. Saving goes the other way through
 * writeFile, which picks the format from the file name. PathName and the document's modified flag
 * are the shared state: the first decides whether Save has to ask for a name, the second whether
 * closeEvent asks the user. The menu entries and the popup menu lead to the same click methods.
 */
#include "TEditForm.h"

#include "RichText.h"

#include "platform/Codepage1252Text.h"
#include "platform/Dialogs.h"
#include "platform/Printers.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenuBar>
#include <QMimeData>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextEdit>

namespace quilora {

namespace {

// A plain-text file: UTF-8, or the Windows code page of older reports when it is no UTF-8.
QString plainText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // The error state is known only after the decoding above has run. On an error that result is
    // dropped and the same bytes are decoded again: a lone 0xE4 followed by an ASCII letter is
    // invalid UTF-8 but is "ä" in the code page.
    if (utf8.hasError())
        text = fromCodepage1252(bytes);
    return text;
}

} // namespace

// Used both to set the first PathName and to test for it in Save1Click, so the two must keep
// coming from this one function; the text is translated and cannot be compared with a literal.
QString untitled()
{
    return TEditForm::tr("Unbenannt");
}

TEditForm::TEditForm(QWidget *parent) : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("AusgabeForm"));
    setWindowTitle(tr("Editor"));
    Editor = new QTextEdit(this);
    Editor->setObjectName(QStringLiteral("Editor"));
    // Formatted text from the clipboard comes in as plain characters, which matches what writeFile
    // can save.
    Editor->setAcceptRichText(false);
    Editor->setFrameShape(QFrame::NoFrame);
    Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(10);
    Editor->setFont(font);
    // With this policy the editor emits the signal connected below instead of opening Qt's own
    // context menu.
    Editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Editor, &QTextEdit::customContextMenuRequested, this, &TEditForm::showPopupMenu);
    setCentralWidget(Editor);
    buildMenus();
    resize(1080, 590);
    PathName = untitled();
}

// The form is the context object of the connection, so the handler is no longer called once the
// form is gone. The menu owns the action. The callers wrap the click methods in lambdas, which
// also drops the bool that the save methods return.
QAction *TEditForm::addItem(QMenu *menu, const char *name, const QString &caption,
                            const std::function<void()> &handler)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void TEditForm::buildMenus()
{
    File1 = menuBar()->addMenu(tr("&Datei"));
    File1->setObjectName(QStringLiteral("File1"));
    Save1 = addItem(File1, "Save1", tr("&Speichern"), [this] { Save1Click(); });
    Saveas1 = addItem(File1, "Saveas1", tr("Speichern &als..."), [this] { Saveas1Click(); });
    Printersetup1 = addItem(File1, "Printersetup1", tr("Drucker&einstellung.."),
                            [this] { Printersetup1Click(); });
    Print1 = addItem(File1, "Print1", tr("&Drucken"), [this] { Print1Click(); });
    // The platform's standard shortcuts, shown beside the entries.
    Save1->setShortcuts(QKeySequence::Save);
    Saveas1->setShortcuts(QKeySequence::SaveAs);
    Print1->setShortcuts(QKeySequence::Print);
    File1->addSeparator()->setObjectName(QStringLiteral("N2"));
    Close1 = addItem(File1, "Close1", tr("Schl&iessen"), [this] { Close1Click(); });

    Edit1 = menuBar()->addMenu(tr("&Bearbeiten"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The enabled states are worked out just before the menu opens, not on each change of
    // selection or clipboard. Edit1Click also touches the popup's actions, which exist by the time
    // a menu can be shown.
    connect(Edit1, &QMenu::aboutToShow, this, &TEditForm::Edit1Click);
    Cut1 = addItem(Edit1, "Cut1", tr("Ausschnei&den"), [this] { Cut1Click(); });
    Copy1 = addItem(Edit1, "Copy1", tr("&Kopieren"), [this] { Copy1Click(); });
    Paste1 = addItem(Edit1, "Paste1", tr("&Einfügen"), [this] { Paste1Click(); });
    Delete1 = addItem(Edit1, "Delete1", tr("Lö&schen"), [this] { Delete1Click(); });
    Edit1->addSeparator()->setObjectName(QStringLiteral("N3"));
    Selectall1 =
        addItem(Edit1, "Selectall1", tr("Alles &markieren"), [this] { Selectall1Click(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TEditForm::Edit1Click);
    Cut2 = addItem(PopupMenu1, "Cut2", tr("Ausschnei&den"), [this] { Cut1Click(); });
    Copy2 = addItem(PopupMenu1, "Copy2", tr("&Kopieren"), [this] { Copy1Click(); });
    Paste2 = addItem(PopupMenu1, "Paste2", tr("&Einfügen"), [this] { Paste1Click(); });
}

void TEditForm::showPopupMenu(const QPoint &position)
{
    // For a scroll area such as QTextEdit the signal gives the position in viewport coordinates,
    // so the viewport has to do the mapping, not the editor's frame.
    PopupMenu1->popup(Editor->viewport()->mapToGlobal(position));
}

void TEditForm::showFileName()
{
    setWindowTitle(QFileInfo(PathName).fileName());
}

void TEditForm::Open(const QString &fileName)
{
    PathName = fileName;
    showFileName();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs().showMessage(DialogKind::Error,
                              QStringLiteral("%1: %2").arg(fileName, file.errorString()));
        return;
    }
    showContent(file.readAll());
}

void TEditForm::Open(const QString &fileName, const QByteArray &content)
{
    PathName = fileName;
    showFileName();
    showContent(content);
}

void TEditForm::showContent(const QByteArray &bytes)
{
    QString text = isRtf(bytes) ? fromRtf(bytes) : plainText(bytes);
    // The pairs must go first: "a\r\nb\rc" becomes "a\nb\nc", whereas replacing single CRs first
    // would turn each CR LF into two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Editor->setPlainText(text);
    Editor->moveCursor(QTextCursor::Start);
    // Last, so that loading a text does not count as a change that closeEvent would ask about.
    Editor->document()->setModified(false);
}

bool TEditForm::writeFile(const QString &fileName)
{
    const QString text = Editor->toPlainText();
    // The extension alone chooses the format, in any case of letters: a text loaded from RTF and
    // saved as "a.txt" is written plain, and "a.RTF" is written as RTF.
    const bool rtf =
        QFileInfo(fileName).suffix().compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0;
    QString plain = text;
    // The editor's text has bare LF line ends, so each becomes one CR LF. The RTF branch takes the
    // text before this step.
    plain.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray content = rtf ? toRtf(text) : plain.toUtf8();
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and replaces the target only in commit(). The tests run
    // from left to right, so a failed open or a short write never reaches commit() and an existing
    // file keeps its content.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.commit()) {
        dialogs().showMessage(DialogKind::Error,
                              QStringLiteral("%1: %2").arg(fileName, file.errorString()));
        return false;
    }
    return true;
}

bool TEditForm::Save1Click()
{
    if (PathName == untitled())
        return Saveas1Click();
    if (!writeFile(PathName))
        return false;
    // Reached only after a successful write; after a failure the text still counts as changed.
    Editor->document()->setModified(false);
    return true;
}

bool TEditForm::Saveas1Click()
{
    FileDialogRequest request;
    request.fileName = PathName;
    request.filter = QStringLiteral(
        "Rich text files (*.rtf)|*.rtf|Plain text files (*.txt)|*.txt|All files|*.*");
    request.confirmReplace = true;
    const std::optional<QString> chosen = dialogs().saveFileName(request);
    // Cancelling the dialog leaves PathName and the title as they were.
    if (!chosen)
        return false;
    PathName = *chosen;
    showFileName();
    return Save1Click();
}

void TEditForm::Printersetup1Click()
{
    printers().setUpPrinter();
}

void TEditForm::Print1Click()
{
    if (!printers().confirmPrint())
        return;
    if (!printers().printDocument(*Editor->document(), PathName))
        dialogs().showMessage(DialogKind::Error,
                              tr("Der Druckauftrag konnte nicht begonnen werden."));
}

void TEditForm::Close1Click()
{
    // hide() sends no close event, so the question in closeEvent is not asked on this path.
    hide();
}

void TEditForm::closeEvent(QCloseEvent *event)
{
    if (Editor->document()->isModified()) {
        const Answer answer = dialogs().ask(
            DialogKind::YesNoCancel,
            tr("Sind die Änderungen gesichert %s?").replace(QStringLiteral("%s"), PathName));
        if (answer == Answer::Cancel) {
            // An ignored event keeps the window open; the return is needed so that accept() below
            // does not undo it.
            event->ignore();
            return;
        }
        if (answer == Answer::Yes)
            Save1Click();
    }
    event->accept();
}

void TEditForm::Edit1Click()
{
    const QMimeData *clipboard = QApplication::clipboard()->mimeData();
    Paste1->setEnabled(clipboard && clipboard->hasText());
    // Both Paste entries share one state, and the five actions below depend on the selection
    // alone.
    Paste2->setEnabled(Paste1->isEnabled());
    const bool selected = Editor->textCursor().hasSelection();
    for (QAction *action : {Cut1, Cut2, Copy1, Copy2, Delete1})
        action->setEnabled(selected);
}

void TEditForm::Cut1Click()
{
    Editor->cut();
}

void TEditForm::Copy1Click()
{
    Editor->copy();
}

void TEditForm::Paste1Click()
{
    Editor->paste();
}

void TEditForm::Delete1Click()
{
    // textCursor() returns a copy, but its edit acts on the shared document. Unlike Cut this
    // leaves the clipboard alone, and without a selection it does nothing.
    Editor->textCursor().removeSelectedText();
}

void TEditForm::Selectall1Click()
{
    Editor->selectAll();
}

} // namespace quilora
