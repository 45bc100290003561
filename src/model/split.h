#pragma once

#include <string_view>
#include <vector>

namespace lumo {

// Cuts text at a separator: a run of separators cuts once, separators at either end give
// nothing, and ' or " opens a stretch (to the next same quote, or the end) in which the
// separator does not cut. Quotes stay in the pieces; nothing is trimmed. The pieces view text.
void SplitText(std::string_view text, char separator, std::vector<std::string_view>& pieces);

// The same, with no quoting: every separator cuts.
void SplitPlain(std::string_view text, char separator, std::vector<std::string_view>& pieces);

}  // namespace lumo
