#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

namespace quilora {

// The pictures of the component trees in the order of the main window's image list:
// entries 0..5 the selected pictures of the six component types, 6..11 their normal
// pictures. A missing file gives a null picture.
QList<QPixmap> componentImageList(const QString &programFolder);

// One tree icon for a component type (0..5): the normal picture, and the selected one for
// a selected node.
QIcon componentIcon(int typeIndex, const QString &programFolder);

} // namespace quilora
