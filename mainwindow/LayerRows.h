#pragma once

#include <QList>

class QListWidget;

namespace quilora {

// The rows of the layer table: a layer name longer than its column wraps within it, every
// row of the value columns is as high as its layer's name, and the columns scroll together,
// so each value stays beside its layer. A value column is as wide as its widest value.
void wrapLayerNames(QListWidget &names, const QList<QListWidget *> &values);

} // namespace quilora
