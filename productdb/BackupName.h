#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace quilora::productdb {

// The file name, without a folder, of a dated copy of the product database:
// "u.talTechnik_" + date + "_" + time + ".mdb", the date in the short date format and the
// time in the long time format. Every ":", "/" and "\" of the joined date and time becomes
// "_", so the name never points into a folder; full stops, hyphens, blanks and an AM/PM
// designator stay. The backup program and the update program name their copies so.
// The names of such copies in a folder listing, and whether a path names one.
inline constexpr char backupFilePattern[] = "u.talTechnik_*.mdb";
bool isBackupName(const QString &path);

QString Sicherungsname(const QDateTime &moment, const QString &dateFormat,
                       const QString &timeFormat, const QLocale &locale);

// The same with the formats of `locale`: its short date format and its long time format
// without the time zone (hours, minutes, seconds and the AM/PM designator where it has one).
QString Sicherungsname(const QDateTime &moment, const QLocale &locale);

// The name for now, in the user's formats; date and time come from one reading of the clock,
// so a copy made at midnight never pairs one day's date with the next day's time.
QString Sicherungsname();

// Moves `file` into `folder` under `name`. When a file of that name is there already it is
// kept, and the copy gets the first free name of "name_2.mdb", "name_3.mdb", and so on. The
// path the file now has; empty (and *error) when it could not be moved.
QString moveToBackupName(const QString &file, const QString &folder, const QString &name,
                         QString *error = nullptr);

// Gives `file` a second name in `folder` by the same rule and keeps it under its own name: a
// hard link where the file system allows one, else a whole copy. A backup that is already
// a second name of the file is taken as it is, so a repeated update keeps one backup. The
// backup's path; empty (and *error) when none could be made.
QString keepAsBackup(const QString &file, const QString &folder, const QString &name,
                     QString *error = nullptr);

} // namespace quilora::productdb
