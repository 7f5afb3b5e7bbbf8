#pragma once

#include <QByteArray>
#include <QImage>

namespace quilora::productdb {

// The picture column bmp of WBwerte holds an object header of 78 bytes that nothing
// interprets, followed by a Windows bitmap file. Pictures are copied between rows as whole
// values, header included.
inline constexpr int bmpHeaderSize = 78;

// The bitmap after the header; a null image when the value has 78 bytes or less or the
// rest is no picture.
QImage bmpFieldPicture(const QByteArray &field);

// A value for the column: a header of zeros followed by the bitmap file.
QByteArray bmpFieldOf(const QByteArray &bitmapFile);

} // namespace quilora::productdb
