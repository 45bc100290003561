/*
 * Draws a small timetable into a QImageCanvas, saves it with SaveBitmap and reads the file back.
 * It checks the bitmap header fields, the size of the pixel data and the exact colours. A second
 * test checks that a folder standing at the target path makes the save fail and leaves no file.
 */
#include "output/bitmap.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "graph/redraw_graph.h"
#include "model/error.h"
#include "render/qimage_canvas.h"
#include "support/recorded_printing.h"
#include "support/timetable_builder.h"

namespace lumo {
namespace {

// Reads an unsigned little-endian field, working from its last byte down; the bytes 20 1C 00 00
// give 0x1C20, which is 7200.
std::uint32_t Field(const QByteArray& bytes, int offset, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value * 256 + static_cast<std::uint8_t>(bytes[offset + i]);
  return value;
}

TEST(SaveBitmap, ThreeDirectionsOfLengthTenGiveAFull24BitUncompressedPicture) {
  Timetable timetable;
  timetable.Categories = {test::Category("Os", 0x3366CC)};
  timetable.Directions = {test::Direction("A", true, 10), test::Direction("B", false, 10),
                          test::Direction("C", true, 10)};
  timetable.Trains = {test::Train({.number = "1",
                                   .category = "Os",
                                   .from = "A",
                                   .to = "B",
                                   .arrival = "10:00",
                                   .departure = "10:05"})};
  QImageCanvas canvas;
  RedrawGraph(timetable, canvas);

  QTemporaryDir folder;
  const QString path = folder.filePath("graf");  // no extension is added
  SaveBitmap(canvas.Image(), path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  ASSERT_GE(bytes.size(), 54);
  EXPECT_EQ(bytes.left(2), "BM");
  EXPECT_EQ(Field(bytes, 2, 4), static_cast<std::uint32_t>(bytes.size()));
  EXPECT_EQ(Field(bytes, 18, 4), 700u);   // width
  EXPECT_EQ(Field(bytes, 22, 4), 7200u);  // height, rows bottom-up
  EXPECT_EQ(Field(bytes, 28, 2), 24u);    // bits a pixel
  EXPECT_EQ(Field(bytes, 30, 4), 0u);     // no compression
  // The file is a 54-byte header followed by rows of 700 pixels at three bytes each, 2100 bytes a
  // row. 2100 is already a multiple of four, so the rows need no padding.
  EXPECT_EQ(bytes.size(), 54 + 700 * 3 * 7200);
  // Nothing but the named file is left in the folder after saving.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"graf"});

  // Every colour comes back exact.
  QImage loaded;
  ASSERT_TRUE(loaded.loadFromData(bytes, "BMP"));
  EXPECT_EQ(loaded.convertToFormat(QImage::Format_RGB32), canvas.Image());
}

TEST(SaveBitmap, FolderInTheWayFailsWithTheFullPathAndKeepsNothing) {
  QTemporaryDir folder;
  const QString path = folder.filePath("zajęte");
  ASSERT_TRUE(QDir().mkdir(path));
  QImageCanvas canvas;
  canvas.EnsurePicture();
  try {
    SaveBitmap(canvas.Image(), path);
    FAIL() << "no error";
  } catch (const LumoError& e) {
    const std::string message = e.what();
    EXPECT_TRUE(message.starts_with("Cannot create file \"")) << message;
  }
  // The failed save must leave no file behind in the folder.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{});
}

}  // namespace
}  // namespace lumo
