#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "output/bitmap.h"

namespace lumo {
namespace {

QByteArray QtBitmap(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(picture.save(&buffer, "BMP"));
  return bytes;
}

// The program writes its bitmaps itself, a piece at a time; the bytes must be those Qt's own
// writer makes: widths whose rows need padding, one row, a row of exactly one piece's size, and
// pictures of other formats.
TEST(EncodeBitmap, GivesTheBytesOfQtsBitmapWriter) {
  struct Case {
    int width;
    int height;
    QImage::Format format;
  };
  for (const Case c : {Case{1, 1, QImage::Format_RGB32}, Case{2, 3, QImage::Format_RGB32},
                       Case{5, 7, QImage::Format_RGB32}, Case{13, 2, QImage::Format_RGB32},
                       Case{137, 129, QImage::Format_RGB32}, Case{21846, 2, QImage::Format_RGB32},
                       Case{700, 40, QImage::Format_RGB32}, Case{9, 4, QImage::Format_ARGB32},
                       Case{9, 4, QImage::Format_RGB888}}) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " format " << c.format);
    QImage picture(c.width, c.height, c.format);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        picture.setPixel(x, y, qRgb((x * 37 + y) & 0xFF, (y * 91 + 3 * x) & 0xFF, (x ^ y) & 0xFF));
      }
    }
    const std::string ours = EncodeBitmap(picture);
    const QByteArray theirs = QtBitmap(picture.convertToFormat(QImage::Format_RGB32));
    ASSERT_EQ(ours.size(), static_cast<std::size_t>(theirs.size()));
    EXPECT_TRUE(ours == std::string_view(theirs.constData(), ours.size()));
  }
}

}  // namespace
}  // namespace lumo
