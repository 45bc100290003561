/*
 * Compares QImageCanvas pixel for pixel with ReferenceCanvas, which applies the same line, fill
 * and text rules one pixel at a time and draws texts with plain QPainter calls. RedrawGraph drives
 * both over timetables built with the test helpers, and SamePixels reports the first differing
 * pixel. Other tests cover redraws in part (DrawInPart, then Pending, DrawPendingRows, ImageOfRows
 * or Image), lines with far-off ends, the colours of a small graph, the blank picture, and
 * failures that must keep the old picture.
 */
#include "render/qimage_canvas.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "graph/redraw_graph.h"
#include "io/codec.h"
#include "model/conversions.h"
#include "model/error.h"
#include "render/colour.h"
#include "render/fonts.h"
#include "support/recorded_printing.h"
#include "support/timetable_builder.h"

namespace lumo {
namespace {

using test::Category;
using test::Direction;
using test::Train;

// The canvas's pixel rules carried out one pixel at a time, texts through plain QPainter calls.
class ReferenceCanvas final : public Canvas {
 public:
  // Null until SetSize or ClearPicture makes a picture.
  QImage image;

  // Magenta marks every pixel that no drawing call has set.
  void SetSize(int width, int height) override {
    image = QImage(width, height, QImage::Format_RGB32);
    image.fill(Qt::magenta);
  }
  // Makes the blank picture only when none exists yet.
  void EnsurePicture() override {
    if (image.isNull()) ClearPicture();
  }
  void ClearPicture() override {
    // The same 137 x 129 white picture the canvas under test gives for a timetable without
    // directions.
    image = QImage(137, 129, QImage::Format_RGB32);
    image.fill(Qt::white);
  }
  void SetBrushColor(TColor color) override { brush_ = ToQRgb(color); }
  // Right and bottom are exclusive. Put drops pixels outside the image.
  void FillRect(int left, int top, int right, int bottom) override {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) Put(x, y, brush_);
    }
  }
  void SetPenColor(TColor color) override { pen_ = ToQRgb(color); }
  void SetPenWidth(int width) override { width_ = width; }
  void SetPenStyle(PenStyle style) override { style_ = style; }
  void MoveTo(int x, int y) override { current_ = {x, y}; }
  // Step i of n = max(|dx|, |dy|) goes i along the longer axis and round(i * minor / n) across,
  // a half away from the start; dotted: every third step; width w: w pixels across each step.
  void LineTo(int x, int y) override {
    const QPoint from = current_;
    current_ = {x, y};
    const long long dx = x - from.x();
    const long long dy = y - from.y();
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const long long n = std::max(std::llabs(dx), std::llabs(dy));
    const long long minor = alongX ? std::llabs(dy) : std::llabs(dx);
    const int across = alongX ? (dy < 0 ? -1 : 1) : (dx < 0 ? -1 : 1);
    const int along = alongX ? (dx < 0 ? -1 : 1) : (dy < 0 ? -1 : 1);
    // A pen width of 0 draws like width 1.
    const int width = std::max(width_, 1);
    for (long long i = 0; i < n; ++i) {
      if (style_ == PenStyle::Dot && i % 3 != 0) continue;
      // From (0, 0) to (4, 1): n = 4 and minor = 1, so the shifts for i = 0..3 are 4/8, 6/8, 8/8
      // and 10/8 rounded down: 0, 0, 1, 1. The pixels are (0,0), (1,0), (2,1), (3,1); the end
      // point itself is never drawn, and n = 0 draws nothing.
      const long long shift = (2 * i * minor + n) / (2 * n);
      // The w pixels run from -(width/2) to (width-1)/2: -1..0 for width 2 and -1..1 for width 3,
      // so the extra pixel of an even width lies above or left.
      for (int w = -(width / 2); w <= (width - 1) / 2; ++w) {
        if (alongX) {
          Put(static_cast<int>(from.x() + along * i),
              static_cast<int>(from.y() + across * shift + w), pen_);
        } else {
          Put(static_cast<int>(from.x() + across * shift + w),
              static_cast<int>(from.y() + along * i), pen_);
        }
      }
    }
  }
  // Fills a box as wide as the text's advance and as tall as the font in the brush colour, then
  // draws the text in black with its baseline at y + ascent.
  void TextOut(int x, int y, std::string_view text) override {
    const QString decoded = FromWin1250(text);
    const QFontMetrics metrics(font_);
    QPainter painter(&image);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(decoded), metrics.height()),
                     QColor(brush_));
    painter.setFont(font_);
    painter.setPen(Qt::black);
    painter.drawText(x, y + metrics.ascent(), decoded);
  }
  int TextWidth(std::string_view text) override {
    return QFontMetrics(font_).horizontalAdvance(FromWin1250(text));
  }

 private:
  QFont font_ = GraphFont();
  QRgb brush_ = 0xFFFFFFFF;
  QRgb pen_ = 0xFF000000;
  int width_ = 1;
  PenStyle style_ = PenStyle::Solid;
  QPoint current_;

  // Every pixel write goes through here, so drawing off the image is dropped.
  void Put(int x, int y, QRgb color) {
    if (image.valid(x, y)) image.setPixel(x, y, color);
  }
};

