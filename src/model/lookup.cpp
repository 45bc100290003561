#include "model/lookup.h"

#include "model/conversions.h"
#include "model/error.h"
#include "model/split.h"

namespace lumo {

RunTimeList::RunTimeList(std::string_view text) { SplitText(text, ',', pieces_); }

std::int32_t RunTimeList::Minutes(std::int64_t position) const {
  if (position < 0 || position >= static_cast<std::int64_t>(pieces_.size())) {
    throw LumoError(ListIndexMessage(position));
  }
  return ParseInteger(pieces_[static_cast<std::size_t>(position)]);
}

}  // namespace lumo
