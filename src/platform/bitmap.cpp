/*
 * Encodes a picture as BMP bytes in memory, and saves them by replacing the file whole.
 */
#include "platform/bitmap.h"

#include <QBuffer>
#include <QByteArray>

#include "model/error.h"
#include "platform/file_io.h"

namespace lumo {

std::string EncodeBitmap(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Qt writes RGB32 pictures as 24 bits a pixel, uncompressed.
  const QImage source = picture.format() == QImage::Format_RGB32
                            ? picture
                            : picture.convertToFormat(QImage::Format_RGB32);
  // A null picture, or one Qt cannot write, throws LumoError, so SaveBitmap writes nothing.
  if (source.isNull() || !source.save(&buffer, "BMP")) {
    throw LumoError("Cannot encode the picture as a bitmap");
  }
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void SaveBitmap(const QImage& picture, const QString& path) {
  WriteFileAtomically(path, EncodeBitmap(picture));
}

}  // namespace lumo
