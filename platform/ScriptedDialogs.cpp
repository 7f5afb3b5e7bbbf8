#include "ScriptedDialogs.h"

#include <QEventLoop>
#include <QTimer>

#include <stdexcept>

namespace quilora {

namespace {

bool isButtonOf(Answer answer, DialogKind kind)
{
    switch (kind) {
    case DialogKind::OkCancel:
        return answer == Answer::Ok || answer == Answer::Cancel;
    case DialogKind::YesNo:
        return answer == Answer::Yes || answer == Answer::No;
    case DialogKind::YesNoCancel:
        return answer == Answer::Yes || answer == Answer::No || answer == Answer::Cancel;
    case DialogKind::SaveDiscardCancel:
        return answer == Answer::Save || answer == Answer::Discard || answer == Answer::Cancel;
    default:
        return false;
    }
}

} // namespace

void ScriptedDialogs::waitAsAShownBox() const
{
    if (!eventLoops_)
        return;
    QEventLoop loop;
    // A zero timer fires once the events queued before it are handled.
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

void ScriptedDialogs::showMessage(DialogKind kind, const QString &text)
{
    shown_.push_back({kind, text, {}});
    waitAsAShownBox();
}

Answer ScriptedDialogs::ask(DialogKind kind, const QString &text)
{
    shown_.push_back({kind, text, {}});
    waitAsAShownBox();
    if (answers_.empty()) {
        ++unanswered_;
        return escapeAnswer(kind);
    }
    const Answer answer = answers_.front();
    answers_.pop_front();
    if (!isButtonOf(answer, kind))
        throw std::logic_error("queued answer is not a button of the question box");
    return answer;
}

std::optional<QString> ScriptedDialogs::chooseFile(DialogKind kind,
                                                   const FileDialogRequest &request)
{
    shown_.push_back({kind, {}, request});
    waitAsAShownBox();
    if (fileNames_.empty()) {
        ++unanswered_;
        return std::nullopt;
    }
    const std::optional<QString> name = fileNames_.front();
    fileNames_.pop_front();
    return name;
}

} // namespace quilora
