// The integer and time readers on any text: a value in range or the exact message, checked
// against the C library's readers and against times built from their parts.

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_check.h"
#include "model/conversions.h"

namespace lumo::fuzz {
namespace {

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool AllOf(std::string_view text, bool (*test)(char)) {
  for (const char c : text) {
    if (!test(c)) return false;
  }
  return true;
}

// What the integer reader must give for a text, worked out with strtoll/strtoull: the value, or
// nothing when the text is no integer.
std::optional<std::int32_t> ExpectedInteger(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  bool negative = false;
  if (text.starts_with('+') || text.starts_with('-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::string_view digits = text;
  int base = 10;
  for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (text.starts_with(prefix)) {
      digits = text.substr(prefix.size());
      base = 16;
      break;
    }
  }
  if (digits.empty()) return std::nullopt;
  if (base == 16 && !AllOf(digits, IsHexDigit)) return std::nullopt;
  if (base == 10 && !AllOf(digits, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  // Leading zeros never change a value; they are left out so that strtoull sees few digits.
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  if (digits.size() > 20) return std::nullopt;
  const std::string copy(digits);
  errno = 0;
  const unsigned long long magnitude = std::strtoull(copy.c_str(), nullptr, base);
  if (errno == ERANGE) return std::nullopt;
  if (base == 16) {
    if (magnitude > 0xFFFF'FFFFull) return std::nullopt;
    const auto bits = static_cast<std::uint32_t>(magnitude);
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
  }
  const auto signedMagnitude = static_cast<long long>(magnitude);
  const long long value = negative ? -signedMagnitude : signedMagnitude;
  if (magnitude > 2'147'483'648ull || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

void CheckInteger(std::string_view text) {
  const auto expected = ExpectedInteger(text);
  try {
    const std::int32_t value = ParseInteger(text);
    FUZZ_CHECK(expected.has_value(), "accepted: '" + std::string(text) + "'");
    FUZZ_CHECK(value == *expected, "'" + std::string(text) + "' gave " + std::to_string(value));
  } catch (const LumoError& e) {
    FUZZ_CHECK(!expected.has_value(), "refused: '" + std::string(text) + "'");
    FUZZ_CHECK(e.failure().Kind == FailureKind::InvalidInteger && e.failure().Value == text,
               e.what());
  }
}

void CheckTime(std::string_view text) {
  try {
    const double value = ParseTime(text);
    FUZZ_CHECK(std::isfinite(value) && value >= 0 && value < 1, std::string(text));
    // Only these bytes can make up a time.
    for (const char c : text) {
      FUZZ_CHECK(std::string_view("0123456789:, aApPmM").find(c) != std::string_view::npos,
                 std::string(text));
    }
    const double ms = value * MillisecondsPerDay;
    FUZZ_CHECK(std::fabs(ms - std::nearbyint(ms)) < 1e-6, std::string(text));
  } catch (const LumoError& e) {
    FUZZ_CHECK(e.failure().Kind == FailureKind::InvalidTime && e.failure().Value == text, e.what());
  }
}

std::string TwoDigits(int value) {
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// A time built from its parts reads back to exactly that time, is written as that second or,
// held just below it, the one before, and, typed without seconds, shows the minute typed.
void CheckBuiltTime(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return;
  const int h = data[0] % 24, m = data[1] % 60, s = data[2] % 60;
  const int milli = (data[3] << 8 | data[4]) % 1000;
  const int form = data[0] / 24 % 4;
  std::string text = std::to_string(h) + ":" + TwoDigits(m);
  if (form >= 1) text += ":" + TwoDigits(s);
  if (form >= 2) text += "," + std::to_string(milli);
  const std::int64_t exact =
      h * 3'600'000LL + m * 60'000LL + (form >= 1 ? s * 1000 : 0) + (form >= 2 ? milli : 0);
  const double value = ParseTime(text);
  FUZZ_CHECK(value == static_cast<double>(exact) / MillisecondsPerDay, text);

  const float stored = static_cast<float>(value);
  const std::int64_t shown = TimeOfDayMilliseconds(stored);
  const std::int64_t off = (shown - exact + MillisecondsPerDay) % MillisecondsPerDay;
  FUZZ_CHECK(off <= 3 || off >= MillisecondsPerDay - 3, text + " held as " + std::to_string(shown));
  if (form == 0) FUZZ_CHECK(FormatClock(stored) == TwoDigits(h) + ":" + TwoDigits(m), text);

  // 12-hour forms name the same time.
  if (form == 0 && h != 0) {
    const std::string marked =
        std::to_string(h > 12 ? h - 12 : h) + ":" + TwoDigits(m) + (h >= 12 ? " PM" : " am");
    FUZZ_CHECK(ParseTime(marked) == value, marked);
  }
}

}  // namespace
}  // namespace lumo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumo::fuzz;
  const std::string_view text = AsText(data, size);
  CheckInteger(text);
  CheckTime(text);
  CheckBuiltTime(data, size);
  return 0;
}
