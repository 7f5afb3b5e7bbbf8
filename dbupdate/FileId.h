#pragma once

#include <QString>

namespace quilora::dbupdate {

// The file a name stands for, as "device:inode": it stays while the file is changed in place
// and differs for a file copied or moved over it. Empty when the name stands for nothing.
QString fileIdOf(const QString &fileName);

} // namespace quilora::dbupdate
