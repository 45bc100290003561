#include "output/bitmap.h"

#include <bit>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "io/file_io.h"
#include "model/error.h"

namespace lumo {

namespace {

constexpr std::size_t HeaderBytes = 54;  // file header and information header
constexpr int DotsPerMeterAt96Dpi = 3780;
// Rows are written through a buffer of about this size, small next to the picture, large enough
// to keep the writes few.
constexpr std::size_t ChunkBytes = 512 * 1024;

void Put(char* out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::size_t RowBytes(const QImage& picture) {
  return (static_cast<std::size_t>(picture.width()) * 3 + 3) / 4 * 4;
}

// The headers of an uncompressed 24-bit bottom-up BMP, as Qt writes them.
std::string Header(const QImage& picture) {
  const std::size_t pixelBytes = RowBytes(picture) * static_cast<std::size_t>(picture.height());
  std::string header(HeaderBytes, '\0');
  char* out = header.data();
  out[0] = 'B';
  out[1] = 'M';
  Put(out + 2, static_cast<std::uint32_t>(HeaderBytes + pixelBytes), 4);
  Put(out + 10, HeaderBytes, 4);
  Put(out + 14, 40, 4);
  Put(out + 18, static_cast<std::uint32_t>(picture.width()), 4);
  Put(out + 22, static_cast<std::uint32_t>(picture.height()), 4);
  Put(out + 26, 1, 2);   // planes
  Put(out + 28, 24, 2);  // bits a pixel
  Put(out + 34, static_cast<std::uint32_t>(pixelBytes), 4);
  const int xDots = picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() : DotsPerMeterAt96Dpi;
  const int yDots = picture.dotsPerMeterY() > 0 ? picture.dotsPerMeterY() : DotsPerMeterAt96Dpi;
  Put(out + 38, static_cast<std::uint32_t>(xDots), 4);
  Put(out + 42, static_cast<std::uint32_t>(yDots), 4);
  return header;
}

// Hands the file to write, header first, then the rows from the bottom up as blue, green, red,
// each padded to four bytes, in pieces of about ChunkBytes; after each piece tells rowsDone the
// rows written so far and the picture's height.
static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");

template <typename Write, typename RowsDone>
void EncodeInPieces(const QImage& source, Write write, RowsDone rowsDone) {
  const QImage picture = source.format() == QImage::Format_RGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
  if (picture.isNull())
    throw LumoError(
        {.Kind = FailureKind::Platform, .Value = "Cannot encode the picture as a bitmap"});
  write(Header(picture));

  const std::size_t rowBytes = RowBytes(picture);
  const std::size_t rowsAPiece = std::max<std::size_t>(1, ChunkBytes / rowBytes);
  std::string piece(rowsAPiece * rowBytes, '\0');
  const int width = picture.width();
  for (int y = picture.height() - 1; y >= 0;) {
    char* out = piece.data();
    std::size_t rows = 0;
    for (; rows < rowsAPiece && y >= 0; ++rows, --y) {
      const auto* pixel = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
      char* row = out + rows * rowBytes;
      int x = 0;
      // Eight pixels (blue, green, red, unused, in memory) make three 64-bit words of blue,
      // green, red: each pair of pixels is first squeezed into 48 bits.
      for (; x + 8 <= width; x += 8) {
        std::uint64_t pairs[4];
        std::memcpy(pairs, pixel + x, sizeof pairs);
        for (std::uint64_t& pair : pairs) {
          pair = (pair & 0xFFFFFFu) | ((pair >> 8) & 0xFFFFFF000000u);
        }
        const std::uint64_t words[3] = {pairs[0] | (pairs[1] << 48),
                                        (pairs[1] >> 16) | (pairs[2] << 32),
                                        (pairs[2] >> 32) | (pairs[3] << 16)};
        std::memcpy(row + 3 * x, words, sizeof words);
      }
      // Four pixels make three 32-bit words.
      for (; x + 4 <= width; x += 4) {
        const std::uint32_t p0 = pixel[x], p1 = pixel[x + 1], p2 = pixel[x + 2], p3 = pixel[x + 3];
        const std::uint32_t words[3] = {(p0 & 0xFFFFFFu) | (p1 << 24),
                                        ((p1 >> 8) & 0xFFFFu) | (p2 << 16),
                                        ((p2 >> 16) & 0xFFu) | (p3 << 8)};
        std::memcpy(row + 3 * x, words, sizeof words);
      }
      for (; x < width; ++x) {
        const QRgb p = pixel[x];
        row[3 * x] = static_cast<char>(qBlue(p));
        row[3 * x + 1] = static_cast<char>(qGreen(p));
        row[3 * x + 2] = static_cast<char>(qRed(p));
      }
      std::fill(row + 3 * static_cast<std::size_t>(width), row + rowBytes, '\0');
    }
    write(std::string_view(piece.data(), rows * rowBytes));
    rowsDone(static_cast<std::size_t>(picture.height() - 1 - y),
             static_cast<std::size_t>(picture.height()));
  }
}

}  // namespace

std::string EncodeBitmap(const QImage& picture) {
  std::string bytes;
  // Made once at its size: grown by doubling, the buffer would be copied and held twice.
  bytes.reserve(HeaderBytes + RowBytes(picture) * static_cast<std::size_t>(picture.height()));
  EncodeInPieces(
      picture, [&](std::string_view piece) { bytes.append(piece); },
      [](std::size_t, std::size_t) {});
  return bytes;
}

void SaveBitmap(const QImage& picture, const QString& path, SaveProgress* progress) {
  // Written row by row: the whole file in memory would be a fresh buffer as large as the picture.
  AtomicFileWriter file(path);
  EncodeInPieces(
      picture, [&](std::string_view piece) { file.Write(piece); },
      [progress](std::size_t done, std::size_t total) { ReportProgress(progress, done, total); });
  ReportCommitting(progress);
  file.Commit();
}

}  // namespace lumo
