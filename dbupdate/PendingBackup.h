#pragma once

#include "UpdatePlaces.h"

#include <QString>

namespace quilora::dbupdate {

// The backup the file swap gives the old database, noted in the data folder from the moment
// it is made until the new database is installed or the backup removed again. A run stopped
// in between (killed while it says that a file could not be renamed, say) leaves the note,
// and the next run removes that backup where the database in its place still holds all it
// keeps; the next swap makes its own.
class PendingBackup {
public:
    explicit PendingBackup(const UpdatePlaces &places);

    // Notes `backup` as the backup of `oldDatabase` made for installing the new database.
    void note(const QString &oldDatabase, const QString &backup) const;
    // The new database is installed, or the backup removed: the note goes, the backup stays.
    void settle() const;
    // Removes the backup an earlier run noted when that run installed nothing: the new
    // database waiting is the very file it was then, and the old database beside the backup
    // is still the file it backs up or holds the same bytes. Any note goes.
    void removeLeftover() const;

private:
    QString noteFile() const;

    const UpdatePlaces &places_;
};

} // namespace quilora::dbupdate
