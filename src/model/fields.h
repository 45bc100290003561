#pragma once

#include <string>
#include <string_view>

#include "model/records.h"

namespace lumo {

// The text a field left empty is held as.
inline constexpr std::string_view NoneText = "none";

// A text field left empty, which is held as "none".
inline bool IsNone(std::string_view field) {
  return field == NoneText;
}

// Field text form: every blank becomes "_", the empty text becomes "none".
std::string EncodeField(std::string_view typed);
// The text to show for a stored field: "none" becomes empty, every "_" a blank.
std::string DecodeField(std::string_view stored);

// "/" and the number, or nothing for "none".
std::string JoinNumbers(std::string_view depNumber);

// The entry under which a record stands in its panel's list box.
std::string ListLabel(const TCategory& category);
std::string ListLabel(const TDirection& direction);
std::string ListLabel(const TTrain& train);

}  // namespace lumo
