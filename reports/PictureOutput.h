#pragma once

#include <QRect>
#include <QString>

class QImage;

namespace quilora {

class Printers;

// The drawing window's picture on paper: at (200, 200), 1926 x 1446 printer pixels from the
// top left corner of the printable area, whatever the printer's resolution (about 3.2 x 2.4
// inches at 600 dots per inch).
inline constexpr QRect printedPictureArea(200, 200, 1926, 1446);

// Replaces the clipboard's content by the picture.
void copyPicture(const QImage &picture);

// Saves the picture as PNG when the name ends in ".png", else as a Windows bitmap; a name
// without an extension gets ".bmp". An existing file is replaced, and only once the whole
// picture is written. False when it cannot be.
bool savePicture(const QImage &picture, const QString &fileName);

// Saves as savePicture and gives the picture back as the file holds it, read from the bytes
// written rather than from the file: another calculator on the same data folder may have
// replaced the file by then. A null picture where it cannot be written.
QImage savedPicture(const QImage &picture, const QString &fileName);

// Prints a bitmap on one page into the rectangle at (x, y) of width x height printer pixels.
// False when no print job could be started.
bool TDBDruckDialogPBitmap(Printers &printer, const QImage &bitmap, int x, int y, int width,
                           int height);

} // namespace quilora
