#pragma once

// The entry of a harness that works on whatever the working-file reader makes of the fuzz bytes:
// it loads them as a working file and hands the result to FuzzLoaded, which the harness defines.
// Include it in one harness source only: it defines the function libFuzzer calls.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_check.h"

namespace lumo::fuzz {

// Runs the harness's checks over the timetable the bytes loaded to (the records read before a
// failing line, when one stopped the reading).
void FuzzLoaded(const Loaded& loaded);

}  // namespace lumo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lumo::fuzz::FuzzLoaded(lumo::fuzz::Load(lumo::fuzz::AsText(data, size)));
  return 0;
}
