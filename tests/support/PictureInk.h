#pragma once

#include <QImage>
#include <QRect>

namespace quilora::testing {

// Pixels of a picture inside an area that text or lines darkened.
inline int inkAt(const QImage &picture, const QRect &area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ink += qGray(picture.pixel(x, y)) < 128;
    }
    return ink;
}

} // namespace quilora::testing
