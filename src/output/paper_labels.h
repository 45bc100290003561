#pragma once

#include <string_view>

#include "graph/canvas.h"

namespace lumo {

// The graph as it goes on paper: what RedrawGraph draws passes to the canvas below unchanged,
// except a text on the bands' white (a train's number, a direction's name) that would stand partly
// over the time scale, which stands right of it instead, so that no number covers an hour's label.
// The time labels are the only texts the graph draws on the margin's grey. The picture of the
// window is drawn without it.
class PaperLabels final : public Canvas {
 public:
  explicit PaperLabels(Canvas& canvas) : canvas_(canvas) {}

  void SetSize(int width, int height) override { canvas_.SetSize(width, height); }
  void EnsurePicture() override { canvas_.EnsurePicture(); }
  void ClearPicture() override { canvas_.ClearPicture(); }
  void SetBrushColor(TColor color) override;
  void FillRect(int left, int top, int right, int bottom) override {
    canvas_.FillRect(left, top, right, bottom);
  }
  void SetPenColor(TColor color) override { canvas_.SetPenColor(color); }
  void SetPenWidth(int width) override { canvas_.SetPenWidth(width); }
  void SetPenStyle(PenStyle style) override { canvas_.SetPenStyle(style); }
  void MoveTo(int x, int y) override { canvas_.MoveTo(x, y); }
  void LineTo(int x, int y) override { canvas_.LineTo(x, y); }
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override { return canvas_.TextWidth(text); }

 private:
  Canvas& canvas_;
  TColor brush_ = 0xFFFFFF;
};

}  // namespace lumo
