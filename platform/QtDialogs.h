#pragma once

#include "Dialogs.h"

namespace quilora {

// The dialogs a user sees: Qt message boxes and file dialogs over the active window,
// titled with the application's name.
class QtDialogs final : public Dialogs {
public:
    void showMessage(DialogKind kind, const QString &text) override;
    Answer ask(DialogKind kind, const QString &text) override;
    bool waitUntil(const QString &text, const std::function<bool()> &done) override;

protected:
    std::optional<QString> chooseFile(DialogKind kind, const FileDialogRequest &request) override;
};

} // namespace quilora
