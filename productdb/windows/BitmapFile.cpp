#include "BitmapFile.h"

#include <QImageWriter>

namespace quilora::productdb {

QString writeBitmapFile(const QImage &picture, const QString &path)
{
    QImageWriter writer(path, QByteArrayLiteral("bmp"));
    if (writer.write(picture))
        return {};
    return writer.errorString();
}

} // namespace quilora::productdb
