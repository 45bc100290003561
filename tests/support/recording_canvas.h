#pragma once

#include <string>
#include <vector>

#include "graph/canvas.h"

namespace lumo {

// One call made on a RecordingCanvas. Unused arguments are 0.
struct CanvasCall {
  enum class Kind {
    SetSize,
    EnsurePicture,
    ClearPicture,
    SetBrushColor,
    FillRect,
    SetPenColor,
    SetPenWidth,
    SetPenStyle,
    MoveTo,
    LineTo,
    TextOut,
  };
  Kind kind = Kind::SetSize;
  int a = 0;  // width, colour, pen width, style (0 solid, 1 dot), left or x
  int b = 0;  // height, top or y
  int c = 0;  // right
  int d = 0;  // bottom
  std::string text;

  // "FillRect 40 0 240 7200", "TextOut 45 2 A", "SetPenColor 0xFF0000", ...
  std::string ToString() const;
  bool operator==(const CanvasCall&) const = default;
};

// A line as drawn, with the pen it was drawn with.
struct RecordedLine {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  TColor color = 0;
  int width = 1;
  PenStyle style = PenStyle::Solid;
  bool operator==(const RecordedLine&) const = default;
};

// A text as drawn, with the colour of its box.
struct RecordedText {
  int x = 0, y = 0;
  std::string text;
  TColor brush = 0;
  bool operator==(const RecordedText&) const = default;
};

// A canvas that draws nothing and remembers every call. Texts are 6 pixels a byte wide.
class RecordingCanvas final : public Canvas {
 public:
  static constexpr int PixelsPerByte = 6;

  const std::vector<CanvasCall>& Calls() const { return calls_; }
  std::vector<std::string> Log() const;
  std::vector<RecordedLine> Lines() const;
  std::vector<RecordedText> Texts() const;
  void ClearCalls() { calls_.clear(); }

  bool HasPicture() const { return width_ > 0; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  TColor PenColor() const { return penColor_; }

  void SetSize(int width, int height) override;
  void EnsurePicture() override;
  void ClearPicture() override;
  void SetBrushColor(TColor color) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void SetPenColor(TColor color) override;
  void SetPenWidth(int width) override;
  void SetPenStyle(PenStyle style) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;

 private:
  void Add(CanvasCall::Kind kind, int a = 0, int b = 0, int c = 0, int d = 0);

  std::vector<CanvasCall> calls_;
  int width_ = 0;
  int height_ = 0;
  TColor penColor_ = 0;
};

}  // namespace lumo
