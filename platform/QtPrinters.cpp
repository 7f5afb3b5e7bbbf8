#include "QtPrinters.h"

#include <QApplication>
#include <QImage>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace quilora {

QtPrinters::QtPrinters() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
}

QtPrinters::~QtPrinters() = default;

bool QtPrinters::setUpPrinter()
{
    QPageSetupDialog dialog(printer_.get(), QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrinters::confirmPrint()
{
    QPrintDialog dialog(printer_.get(), QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrinters::printPage(const QImage &picture)
{
    return printer_->isValid() && paintStretched(*printer_, picture);
}

} // namespace quilora
