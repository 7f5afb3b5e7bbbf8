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

// How often a waiting box asks whether its wait is over.
constexpr std::chrono::milliseconds lookAgain{10};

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

bool ScriptedDialogs::waitUntil(const QString &text, const std::function<bool()> &done)
{
    if (done())
        return true;
    shown_.push_back({DialogKind::Waiting, text, {}});
    const std::optional<Answer> answer =
        answers_.empty() ? std::nullopt : std::optional<Answer>(answers_.front());
    if (answer)
        answers_.pop_front();
    if (answer && *answer != Answer::Ok && *answer != Answer::Cancel)
        throw std::logic_error("queued answer is not a button of the waiting box");
    if (answer != Answer::Ok) {
        if (!answer)
            ++unanswered_;
        return false;
    }
    const auto end = std::chrono::steady_clock::now() + longestWait;
    while (std::chrono::steady_clock::now() < end) {
        QEventLoop loop;
        QTimer::singleShot(lookAgain, &loop, &QEventLoop::quit);
        loop.exec();
        if (done())
            return true;
    }
    ++unanswered_;
    return false;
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
