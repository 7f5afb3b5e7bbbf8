#pragma once

#include <QIcon>
#include <QStyle>

#include <functional>

namespace quilora {

// An icon whose pictures are read when it is first drawn or measured, not when the control
// that shows it is made: windows and screens that start hidden do not read their icons at
// start-up. Copies share the one icon once it is made.
QIcon lazyIcon(std::function<QIcon()> make);

// The application style's standard icon, read when first drawn.
QIcon standardIconWhenShown(QStyle::StandardPixmap which);

} // namespace quilora
