#pragma once

#include <QFont>
#include <QFontMetrics>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lumo {

// The graph's font with the picture's measures of it: the same widths, so that labels stand in a
// vector file where they stand in the picture. Widths are remembered up to a number of texts, then
// forgotten all at once, so that the memory does not grow with the timetable.
class GraphTextWidths {
 public:
  GraphTextWidths();

  const QFont& Font() const { return font_; }
  int Ascent() const { return metrics_.ascent(); }
  int Height() const { return metrics_.height(); }

  // The advance of a Windows-1250 text.
  int Width(std::string_view text);

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };

  QFont font_;
  QFontMetrics metrics_;
  std::unordered_map<std::string, int, TextHash, std::equal_to<>> widths_;
};

}  // namespace lumo
