#pragma once

#include <string_view>

#include "export/train_view.h"
#include "model/record_fields.h"

namespace lumo {

// A train that names a direction or category the lists do not hold, in its field From, To,
// CatAbbrev or DepCatAbbrev: throws LumoError MissingDirection or MissingCategory about the field,
// whose message is "Pociąg 3101: nie ma kierunku 'X'" or "Pociąg 3101: nie ma kategorii 'Y'".
[[noreturn]] void ThrowMissingDirection(const TrainView& view, TrainField field,
                                        std::string_view abbrev);
[[noreturn]] void ThrowMissingCategory(const TrainView& view, TrainField field,
                                       std::string_view abbrev);

}  // namespace lumo
