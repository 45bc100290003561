#pragma once

#include <string>
#include <string_view>

#include "model/records.h"

namespace lumo {

// The messages for a train that names a direction or category the lists do not hold, in
// Windows-1250: "Pociąg 3101: nie ma kierunku 'X'", "Pociąg 3101: nie ma kategorii 'Y'".
std::string MissingDirectionMessage(const TTrain& train, std::string_view abbrev);
std::string MissingCategoryMessage(const TTrain& train, std::string_view abbrev);

[[noreturn]] void ThrowMissingDirection(const TTrain& train, std::string_view abbrev);
[[noreturn]] void ThrowMissingCategory(const TTrain& train, std::string_view abbrev);

}  // namespace lumo
