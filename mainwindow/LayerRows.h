#pragma once

#include <QList>
#include <QStringList>

class QFont;
class QListWidget;

namespace quilora {

// The lines in which a layer name stands in a column `width` pixels wide: it wraps between
// its words, and a word wider than the column ends in an ellipsis rather than breaking.
QStringList layerNameLines(const QFont &font, const QString &name, int width);

// The rows of the layer table: a layer name longer than its column wraps within it, every
// row of the value columns is as high as its layer's name, and the columns scroll together,
// so each value stays beside its layer. A value column is as wide as its widest value.
void wrapLayerNames(QListWidget &names, const QList<QListWidget *> &values);

} // namespace quilora
