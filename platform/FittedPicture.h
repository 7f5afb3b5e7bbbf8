#pragma once

#include <QLabel>
#include <QPixmap>

namespace quilora {

// A picture field that shows its picture whole within the room its window gives it: smaller
// in the ratio of its sides where the room is smaller than the picture, at its own size where
// the room is larger, placed by the field's alignment. Its least size is the one given, never
// the picture's, so a picture does not decide how large its window has to be. pixmap() is
// the picture at its own size.
class FittedPicture : public QLabel {
public:
    FittedPicture(QSize least, QWidget *parent);

    QSize minimumSizeHint() const override { return least; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize least;
    // The picture as last drawn, kept while neither the picture nor the room changes.
    QPixmap fitted;
    qint64 fittedFrom = 0;
};

} // namespace quilora
