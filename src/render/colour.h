#pragma once

#include <QColor>
#include <QRgb>

#include "model/records.h"

namespace lumo {

// The picture's white and black, opaque as every pixel of it is.
inline constexpr QRgb WhitePixel = 0xFFFFFFFF;
inline constexpr QRgb BlackPixel = 0xFF000000;

// A colour value is red + 256 * green + 65536 * blue.
inline QRgb ToQRgb(TColor colour) {
  return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

inline QColor ToQColor(TColor colour) {
  return QColor::fromRgb(ToQRgb(colour));
}

inline TColor FromQColor(const QColor& colour) {
  return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

}  // namespace lumo
