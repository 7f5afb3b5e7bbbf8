#pragma once

#include "ScopedReplacement.h"

class QImage;
class QPaintDevice;
class QRect;
class QString;
class QTextDocument;

namespace quilora {

// The printer with its set-up and print dialogs behind one interface, so that tests print
// into pictures instead of onto paper.
class Printers {
public:
    virtual ~Printers() = default;

    // The printer set-up dialog; the choices stay with the printer for later prints.
    // False when cancelled.
    virtual bool setUpPrinter() = 0;

    // The print dialog; false when cancelled.
    virtual bool confirmPrint() = 0;

    // One print job of one page: the picture stretched over the whole printable page, its
    // aspect ratio not kept. False when the job could not be started.
    virtual bool printPage(const QImage &picture) = 0;

    // One print job of one page: the picture stretched into `area`, given in device pixels
    // from the top left corner of the printable area, whatever the device's resolution.
    // False when the job could not be started.
    virtual bool printPicture(const QImage &picture, const QRect &area) = 0;
    // One print job named `title` of a text over as many pages as it needs, laid out on
    // the printable page. False when the job could not be started.
    virtual bool printDocument(const QTextDocument &document, const QString &title) = 0;
};

// Paints the picture stretched from (0, 0) to the device's full width and height, copied
// as it is. False when painting on the device could not begin (for a printer: no job).
bool paintStretched(QPaintDevice &page, const QImage &picture);

// Paints the picture stretched into `area` of the device, copied as it is.
bool paintInto(QPaintDevice &page, const QImage &picture, const QRect &area);

// The printers in use: Qt's, unless a replacement is installed.
Printers &printers();

// Installs `replacement` (nullptr: Qt's printers again); returns the one it replaces,
// nullptr for Qt's.
Printers *replacePrinters(Printers *replacement);

using ScopedPrinters = ScopedReplacement<Printers, &replacePrinters>;

} // namespace quilora
