#pragma once

namespace lumo::test {

// The seconds a big or hostile input may take. An optimised build needs a second or two for the
// largest file, most of it spent touching fresh memory for the records; the bound leaves room for
// a machine busy with other tests (ctest runs them side by side), and sanitizers and debug code
// run many times slower. What it catches is work that grows faster than the input.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
inline constexpr double MaxSeconds = 120;
#else
inline constexpr double MaxSeconds = 30;
#endif

}  // namespace lumo::test
