#include "BmpField.h"

namespace quilora::productdb {

QImage bmpFieldPicture(const QByteArray &field)
{
    if (field.size() <= bmpHeaderSize)
        return {};
    return QImage::fromData(QByteArrayView(field).sliced(bmpHeaderSize), "BMP");
}

QByteArray bmpFieldOf(const QByteArray &bitmapFile)
{
    return QByteArray(bmpHeaderSize, '\0') + bitmapFile;
}

} // namespace quilora::productdb
