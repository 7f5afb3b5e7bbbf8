#pragma once

#include "Dialogs.h"

#include <chrono>
#include <deque>
#include <vector>

namespace quilora {

// Dialogs for tests: answers come from queues filled beforehand, and every box is kept in
// order with its text or request. A box without a queued answer never waits: it is closed
// as by the escape key (Cancel, No where there is no Cancel; a file dialog is cancelled)
// and counted in unanswered(), so that a test can insist that nothing unexpected came up.
// Like Qt's boxes, each box can run a nested event loop before it is answered (see
// runEventLoops), so that what the program has queued meanwhile runs inside the box.
class ScriptedDialogs final : public Dialogs {
public:
    struct Shown {
        DialogKind kind;
        QString text;              // message and question boxes
        FileDialogRequest request; // file dialogs
    };

    void queueAnswer(Answer answer) { answers_.push_back(answer); }
    void queueFileName(const QString &name) { fileNames_.push_back(name); }
    void queueFileCancel() { fileNames_.push_back(std::nullopt); }
    // From now on every box handles the events that are waiting, as a shown box does,
    // before it is answered.
    void runEventLoops() { eventLoops_ = true; }

    const std::vector<Shown> &shown() const { return shown_; }
    int unanswered() const { return unanswered_; }

    void showMessage(DialogKind kind, const QString &text) override;
    // Throws std::logic_error when the queued answer is not a button of the box.
    Answer ask(DialogKind kind, const QString &text) override;
    // Shown where `done` is not true at once. A queued Cancel cancels the wait; a queued Ok
    // waits for `done`, the events of the program handled meanwhile as under a shown box, but
    // at most `longestWait`, after which the wait counts as unanswered and is cancelled.
    bool waitUntil(const QString &text, const std::function<bool()> &done) override;

    static constexpr std::chrono::seconds longestWait{20};

protected:
    std::optional<QString> chooseFile(DialogKind kind, const FileDialogRequest &request) override;

private:
    // With runEventLoops: a nested event loop until the events queued before the box are
    // handled.
    void waitAsAShownBox() const;

    bool eventLoops_ = false;
    std::deque<Answer> answers_;
    std::deque<std::optional<QString>> fileNames_;
    std::vector<Shown> shown_;
    int unanswered_ = 0;
};

} // namespace quilora
