#pragma once

#include "ScopedReplacement.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace quilora {

// Every modal box of the program: messages, questions and file dialogs.
enum class DialogKind {
    Information,
    Warning,
    Error,
    OkCancel,
    YesNo,
    YesNoCancel,
    SaveDiscardCancel,
    OpenFile,
    SaveFile,
    Waiting,
};

enum class Answer { Ok, Cancel, Yes, No, Save, Discard };

// What a file dialog shows. The filter is in the "description|pattern|..." form of the
// message table. A save dialog asks before it replaces an existing file only when the
// request says so; the dialogs never change the current folder.
struct FileDialogRequest {
    QString title{};
    QString fileName{};      // proposed name or path; empty for none
    QString filter{};        // "Datendateien (*.qlp)|*.qlp"; empty for all files
    QString defaultSuffix{}; // added when the chosen name has none ("qlp" or ".pdf")
    bool mustExist = false;
    bool confirmReplace = false; // save: ask before an existing file is replaced
    // The folder the dialog starts in; the dialogs fill it in (see startFolder).
    QString folder{};
    bool operator==(const FileDialogRequest &) const = default;
};

// The modal boxes behind one interface, so that tests answer them instead of a user.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Information, Warning or Error: a text with an OK button.
    virtual void showMessage(DialogKind kind, const QString &text) = 0;

    // OkCancel, YesNo, YesNoCancel or SaveDiscardCancel: the button the user pressed;
    // closing the box answers Cancel, or No where there is no Cancel.
    virtual Answer ask(DialogKind kind, const QString &text) = 0;

    // Waiting: a box with `text` and a Cancel button, up until `done` answers true; `done` is
    // asked every few milliseconds, and the window's events are handled meanwhile, so that
    // it is not frozen. True once `done` did, false when the user cancelled. Dialogs without
    // a box of their own answer at once, as a box closed at once would.
    virtual bool waitUntil(const QString &text, const std::function<bool()> &done);

    // The chosen file, with the default suffix added; nothing when cancelled. A save that
    // asks before replacing shows the dialog again when the user does not want an existing
    // file replaced.
    std::optional<QString> openFileName(const FileDialogRequest &request);
    std::optional<QString> saveFileName(const FileDialogRequest &request);

    // Where a file dialog for `request` starts: the folder of a proposed path, else the
    // folder the last file of the same kind (same filter, else same suffix) was chosen in,
    // else the user's documents folder.
    QString startFolder(const FileDialogRequest &request) const;

protected:
    // OpenFile or SaveFile: the name as chosen.
    virtual std::optional<QString> chooseFile(DialogKind kind,
                                              const FileDialogRequest &request) = 0;

private:
    std::optional<QString> chooseIn(DialogKind kind, FileDialogRequest request);

    // The folder chosen last for each kind of file, during this session.
    std::map<QString, QString> lastFolders_;
};

// The question a save dialog asks before it replaces `file`.
QString replaceQuestion(const QString &file);

// The answer of a box closed without pressing a button.
Answer escapeAnswer(DialogKind question);

// `name` with "." + suffix appended when its file name has no suffix of its own.
QString withDefaultSuffix(const QString &name, const QString &suffix);

// The dialogs in use: Qt's, unless a replacement is installed.
Dialogs &dialogs();

// Installs `replacement` (nullptr: Qt's dialogs again); returns the one it replaces,
// nullptr for Qt's.
Dialogs *replaceDialogs(Dialogs *replacement);

using ScopedDialogs = ScopedReplacement<Dialogs, &replaceDialogs>;

} // namespace quilora
