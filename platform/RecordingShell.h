#pragma once

#include "Shell.h"

#include <vector>

namespace quilora {

// A shell for tests: it opens and starts nothing and keeps every call in order.
class RecordingShell final : public Shell {
public:
    enum class Kind { OpenDocument, StartProgram };
    struct Call {
        Kind kind;
        QString target;
        bool operator==(const Call &) const = default;
    };

    bool openDocument(const QString &target) override;
    bool startProgram(const QString &program) override;

    const std::vector<Call> &calls() const { return calls_; }
    // What the calls report back; true unless a test wants the desktop to fail.
    void setSucceeds(bool succeeds) { succeeds_ = succeeds; }

private:
    std::vector<Call> calls_;
    bool succeeds_ = true;
};

} // namespace quilora
