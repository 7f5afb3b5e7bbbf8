#include "Printers.h"

#include "QtPrinter.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

namespace quilora {

namespace {

Printers *&installedPrinters()
{
    static Printers *installed = nullptr;
    return installed;
}

} // namespace

bool paintStretched(QPaintDevice &page, const QImage &picture)
{
    return paintInto(page, picture, QRect(0, 0, page.width(), page.height()));
}

bool paintInto(QPaintDevice &page, const QImage &picture, const QRect &area)
{
    QPainter painter;
    if (!painter.begin(&page))
        return false;
    painter.drawImage(area, picture);
    return painter.end();
}

Printers &printers()
{
    static QtPrinter qt;
    Printers *installed = installedPrinters();
    return installed ? *installed : qt;
}

Printers *replacePrinters(Printers *replacement)
{
    Printers *previous = installedPrinters();
    installedPrinters() = replacement;
    return previous;
}

} // namespace quilora
