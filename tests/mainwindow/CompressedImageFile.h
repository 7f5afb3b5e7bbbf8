#pragma once

// Project files for window tests: an image of bytes written as the zlib stream a project
// file holds.

#include <QFile>
#include <QString>

#include <zlib.h>

#include <cstddef>
#include <span>
#include <vector>

namespace quilora::testing {

inline bool writeCompressedImage(const QString &file, std::span<const std::byte> image)
{
    uLongf length = compressBound(image.size());
    std::vector<unsigned char> stream(length);
    if (compress2(stream.data(), &length, reinterpret_cast<const Bytef *>(image.data()),
                  image.size(), 1) != Z_OK)
        return false;
    QFile out(file);
    return out.open(QIODevice::WriteOnly) &&
           out.write(reinterpret_cast<const char *>(stream.data()), static_cast<qint64>(length)) ==
               static_cast<qint64>(length);
}

} // namespace quilora::testing