::testing::AssertionResult SamePixels(const QImage& actual, const QImage& expected) {
  // Different sizes fail at once, with both sizes in the message.
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure() << "sizes " << actual.width() << "x" << actual.height()
                                         << " and " << expected.width() << "x" << expected.height();
  }
  for (int y = 0; y < actual.height(); ++y) {
    // Rows of one format are compared whole first: most of them are the same.
    if (actual.format() == expected.format() &&
        std::memcmp(actual.constScanLine(y), expected.constScanLine(y),
                    static_cast<std::size_t>(actual.bytesPerLine())) == 0) {
      continue;
    }
    for (int x = 0; x < actual.width(); ++x) {
      if (actual.pixel(x, y) != expected.pixel(x, y)) {
        return ::testing::AssertionFailure()
               << "first difference at (" << x << ", " << y << "): " << std::hex
               << actual.pixel(x, y) << " instead of " << expected.pixel(x, y);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Every leg kind: block points with dotted far stretches both ways, solid legs, sidings, a band
// of length 0, a band of negative length (lines drawn right to left), legs running off the top
// and bottom, labels with Polish letters.
Timetable AllLegKinds() {
  // Three categories with their colours and five directions, one of them with a distance of 0 and
  // one with a negative distance.
  Timetable timetable;
  timetable.Categories = {Category("Os", 0x0000FF), Category("TK", 0x008000),
                          Category("Ex", 0xC000C0)};
  timetable.Directions = {Direction("Lewa", true, 10, "10,6,12", "4,6,5"),
                          Direction("Zero", true, 0, "3,3,3", "none"),
                          Direction("Prawa", false, 7, "9,3,14", "none"),
                          Direction("Dalsza", false, 12, "12,8,30", "5,2,11"),
                          Direction("Wstecz", false, -2, "4,4,4", "none")};
  // Besides the ordinary legs this includes sidings at both ends, a train whose arrival is after
  // its departure on the clock, a 300-digit number and a train from Lewa to Lewa.
  timetable.Trains = {Train({.number = "3101",
                             .category = "Os",
                             .from = "Lewa",
                             .to = "Dalsza",
                             .arrival = "10:00",
                             .departure = "10:07"}),
                      Train({.number = "IC_12",
                             .category = "Ex",
                             .from = "Dalsza",
                             .to = "Lewa",
                             .arrival = "10:20",
                             .departure = "10:21",
                             .depNumber = "IC_13"}),
                      Train({.number = "\xA3\xF3"
                                       "d\x9F",
                             .category = "TK",
                             .from = "Prawa",
                             .to = "Lewa",
                             .arrival = "11:00",
                             .departure = "11:30",
                             .fromSiding = true,
                             .toSiding = true}),
                      Train({.number = "5",
                             .category = "Ex",
                             .from = "Lewa",
                             .to = "Prawa",
                             .arrival = "00:03",
                             .departure = "23:57",
                             .depCategory = "TK"}),
                      Train({.number = "6",
                             .category = "Os",
                             .from = "Zero",
                             .to = "Wstecz",
                             .arrival = "12:00",
                             .departure = "12:10"}),
                      Train({.number = "7",
                             .category = "TK",
                             .from = "Wstecz",
                             .to = "Zero",
                             .arrival = "13:00",
                             .departure = "13:10"}),
                      Train({.number = std::string(300, '8'),
                             .category = "TK",
                             .from = "Lewa",
                             .to = "Lewa",
                             .arrival = "14:00",
                             .departure = "14:10"})};
  return timetable;
}

// The first redraw fills the canvas's label cache, and the second is drawn on the picture it kept.
TEST(QImageCanvas, DrawsTheGraphExactlyAsTheReference) {
  const Timetable timetable = AllLegKinds();
  ReferenceCanvas reference;
  RedrawGraph(timetable, reference);
  QImageCanvas canvas;
  RedrawGraph(timetable, canvas);
  EXPECT_TRUE(SamePixels(canvas.Image(), reference.image));

  // Again on the kept picture, now with every label from the cache.
  const uchar* buffer = canvas.Image().constBits();
  RedrawGraph(timetable, canvas);
  EXPECT_EQ(canvas.Image().constBits(), buffer) << "the picture was made anew";
  EXPECT_TRUE(SamePixels(canvas.Image(), reference.image));
}

TEST(QImageCanvas, DrawsEveryShortLineAsTheReference) {
  QImageCanvas canvas;
  ReferenceCanvas reference;
  // Both canvases get the same calls, so any difference comes from how each carries them out.
  for (Canvas* c : std::initializer_list<Canvas*>{&canvas, &reference}) {
    c->SetSize(40, 40);
    c->SetBrushColor(0xFFFFFF);
    c->SetPenColor(0x123456);
  }
  // Widths 0 to 3, solid and dotted.
  for (const auto& [width, style] :
       {std::pair{1, PenStyle::Solid}, std::pair{1, PenStyle::Dot}, std::pair{2, PenStyle::Solid},
        std::pair{2, PenStyle::Dot}, std::pair{3, PenStyle::Solid},
        std::pair{0, PenStyle::Solid}}) {
    // Every end point within 13 pixels of the centre, in all directions.
    for (int dx = -13; dx <= 13; ++dx) {
      for (int dy = -13; dy <= 13; ++dy) {
        for (Canvas* c : std::initializer_list<Canvas*>{&canvas, &reference}) {
          // Each round first blanks the whole 40 x 40 picture with the brush colour, so only this
          // round's lines remain.
          c->FillRect(0, 0, 40, 40);
          c->SetPenWidth(width);
          c->SetPenStyle(style);
          c->MoveTo(20, 20);
          c->LineTo(20 + dx, 20 + dy);
          // Starts at x -18 to 8 on row 38 and ends beyond the right edge, so the part off the
          // left and right is dropped.
          c->MoveTo(-5 + dx, 38);  // partly outside the picture
          c->LineTo(45, 38 - dy);
        }
        canvas.EnsurePicture();
        ASSERT_TRUE(SamePixels(canvas.Image(), reference.image))
            << "width " << width << (style == PenStyle::Dot ? " dotted" : " solid") << " to (" << dx
            << ", " << dy << ")";
      }
    }
  }
}

TEST(QImageCanvas, DrawsTextsCutByThePictureEdgesAsTheReference) {
  QImageCanvas canvas;
  ReferenceCanvas reference;
  for (Canvas* c : std::initializer_list<Canvas*>{&canvas, &reference}) {
    c->SetSize(60, 30);
    c->SetBrushColor(0x00FFFF);
    c->FillRect(0, 0, 60, 30);
    c->SetBrushColor(0xFFFFFF);
    // Texts cut by the left and top, right and bottom, left, and right and top edges, and one
    // wholly inside.
    for (const auto& [x, y] : {std::pair{-9, -6}, std::pair{45, 22}, std::pair{-4, 20},
                               std::pair{50, -3}, std::pair{20, 8}}) {
      c->TextOut(x, y,
                 "\xA3\xF3"
                 "d\x9F 3101");
    }
    // An empty text far outside has no advance and must change no pixel.
    c->TextOut(-1000, 5, "");
  }
  canvas.EnsurePicture();
  EXPECT_TRUE(SamePixels(canvas.Image(), reference.image));
}

// More labels than the canvas keeps the ink of, and more drawing than it queues at once; some
// labels are kerned ("Wr"), so drawn whole, the others put together from their glyphs.
TEST(QImageCanvas, DrawsAGraphOfManyLabelsAsTheReference) {
  Timetable timetable;
  timetable.Categories = {Category("Os", 0x0000FF)};
  timetable.Directions = {Direction("A", true, 2, "10", "4"), Direction("B", false, 1, "6")};
  // Times step one minute a train and wrap after 1440. Every seventh number starts with Wr, and
  // from and to follow i % 2 and i % 3.
  for (int i = 0; i < 16000; ++i) {
    const std::string time = FormatClock(static_cast<float>(i % 1440) / 1440.0f);
    timetable.Trains.push_back(
        Train({.number = (i % 7 == 0 ? "Wr" : "") + std::to_string(100000 + i),
               .category = "Os",
               .from = i % 2 ? "A" : "B",
               .to = i % 3 ? "A" : "B",
               .arrival = time.c_str(),
               .departure = time.c_str()}));
  }
  ReferenceCanvas reference;
  RedrawGraph(timetable, reference);
  QImageCanvas canvas;
  // The second redraw starts from what the first left of the inks.
  for (int redraw = 1; redraw <= 2; ++redraw) {
    RedrawGraph(timetable, canvas);
    EXPECT_TRUE(SamePixels(canvas.Image(), reference.image)) << "redraw " << redraw;
  }
}

// A crowded day in a picture of several bands of rows; with fail, a train at noon whose direction
// cannot be drawn stops the redraw half way.
Timetable CrowdedDay(bool fail) {
  // Two categories and four directions. F is the direction the failing train starts from.
  Timetable timetable;
  timetable.Categories = {Category("Os", 0x0000FF), Category("Ex", 0x00AA00)};
  timetable.Directions = {Direction("A", true, 2, "10,8", "4,3"), Direction("B", false, 10, "6,9"),
                          Direction("C", true, 8, "30,12", "none"),
                          Direction("F", false, 3, "6,0")};
  for (int i = 0; i < 3000; ++i) {
    // Times step 7 minutes a train, so 3000 trains wrap the day about 14.6 times.
    const std::string time = FormatClock(static_cast<float>(i * 7 % 1440) / 1440.0f);
    // Labels too long for the canvas's inks are drawn by QPainter, some across a band's edge.
    const std::string number =
        i % 25 == 3 ? std::string(300, '7') : (i % 7 == 0 ? "Wr" : "") + std::to_string(i);
    // Only train 1500 fails, and only when fail is set; it becomes Ex and starts from F.
    const bool failing = fail && i == 1500;
    timetable.Trains.push_back(Train({.number = number,
                                      .category = i % 5 == 0 || failing ? "Ex" : "Os",
                                      .from = failing ? "F" : (i % 2 ? "A" : "C"),
                                      .to = i % 3 ? "A" : "B",
                                      .arrival = time.c_str(),
                                      .departure = time.c_str()}));
  }
  return timetable;
}

::testing::AssertionResult SameRows(const QImage& actual, const QImage& expected, int top,
                                    int bottom) {
  // Compares only rows top to bottom - 1, by copying that strip out of each image.
  return SamePixels(actual.copy(0, top, actual.width(), bottom - top),
                    expected.copy(0, top, expected.width(), bottom - top));
}

// A redraw in part draws the rows in view at once and the others when they are asked for, in
// whatever order and steps, each time passing over the trains it knows lie elsewhere: each row
// ends as a whole redraw draws it, also when the redraw fails.
TEST(QImageCanvas, RedrawInPartEndsAsTheWholeRedraw) {
  // A way of asking the canvas for the rows a redraw in part has left pending.
  struct Asking {
    const char* name;
    void (*ask)(const QImageCanvas& canvas);
  };
  // All the rows at once, pending steps until none are left, and windows of 300 rows from the
  // bottom up.
  const Asking askings[] = {{"whole picture", [](const QImageCanvas& canvas) { canvas.Image(); }},
                            {"steps",
                             [](const QImageCanvas& canvas) {
                               while (canvas.Pending()) canvas.DrawPendingRows();
                             }},
                            {"rows from the bottom up", [](const QImageCanvas& canvas) {
                               // Windows of 300 rows move upward until a window's top reaches zero
                               // or below, so the top rows come last.
                               for (int top = GraphHeight - 300; top > -300; top -= 300) {
                                 canvas.ImageOfRows(top, top + 300);
                               }
                             }}};
  for (const bool fail : {false, true}) {
    const Timetable timetable = CrowdedDay(fail);
    ReferenceCanvas reference;
    // With fail, the reference holds whatever was drawn before the error, and the canvas must end
    // the same.
    if (fail) {
      EXPECT_THROW(RedrawGraph(timetable, reference), LumoError);
    } else {
      RedrawGraph(timetable, reference);
    }
    for (const Asking& asking : askings) {
      SCOPED_TRACE(std::string(asking.name) + (fail ? ", failing" : ""));
      QImageCanvas canvas;
      RepeatedRedraw repeated(timetable);
      const auto redraw = [&] { repeated.Run(canvas); };
      if (fail) {
        // Rows 2000 to 2400 are drawn at once, and the failing redraw still throws LumoError out
        // of DrawInPart.
        EXPECT_THROW(canvas.DrawInPart(2000, 2400, redraw), LumoError);
      } else {
        canvas.DrawInPart(2000, 2400, redraw);
      }
      // Rows outside 2000 to 2400 are still to be drawn.
      ASSERT_TRUE(canvas.Pending());
      // The rows in view already match before anything else is asked for.
      EXPECT_TRUE(SameRows(canvas.ImageOfRows(2000, 2400), reference.image, 2000, 2400));
      asking.ask(canvas);
      EXPECT_FALSE(canvas.Pending());
      // Once the asking is done nothing pends and the whole picture equals the reference.
      EXPECT_TRUE(SamePixels(canvas.Image(), reference.image));
    }
  }
}

// A picture drawn whole, or blank, leaves nothing pending; a plain redraw ends a redraw in part.
TEST(QImageCanvas, NothingPendsOfABlankPictureOrAfterAPlainRedraw) {
  QImageCanvas canvas;
  const Timetable empty;
  // A timetable with no directions gives the blank picture, drawn whole, so nothing pends.
  canvas.DrawInPart(0, 100, [&] { RedrawGraph(empty, canvas); });
  EXPECT_FALSE(canvas.Pending());
  EXPECT_EQ(canvas.PictureSize(), BlankPictureSize);

  const Timetable crowded = CrowdedDay(false);
  canvas.DrawInPart(0, 100, [&] { RedrawGraph(crowded, canvas); });
  EXPECT_TRUE(canvas.Pending());
  // A plain redraw while rows are pending draws everything and clears the pending state.
  RedrawGraph(crowded, canvas);
  EXPECT_FALSE(canvas.Pending());
  ReferenceCanvas reference;
  RedrawGraph(crowded, reference);
  EXPECT_TRUE(SamePixels(canvas.Image(), reference.image));
}

// Lines with ends far outside the picture: only what lies inside is drawn, and quickly.
TEST(QImageCanvas, ClipsLinesWithFarEnds) {
  QImageCanvas canvas;
  canvas.SetSize(50, 40);
  canvas.SetBrushColor(0xFFFFFF);
  canvas.FillRect(0, 0, 50, 40);
  canvas.SetPenColor(0x000000);
  // Both ends are a billion pixels out on the diagonal, which crosses the picture from (0, 0) to
  // (39, 39).
  canvas.MoveTo(-1'000'000'000, -1'000'000'000);
  canvas.LineTo(1'000'000'000, 1'000'000'000);  // the diagonal x = y
  canvas.SetPenStyle(PenStyle::Dot);
  // Dots fall where (x - (INT_MIN + 1)) % 3 == 0. For x = 0 that is 2147483647 % 3 = 1, so the
  // first dots in the picture are at x = 2, 5, 8 and so on.
  canvas.MoveTo(INT_MIN + 1, 30);  // 1 on, 2 off from x = INT_MIN + 1
  canvas.LineTo(INT_MAX, 30);
  canvas.SetPenStyle(PenStyle::Solid);
  // Both ends lie about two billion rows above the picture.
  canvas.MoveTo(INT_MIN, INT_MIN);  // misses the picture
  canvas.LineTo(INT_MAX, INT_MIN + 10);
  // n = 2^32 - 1 steps up. The shift across reaches 1 only at step 2^31, which is y = -1, so rows
  // 0 to 39 all lie in column 20.
  canvas.MoveTo(20, INT_MAX);  // steep, from below: still in column 20 until half-way up
  canvas.LineTo(21, INT_MIN);
  canvas.EnsurePicture();
  const QImage& image = canvas.Image();
  // Held in long long so x - dotStart below does not overflow int.
  const long long dotStart = static_cast<long long>(INT_MIN) + 1;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 50; ++x) {
      const bool black = x == y || x == 20 || (y == 30 && (x - dotStart) % 3 == 0);
      EXPECT_EQ(image.pixel(x, y) == qRgb(0, 0, 0), black) << x << ", " << y;
    }
  }
}

// A single direction and one train from A, redrawn once in the constructor. Each test then reads
// pixels of the finished picture.
class GraphPixels : public ::testing::Test {
 protected:
  GraphPixels() {
    timetable_.Categories = {Category("Os", 0x0000FF)};
    timetable_.Directions = {Direction("A", true, 10, "10", "4")};
    timetable_.Trains = {Train({.number = "3101",
                                .category = "Os",
                                .from = "A",
                                .to = "none",
                                .arrival = "10:00",
                                .departure = "10:05"})};
    RedrawGraph(timetable_, canvas_);
  }
  QRgb At(int x, int y) const { return canvas_.Image().pixel(x, y); }

  Timetable timetable_;
  QImageCanvas canvas_;
};

TEST_F(GraphPixels, BandStationLineMarginGridAndLegHaveTheirColours) {
  const QRgb white = qRgb(255, 255, 255);
  const QRgb black = qRgb(0, 0, 0);
  const QRgb buttonFace = qRgb(0xF0, 0xF0, 0xF0);
  // 260 x 7200 pixels for this one-direction graph.
  ASSERT_EQ(canvas_.Image().size(), QSize(260, 7200));
  EXPECT_EQ(canvas_.Image().format(), QImage::Format_RGB32);
  EXPECT_EQ(At(100, 25), white);
  EXPECT_EQ(At(40, 1020), white);
  EXPECT_EQ(At(239, 1020), white);
  // Column 240 is black from the top row to the bottom row.
  for (int y : {0, 1020, 7199}) EXPECT_EQ(At(240, y), black) << y;
  EXPECT_EQ(At(241, 1020), buttonFace);
  EXPECT_EQ(At(259, 1020), buttonFace);
  EXPECT_EQ(At(20, 1020), buttonFace);
  // Column 39 on row 100 lies outside the band, so a grid line there would show as a difference.
  EXPECT_EQ(At(39, 100), buttonFace) << "grid lines stay inside the band";
  // An ordinary grid line is one row; an hourly one covers the row above it too.
  EXPECT_EQ(At(100, 49), white);
  EXPECT_EQ(At(100, 50), black);
  EXPECT_EQ(At(100, 299), black);
  EXPECT_EQ(At(100, 300), black);
  EXPECT_EQ(At(100, 301), white);
  // The solid nearest section (240,3000)-(160,2980) is red, the category's colour.
  const QRgb red = qRgb(255, 0, 0);
  // Three points along the solid section, which runs 80 columns for 20 rows.
  EXPECT_EQ(At(200, 2990), red);
  EXPECT_EQ(At(180, 2985), red);
  EXPECT_EQ(At(220, 2995), red);
  // Some of the dotted far stretch (160,2980)-(40,2950) is red, not all of it.
  int dots = 0;
  for (int x = 41; x < 160; ++x) {
    // Counts red pixels in the box around the dotted stretch.
    for (int y = 2950; y <= 2980; ++y) dots += At(x, y) == red;
  }
  // The stretch spans 120 columns. One step in three gives about 40 red pixels, inside these
  // bounds; a solid stretch would give about 120.
  EXPECT_GT(dots, 25);
  EXPECT_LT(dots, 60);
  // The label's white box with black ink, above the far point.
  int ink = 0;
  // The label box starts at x 28 and is as wide as the text, 28 pixels for 3101; rows 2936 to 2948
  // lie above the far point.
  for (int x = 28; x < 28 + canvas_.TextWidth("3101"); ++x) {
    for (int y = 2936; y < 2949; ++y) ink += At(x, y) == black;
  }
  EXPECT_GT(ink, 10);
}

TEST(QImageCanvas, NoPictureUntilTheFirstRedrawThenABlankOneWithoutDirections) {
  QImageCanvas canvas;
  // No picture exists before the first redraw.
  EXPECT_FALSE(canvas.HasPicture());
  RedrawGraph(Timetable{}, canvas);
  ASSERT_TRUE(canvas.HasPicture());
  // The blank picture is 137 x 129 and white throughout, checked at two corners and inside.
  EXPECT_EQ(canvas.Image().size(), QSize(137, 129));
  for (const QPoint p : {QPoint(0, 0), QPoint(136, 128), QPoint(60, 70)}) {
    EXPECT_EQ(canvas.Image().pixel(p), qRgb(255, 255, 255));
  }
}

TEST(QImageCanvas, RedrawTooWideKeepsTheOldPictureAndWithoutDirectionsBlanksIt) {
  Timetable timetable;
  timetable.Directions = {Direction("A", false, 3)};
  QImageCanvas canvas;
  RedrawGraph(timetable, canvas);
  const QImage before = canvas.Image().copy();

  // A distance of a million makes the picture too wide to make. The redraw throws, and the picture
  // drawn before it stays as it was.
  timetable.Directions[0].Distance = 1'000'000;
  EXPECT_THROW(RedrawGraph(timetable, canvas), LumoError);
  EXPECT_EQ(canvas.Image(), before);

  // A later redraw with no directions still replaces the kept picture with the blank one.
  RedrawGraph(Timetable{}, canvas);
  QImage blank(137, 129, QImage::Format_RGB32);
  blank.fill(Qt::white);
  EXPECT_EQ(canvas.Image(), blank);
}

TEST(QImageCanvas, PictureThatCannotBeMadeLeavesTheOldOne) {
  QImageCanvas canvas;
  canvas.SetSize(30, 20);
  canvas.EnsurePicture();
  try {
    // A picture of width 0 cannot be made. The error names its size, and the 30 x 20 picture stays
    // in place.
    canvas.SetSize(0, 7200);
    FAIL() << "no error";
  } catch (const LumoError& e) {
    EXPECT_STREQ(e.what(),
                 "Za ma\xB3o pami\xEA"
                 "ci: obraz wykresu 0 x 7200 pikseli");
  }
  EXPECT_EQ(canvas.Image().size(), QSize(30, 20));
}

TEST(QImageCanvas, TextsAreMeasuredInTheGraphFont) {
  QImageCanvas canvas;
  // Advances in the graph font: 28 pixels for 3101, 32 for 00:00, and 0 for empty text.
  EXPECT_EQ(canvas.TextWidth("3101"), 28);
  EXPECT_EQ(canvas.TextWidth("00:00"), 32);
  EXPECT_EQ(canvas.TextWidth(""), 0);
}

}  // namespace
}  // namespace lumo
