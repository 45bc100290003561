#pragma once

#include <stdexcept>
#include <string>

namespace lumo {

// The one error type of the program. what() is the message shown to the user, as Windows-1250
// bytes, since messages quote the texts of fields.
class LumoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A promise one part of the program makes another, checked where breaking it would corrupt memory
// or a file: the command stops with this message instead.
inline void CheckContract(bool kept, const char* what) {
  if (!kept) throw LumoError(std::string("Internal error: ") + what);
}

}  // namespace lumo
