#pragma once

#include <functional>
#include <string_view>

namespace lumo {

// Where a file's bytes go as they are made: the safe writer, standard output, a test's string.
// A sink that cannot take the bytes throws.
using ByteSink = std::function<void(std::string_view)>;

}  // namespace lumo
