#include "QtPrinter.h"

#include <QApplication>
#include <QImage>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace quilora {

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
}

QtPrinter::~QtPrinter() = default;

bool QtPrinter::setUpPrinter()
{
    QPageSetupDialog dialog(printer_.get(), QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrinter::confirmPrint()
{
    QPrintDialog dialog(printer_.get(), QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrinter::printPage(const QImage &picture)
{
    return printer_->isValid() && paintStretched(*printer_, picture);
}

bool QtPrinter::printPicture(const QImage &picture, const QRect &area)
{
    return printer_->isValid() && paintInto(*printer_, picture, area);
}

bool QtPrinter::printDocument(const QTextDocument &document, const QString &title)
{
    if (!printer_->isValid())
        return false;
    printer_->setDocName(title);
    document.print(printer_.get());
    return true;
}

} // namespace quilora
