// The SVG canvas: the same canvas calls as on the picture render to the same pixels, the file is
// written as it is drawn, and the one picture it holds is the one set before drawing began.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "graph/redraw_graph.h"
#include "model/error.h"
#include "output/graph_documents.h"
#include "output/graph_drawing.h"
#include "output/rendered_back.h"
#include "output/svg_canvas.h"
#include "render/colour.h"
#include "render/qimage_canvas.h"
#include "support/error_message.h"
#include "support/file_bytes.h"

namespace lumo {
namespace {

constexpr TColor Red = 0x0000FF;
constexpr TColor Teal = 0x808000;

// Canvas calls of every kind the graph makes: fills, solid and dotted lines one and two pixels
// wide in all four directions, lines and fills that run off the picture, texts on boxes.
void DrawEveryKind(Canvas& canvas) {
  canvas.SetSize(240, 150);
  canvas.SetBrushColor(ButtonFaceColor);
  canvas.FillRect(0, 0, 240, 150);
  canvas.SetBrushColor(WhiteColor);
  canvas.FillRect(30, -20, 200, 170);
  canvas.SetPenColor(BlackColor);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  const auto line = [&](int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  line(30, 10, 200, 10);
  line(200, 14, 30, 14);
  line(-40, 146, 300, 146);
  line(120, 0, 120, 150);
  canvas.SetPenWidth(2);
  line(30, 20, 200, 20);
  line(60, 150, 60, 0);
  canvas.SetPenWidth(1);
  canvas.SetPenColor(Red);
  canvas.SetPenStyle(PenStyle::Dot);
  line(35, 40, 190, 40);
  line(190, 44, 35, 44);
  line(140, 50, 140, 120);
  line(150, 120, 150, 50);
  line(40, 60, 100, 90);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.SetPenColor(Teal);
  line(100, 90, 190, 110);
  line(190, 130, 100, 100);
  canvas.SetBrushColor(WhiteColor);
  canvas.TextOut(40, 112, "3101");
  canvas.SetBrushColor(ButtonFaceColor);
  canvas.TextOut(5, 2, "00:00");
  canvas.TextOut(210, 140,
                 "\xA3\xF3"
                 "d\x9F");  // "Łódź", running off the picture
  canvas.SetPenColor(BlackColor);
}

std::string Svg(const std::function<void(Canvas&)>& draw) {
  std::string bytes;
  WriteSvgDrawing(
      BlankPictureSize, [&bytes](std::string_view piece) { bytes += piece; }, draw);
  return bytes;
}

TEST(SvgCanvas, RendersTheCallsToThePicturesPixels) {
  QImageCanvas picture;
  DrawEveryKind(picture);
  const QImage expected = picture.Image().convertToFormat(QImage::Format_RGB32);
  const QImage rendered = test::RenderSvg(Svg(DrawEveryKind));
  ASSERT_EQ(rendered.size(), expected.size());

  // Exact away from the texts (their glyphs are not hinted alike) and the slanted lines (shaded
  // at their edges): fills, and the pixels and dots of the lines along the axes.
  GraphDrawing drawing(BlankPictureSize);
  DrawEveryKind(drawing);
  const QImage shaded = test::ShadedPlaces(drawing);
  int differing = 0;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      if (qGray(shaded.pixel(x, y)) != 0 || rendered.pixel(x, y) == expected.pixel(x, y)) continue;
      if (differing++ < 10) {
        ADD_FAILURE() << "(" << x << "," << y << ") " << std::hex << expected.pixel(x, y)
                      << " rendered as " << rendered.pixel(x, y);
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

// A plain canvas for the file's text: one character a byte, six pixels a character.
struct PlainCanvas {
  static std::array<char32_t, 256> Latin1() {
    std::array<char32_t, 256> characters{};
    for (std::size_t b = 0; b < characters.size(); ++b) characters[b] = static_cast<char32_t>(b);
    return characters;
  }

  std::vector<std::string> pieces;
  SvgTextCharacters characters{Latin1()};
  SvgCanvas canvas{[this](std::string_view piece) { pieces.emplace_back(piece); },
                   {.family = "Sans", .pixelSize = 11, .ascent = 10, .height = 13},
                   characters,
                   [](std::string_view text) { return 6 * static_cast<int>(text.size()); },
                   137,
                   129};

  std::string File() const {
    std::string file;
    for (const std::string& piece : pieces) file += piece;
    return file;
  }
};

TEST(SvgCanvas, WritesAsItDrawsInPiecesOfABoundedSize) {
  PlainCanvas plain;
  plain.canvas.SetSize(2000, 7200);
  plain.canvas.SetPenColor(Red);
  for (int i = 0; i < 100'000; ++i) {
    plain.canvas.SetPenStyle(i % 2 == 0 ? PenStyle::Solid : PenStyle::Dot);
    plain.canvas.MoveTo(i % 2000, i % 7200);
    plain.canvas.LineTo(i % 2000 + 30, i % 7200 + 7);
    plain.canvas.TextOut(i % 2000, i % 7200, std::to_string(i));
    ASSERT_LT(plain.pieces.size(), std::size_t(1000)) << "at line " << i;
  }
  EXPECT_GT(plain.pieces.size(), std::size_t(50)) << "given to the sink while drawing";
  plain.canvas.Finish();
  std::size_t largest = 0;
  for (const std::string& piece : plain.pieces) largest = std::max(largest, piece.size());
  EXPECT_LE(largest, std::size_t(80 * 1024));
  EXPECT_TRUE(plain.File().ends_with("</svg>\n"));
}

TEST(SvgCanvas, HoldsThePictureSetBeforeDrawingBegan) {
  {
    SCOPED_TRACE("never made: blank at the control's size");
    PlainCanvas plain;
    plain.canvas.Finish();
    const std::string file = plain.File();
    EXPECT_NE(file.find("width=\"137\" height=\"129\""), std::string::npos);
    EXPECT_NE(
        file.find("<g fill=\"#ffffff\">\n<rect x=\"0\" y=\"0\" width=\"137\" height=\"129\"/>"),
        std::string::npos)
        << file;
  }
  {
    SCOPED_TRACE("resized before drawing: the last size holds, nothing blank under it");
    PlainCanvas plain;
    plain.canvas.ClearPicture();
    plain.canvas.SetSize(300, 7200);
    plain.canvas.SetBrushColor(Red);
    plain.canvas.FillRect(1, 2, 4, 8);
    plain.canvas.EnsurePicture();
    plain.canvas.Finish();
    const std::string file = plain.File();
    EXPECT_NE(file.find("width=\"300\" height=\"7200\""), std::string::npos);
    EXPECT_EQ(file.find("#ffffff"), std::string::npos) << file;
    EXPECT_NE(file.find("<g fill=\"#ff0000\">\n<rect x=\"1\" y=\"2\" width=\"3\" height=\"6\"/>"),
              std::string::npos)
        << file;
  }
  for (const bool clear : {false, true}) {
    SCOPED_TRACE(clear ? "cleared after drawing" : "resized after drawing");
    PlainCanvas plain;
    plain.canvas.SetSize(300, 7200);
    plain.canvas.FillRect(0, 0, 10, 10);
    EXPECT_EQ(test::MessageOf([&] {
                if (clear) {
                  plain.canvas.ClearPicture();
                } else {
                  plain.canvas.SetSize(100, 100);
                }
              }).substr(0, 15),
              "Internal error:");
  }
}

}  // namespace
}  // namespace lumo
