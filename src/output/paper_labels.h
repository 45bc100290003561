#pragma once

#include <cstdint>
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
  // namesApart: the pages show the direction names over the bands themselves, so the picture's,
  // at the top of the day, are left out. They are the texts the graph draws with its bands, before
  // its first station line.
  explicit PaperLabels(Canvas& canvas, bool namesApart = false)
      : canvas_(canvas), namesApart_(namesApart) {}

  void SetSize(int width, int height) override;
  void EnsurePicture() override { canvas_.EnsurePicture(); }
  void ClearPicture() override { canvas_.ClearPicture(); }
  void SetBrushColor(TColor color) override;
  void FillRect(int left, int top, int right, int bottom) override {
    canvas_.FillRect(left, top, right, bottom);
  }
  void SetPenColor(TColor color) override { canvas_.SetPenColor(color); }
  void SetPenWidth(int width) override { canvas_.SetPenWidth(width); }
  void SetPenStyle(PenStyle style) override { canvas_.SetPenStyle(style); }
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override { return canvas_.TextWidth(text); }
  // A text moved right of the time scale keeps its rows.
  bool DrawsRows(std::int64_t top, std::int64_t bottom) const override {
    return canvas_.DrawsRows(top, bottom);
  }

 private:
  Canvas& canvas_;
  bool namesApart_;
  TColor brush_ = 0xFFFFFF;
  int currentX_ = 0;
  bool bandsDrawn_ = false;  // a station line has been drawn
};

}  // namespace lumo
