#include "output/graph_text_widths.h"

#include "io/codec.h"
#include "render/fonts.h"

namespace lumo {

namespace {
// The time labels and the directions' abbreviations come again and again; a train's label is
// measured once to place it and once more to draw it. A few thousand keep them all at hand.
constexpr std::size_t RememberedTexts = 4096;
}  // namespace

GraphTextWidths::GraphTextWidths() : font_(GraphFont()), metrics_(font_) {}

int GraphTextWidths::Width(std::string_view text) {
  const auto known = widths_.find(text);
  if (known != widths_.end()) return known->second;
  const int width = metrics_.horizontalAdvance(FromWin1250(text));
  if (widths_.size() == RememberedTexts) widths_.clear();
  widths_.emplace(text, width);
  return width;
}

}  // namespace lumo
