#pragma once

#include <QImage>
#include <QString>
#include <string>

namespace lumo {

// The picture as an uncompressed 24-bit Windows BMP file.
std::string EncodeBitmap(const QImage& picture);

// Writes the picture as an uncompressed 24-bit BMP, safely (see WriteFileAtomically), to the path
// exactly as given. Throws LumoError "Cannot create file "<full path>". <reason>".
void SaveBitmap(const QImage& picture, const QString& path);

}  // namespace lumo
