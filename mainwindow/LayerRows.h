#pragma once

#include <QList>

class QListWidget;

namespace quilora {

// The rows of the layer table: a layer name longer than its column wraps within it, and every
// row of the value columns is as high as its layer's name, so each value stays beside its
// layer.
void wrapLayerNames(QListWidget &names, const QList<QListWidget *> &values);

} // namespace quilora
