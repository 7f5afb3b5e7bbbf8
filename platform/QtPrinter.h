#pragma once

#include "Printers.h"

#include <memory>

class QPrinter;

namespace quilora {

// The system's printer through Qt's print dialogs over the active window. One printer
// object keeps the set-up between prints.
class QtPrinter final : public Printers {
public:
    QtPrinter();
    ~QtPrinter() override;

    bool setUpPrinter() override;
    bool confirmPrint() override;
    bool printPage(const QImage &picture) override;
    bool printPicture(const QImage &picture, const QRect &area) override;
    bool printDocument(const QTextDocument &document, const QString &title) override;

private:
    std::unique_ptr<QPrinter> printer_;
};

} // namespace quilora
