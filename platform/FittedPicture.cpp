#include "FittedPicture.h"

#include <QPainter>
#include <QStyle>

namespace quilora {

FittedPicture::FittedPicture(QSize least, QWidget *parent) : QLabel(parent), least(least)
{
    setMinimumSize(least);
}

QSize FittedPicture::sizeHint() const
{
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return least;
    const QMargins margins = contentsMargins();
    return picture.size().grownBy(margins).expandedTo(least);
}

void FittedPicture::paintEvent(QPaintEvent *event)
{
    const QPixmap picture = pixmap();
    if (picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect room = contentsRect();
    QSize size = picture.size();
    if (size.width() > room.width() || size.height() > room.height())
        size.scale(room.size(), Qt::KeepAspectRatio);
    if (size.isEmpty())
        return;
    if (fitted.size() != size || fittedFrom != picture.cacheKey()) {
        fitted = size == picture.size()
                     ? picture
                     : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        fittedFrom = picture.cacheKey();
    }
    QPainter painter(this);
    painter.drawPixmap(QStyle::alignedRect(layoutDirection(), alignment(), size, room), fitted);
}

} // namespace quilora
