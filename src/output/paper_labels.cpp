#include "output/paper_labels.h"

#include "graph/redraw_graph.h"

namespace lumo {

namespace {
// Clear of the time scale's last column.
constexpr int RightOfTimeScale = GraphMarginWidth + 2;
}  // namespace

void PaperLabels::SetBrushColor(TColor color) {
  brush_ = color;
  canvas_.SetBrushColor(color);
}

void PaperLabels::TextOut(int x, int y, std::string_view text) {
  if (brush_ == WhiteColor && x < GraphMarginWidth && x + canvas_.TextWidth(text) > 0) {
    x = RightOfTimeScale;
  }
  canvas_.TextOut(x, y, text);
}

}  // namespace lumo
