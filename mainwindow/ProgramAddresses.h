#pragma once

#include <QString>

namespace quilora {

// The addresses a build of the program is made with (CMake cache variables): the update
// server's folder, the suffix of its setup programs, the support's mail address and the web
// page. An empty address means the build has none, and the command that needs it says so.
struct ProgramAddresses {
    QString updateServer;
    QString setupSuffix;
    QString supportMail;
    QString website;
};

ProgramAddresses builtInAddresses();

} // namespace quilora
