#pragma once

#include <string>

#include "model/error.h"

namespace lumo::test {

// The message of the LumoError an action throws, or "(no error)".
template <typename Action>
std::string MessageOf(Action&& action) {
  try {
    action();
  } catch (const LumoError& e) {
    return e.what();
  }
  return "(no error)";
}

}  // namespace lumo::test
