#include "output/paper_labels.h"

#include "graph/redraw_graph.h"

namespace lumo {

namespace {
// Clear of the time scale's last column.
constexpr int RightOfTimeScale = GraphMarginWidth + 2;
}  // namespace

void PaperLabels::SetSize(int width, int height) {
  bandsDrawn_ = false;
  canvas_.SetSize(width, height);
}

void PaperLabels::SetBrushColor(TColor color) {
  brush_ = color;
  canvas_.SetBrushColor(color);
}

void PaperLabels::MoveTo(int x, int y) {
  currentX_ = x;
  canvas_.MoveTo(x, y);
}

void PaperLabels::LineTo(int x, int y) {
  // The grid's lines run across; a station line is the first to run down.
  if (x == currentX_) bandsDrawn_ = true;
  currentX_ = x;
  canvas_.LineTo(x, y);
}

void PaperLabels::TextOut(int x, int y, std::string_view text) {
  if (namesApart_ && brush_ == WhiteColor && !bandsDrawn_) return;
  if (brush_ == WhiteColor && x < GraphMarginWidth && x + canvas_.TextWidth(text) > 0) {
    x = RightOfTimeScale;
  }
  canvas_.TextOut(x, y, text);
}

}  // namespace lumo
