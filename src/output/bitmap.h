#pragma once

#include <QImage>
#include <QString>
#include <string>

#include "output/save_progress.h"

namespace lumo {

// The picture as an uncompressed 24-bit Windows BMP file.
std::string EncodeBitmap(const QImage& picture);

// Writes the picture as an uncompressed 24-bit BMP, safely (see WriteFileAtomically), to the path
// exactly as given. Throws LumoError "Cannot create file "<full path>". <reason>". The progress,
// if any, counts the rows written; stopped, the save throws SaveCancelled.
void SaveBitmap(const QImage& picture, const QString& path, SaveProgress* progress = nullptr);

}  // namespace lumo
