#pragma once

#include <QImage>

namespace quilora {

// Our own drawings for the pictures of the program folder.

// The start screen: the program's name beside the cross-section of an insulated pipe.
QImage drawStartPicture(int width, int height);

// A plain white picture for a sketch area without a sketch.
QImage drawEmptyPicture(int width, int height);

// The tree picture of a component type (0 pipe, 1 wall, 2 duct, 3 cylinder, 4 cube,
// 5 sphere); the selected one on a highlighted ground.
QImage drawComponentIcon(int typeIndex, bool selected, int size);

} // namespace quilora
