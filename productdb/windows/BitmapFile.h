#pragma once

#include <QImage>
#include <QString>

namespace quilora::productdb {

// Writes the picture as a Windows bitmap (BMP) file, replacing an existing file without
// asking. Empty on success, else the reason.
QString writeBitmapFile(const QImage &picture, const QString &path);

} // namespace quilora::productdb
