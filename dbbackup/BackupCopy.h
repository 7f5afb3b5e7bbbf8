#pragma once

#include <QString>

#include <functional>

namespace quilora::dbbackup {

struct CopyResult {
    QString backup{}; // the path of the copy made; empty on failure
    QString error{};  // why no copy was made

    bool ok() const { return error.isEmpty(); }
};

// Copies a database file into an empty target file; false and *error on failure. The
// program copies with SQLite's online backup; a test may put a failing copy in its place.
using DatabaseCopy =
    std::function<bool(const QString &source, const QString &target, QString *error)>;

// Copies the product database of `dataFolder` to a file of the same folder named by
// Sicherungsname, with the source file's permissions. The copy is a consistent snapshot
// even while the main program has the database open. It is written under a temporary name
// and only then given its dated name, so an existing backup is never overwritten. A source
// that holds no table of the product database (an empty file, another database) is
// refused. Temporary files of the copy (the partial file and its journal) are removed on
// every failure, and those that an earlier run left when it was stopped are removed first.
CopyResult cp(const QString &dataFolder, const DatabaseCopy &copy = {});

} // namespace quilora::dbbackup
