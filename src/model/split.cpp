#include "model/split.h"

namespace lumo {

namespace {

template <bool Quoting>
void Split(std::string_view text, char separator, std::vector<std::string_view>& pieces) {
  pieces.clear();
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    while (i < n && text[i] == separator) ++i;
    if (i == n) break;
    const std::size_t start = i;
    while (i < n && text[i] != separator) {
      const char c = text[i++];
      if (Quoting && (c == '\'' || c == '"')) {
        while (i < n && text[i] != c) ++i;
        if (i < n) ++i;  // the closing quote
      }
    }
    pieces.push_back(text.substr(start, i - start));
  }
}

}  // namespace

void SplitText(std::string_view text, char separator, std::vector<std::string_view>& pieces) {
  Split<true>(text, separator, pieces);
}

void SplitPlain(std::string_view text, char separator, std::vector<std::string_view>& pieces) {
  Split<false>(text, separator, pieces);
}

}  // namespace lumo
