#pragma once

#include <QString>

namespace quilora {

class HttpClient;

// What the update check needs to know: the server's folder and the suffix of its setup
// programs (both from the build), the own release as number and as shown, and the data
// folder that receives the setup.
struct UpdateCheckPlace {
    QString serverAddress;
    QString setupSuffix;
    int ReleaseNr = 0;
    QString Release;
    QString dataFolder;
};

enum class UpdateOutcome {
    NoServer,     // the build names no update server
    UpToDate,     // the server's release is not newer
    Declined,     // a newer release was offered and not taken
    Failed,       // the server or the download failed; the user was told why
    SetupStarted, // the new setup runs: the program is to end
};

// Reads "qlupdate.txt" from the server, compares its release with the own one and, when it
// is newer and the user agrees, downloads "Setup_Quilora_" + release + suffix into the data
// folder, makes it executable and starts it. Every box goes through the program's dialogs,
// the start through its shell. Only digits separated by dots count as a release, so the
// name of the setup never leaves the data folder.
UpdateOutcome Updatepruefung(const UpdateCheckPlace &place, HttpClient &http);

// The release in the server's text, trimmed; empty when the text is no release.
QString releaseOfServerText(const QByteArray &text);

} // namespace quilora
