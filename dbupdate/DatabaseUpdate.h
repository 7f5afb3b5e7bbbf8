#pragma once

#include "UpdatePlaces.h"

#include <QString>

#include <functional>

namespace quilora {
class Dialogs;
class Shell;
} // namespace quilora

namespace quilora::dbupdate {

// What the two buttons of the question window do, without the window. Each answer says
// whether the program ends now (the main program has then been started) or the question
// stays open.
class DatabaseUpdate {
public:
    // Gives the backup name at the moment of the swap; Sicherungsname unless a test fixes it.
    using BackupNamer = std::function<QString()>;

    DatabaseUpdate(UpdatePlaces places, Dialogs &dialogs, Shell &shell,
                   BackupNamer backupName = {});

    // OK: carries the user's records into the new database, keeps the old one under its
    // backup name in the data folder and installs the new one. A database that cannot be
    // read or a failed transfer is reported, changes no file and keeps the question open, so
    // OK may be pressed again without copying anything twice.
    bool transferAndInstall();

    // No: keeps the old database under its backup name where it lies and installs the new
    // one, without carrying anything.
    bool installOnly();

private:
    enum class BackupFolder { DataFolder, WhereItLies };

    // Checks that the new database is usable and that it can take the product database's
    // place; otherwise says so, starts the main program with the old database and changes
    // nothing. True when the update may go on.
    bool mayInstall();
    void swapFiles(BackupFolder backupFolder);
    bool end();

    UpdatePlaces places_;
    Dialogs &dialogs_;
    Shell &shell_;
    BackupNamer backupName_;
};

} // namespace quilora::dbupdate
