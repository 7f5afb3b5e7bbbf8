#pragma once

#include <QString>

namespace quilora::dbbackup {

struct CopyResult {
    QString backup{}; // the path of the copy made; empty on failure
    QString error{};  // why no copy was made

    bool ok() const { return error.isEmpty(); }
};

// Copies the product database of `dataFolder` to a file of the same folder named by
// Sicherungsname. The copy is a consistent snapshot even while the main program has the
// database open. It is written under a temporary name and only then given its dated name,
// so a failed copy leaves no file behind and an existing backup is never overwritten.
CopyResult cp(const QString &dataFolder);

} // namespace quilora::dbbackup
