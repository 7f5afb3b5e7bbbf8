#pragma once

#include "ScopedReplacement.h"

#include <QString>
#include <QUrl>

namespace quilora {

// Hands documents, web pages, mail addresses and programs to the desktop.
class Shell {
public:
    virtual ~Shell() = default;

    // Opens a file with its default program, or a URL ("mailto:", "https:") with the
    // desktop's handler for it.
    virtual bool openDocument(const QString &target) = 0;

    // Starts a program detached from this one, without arguments, from its own folder.
    virtual bool startProgram(const QString &program) = 0;
};

// The shell in use: the desktop's, unless a replacement is installed.
Shell &shell();

// Installs `replacement` (nullptr: the desktop's shell again); returns the one it replaces,
// nullptr for the desktop's.
Shell *replaceShell(Shell *replacement);

using ScopedShell = ScopedReplacement<Shell, &replaceShell>;

// Opens the file `file` with its desktop program. When the desktop cannot, a warning shows
// `notice` with %1 replaced by the file's name and %2 by its folder, so that the user can
// open it by hand.
void openDocumentOrTell(const QString &file, const QString &notice);

// The URL that opens `target`: a text that starts with a scheme ("mailto:", "https://") is
// taken as a URL, with blanks after "mailto:" dropped; anything else is a local file.
QUrl shellUrl(const QString &target);

} // namespace quilora
