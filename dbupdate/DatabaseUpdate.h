#pragma once

#include "UpdateLock.h"
#include "UpdatePlaces.h"

#include <QString>

#include <functional>

namespace quilora {
class Dialogs;
class Shell;
} // namespace quilora

namespace quilora::dbupdate {

// The steps of the file swap, in their order. At every step "u.talTechnik.mdb" of the data
// folder names a whole database when it did before the update.
enum class SwapStep {
    KeepBackup, // the old database gets its backup name as a second name
    Install,    // the new database takes the name "u.talTechnik.mdb" in one rename
    RemoveOld,  // an old database of the current folder loses its first name
};

// What the two buttons of the question window do, without the window. Each answer says
// whether the program ends now (the main program has then been started) or the question
// stays open.
class DatabaseUpdate {
public:
    // Gives the backup name at the moment of the swap; Sicherungsname unless a test fixes it.
    using BackupNamer = std::function<QString()>;
    // Asked before each step of the swap: false makes the step fail as a refused file
    // operation would. Always true unless a test sets it.
    using StepCheck = std::function<bool(SwapStep)>;

    DatabaseUpdate(UpdatePlaces places, Dialogs &dialogs, Shell &shell, BackupNamer backupName = {},
                   StepCheck stepCheck = {});

    // OK: carries the user's records into the new database, keeps the old one under its
    // backup name in the data folder and installs the new one. A database that cannot be
    // read or a failed transfer is reported, changes no file and keeps the question open, so
    // OK may be pressed again without copying anything twice. A new database that holds the
    // records of this old database already, from a run that stopped before its swap, is
    // installed without copying them again; records an earlier run carried from the old
    // database in another state, or from another file put in its place, are withdrawn and
    // the old database's records carried anew.
    bool transferAndInstall();

    // No: keeps the old database under its backup name where it lies and installs the new
    // one, without carrying anything.
    bool installOnly();

    // Whether no other update program runs on the data folder. When one does, both buttons
    // only say so and end the program: the other one finishes the update.
    bool alone() const { return lock_.held(); }
    // Says that another update program is running.
    void sayAnotherRuns();

private:
    enum class BackupFolder { DataFolder, WhereItLies };

    // Checks that the new database is usable and that it can take the product database's
    // place; otherwise says so, starts the main program with the old database and changes
    // nothing. True when the update may go on.
    bool mayInstall();
    // Carries the records unless the new database holds them already; false after a
    // reported failure.
    bool transfer();
    void swapFiles(BackupFolder backupFolder);
    bool install(bool replacing);
    bool end();
    // Removes what an earlier, stopped run left; false when another update program runs.
    bool begin();

    UpdatePlaces places_;
    Dialogs &dialogs_;
    Shell &shell_;
    BackupNamer backupName_;
    StepCheck stepCheck_;
    UpdateLock lock_;
};

} // namespace quilora::dbupdate
