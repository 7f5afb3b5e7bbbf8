#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace quilora {

// Our own line drawings of the factory thermal bridges, in side or sectional view and without
// text, so that one picture serves every language.

inline constexpr int thermalBridgePictureWidth = 240;
inline constexpr int thermalBridgePictureHeight = 160;

// The drawing of the given name (support_ring, support_ring_break, z_spacer, weld_pin,
// flange, flange_cover, valve, pipe_support, pipe_hanger); a null image for any other name.
QImage drawThermalBridgePicture(const QString &name);

// The stored form of a picture in WBwerte.bmp: the product database's object header (78 zero
// bytes), then the picture as a Windows BMP file. Empty when the picture cannot be written.
QByteArray storedPicture(const QImage &picture);

} // namespace quilora
