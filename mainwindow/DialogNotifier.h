#pragma once

#include "engine/Notifier.h"
#include "platform/Dialogs.h"

namespace quilora {

// The engine's notices to the user as a message box.
struct DialogNotifier : Notifier {
    void showMessage(const std::string &text) override
    {
        dialogs().showMessage(DialogKind::Warning, QString::fromStdString(text));
    }
};

} // namespace quilora
