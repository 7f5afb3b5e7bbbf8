#include "RecordingShell.h"

namespace quilora {

bool RecordingShell::openDocument(const QString &target)
{
    calls_.push_back({Kind::OpenDocument, target});
    return succeeds_;
}

bool RecordingShell::startProgram(const QString &program)
{
    calls_.push_back({Kind::StartProgram, program});
    return succeeds_;
}

} // namespace quilora
