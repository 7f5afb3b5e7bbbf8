#include "QtDialogs.h"

#include "FileFilter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

namespace quilora {

namespace {

// How often a waiting box asks whether its wait is over: soon enough for a user, rarely
// enough to cost nothing.
constexpr int lookAgainWhileWaiting = 50; // milliseconds

QString boxTitle()
{
    return QApplication::applicationName();
}

QMessageBox::StandardButtons buttonsOf(DialogKind kind)
{
    switch (kind) {
    case DialogKind::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case DialogKind::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case DialogKind::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case DialogKind::SaveDiscardCancel:
        return QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

Answer answerOf(int button, DialogKind kind)
{
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    default:
        return escapeAnswer(kind);
    }
}

} // namespace

void QtDialogs::showMessage(DialogKind kind, const QString &text)
{
    QWidget *owner = QApplication::activeWindow();
    switch (kind) {
    case DialogKind::Warning:
        QMessageBox::warning(owner, boxTitle(), text);
        break;
    case DialogKind::Error:
        QMessageBox::critical(owner, boxTitle(), text);
        break;
    default:
        QMessageBox::information(owner, boxTitle(), text);
        break;
    }
}

Answer QtDialogs::ask(DialogKind kind, const QString &text)
{
    QMessageBox box(QMessageBox::Question, boxTitle(), text, buttonsOf(kind),
                    QApplication::activeWindow());
    return answerOf(box.exec(), kind);
}

bool QtDialogs::waitUntil(const QString &text, const std::function<bool()> &done)
{
    if (done())
        return true;
    QMessageBox box(QMessageBox::Information, boxTitle(), text, QMessageBox::Cancel,
                    QApplication::activeWindow());
    bool reached = false;
    QTimer look;
    look.setInterval(lookAgainWhileWaiting);
    QObject::connect(&look, &QTimer::timeout, &box, [&] {
        if (!done())
            return;
        reached = true;
        look.stop();
        box.done(QMessageBox::Ok);
    });
    look.start();
    box.exec();
    return reached;
}

std::optional<QString> QtDialogs::chooseFile(DialogKind kind, const FileDialogRequest &request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setAcceptMode(kind == DialogKind::SaveFile ? QFileDialog::AcceptSave
                                                      : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QString filter = qtFileFilter(request.filter);
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // A name typed without a suffix takes the one of the filter chosen beside it.
    return withDefaultSuffix(dialog.selectedFiles().constFirst(),
                             filterSuffix(dialog.selectedNameFilter()));
}

} // namespace quilora
