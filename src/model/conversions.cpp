#include "model/conversions.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

#include "model/error.h"

namespace lumo {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::int32_t> ReadInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::string_view rest = text.substr(i);

  std::size_t hexStart = 0;
  if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
    hexStart = 1;
  } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
    hexStart = 2;
  }
  if (hexStart > 0) {
    const std::string_view digits = rest.substr(hexStart);
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
      const int v = HexValue(c);
      if (v < 0) return std::nullopt;
      value = value * 16 + static_cast<unsigned>(v);
      if (value > 0xFFFF'FFFFu) return std::nullopt;
    }
    std::uint32_t bits = static_cast<std::uint32_t>(value);
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
  }

  if (rest.empty()) return std::nullopt;
  const std::int64_t limit = negative ? 2'147'483'648LL : 2'147'483'647LL;
  std::int64_t value = 0;
  for (char c : rest) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

// A cursor over a time text; numbers saturate so that long digit runs cannot overflow.
class TimeScanner {
 public:
  explicit TimeScanner(std::string_view text) : text_(text) {}

  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  bool AtEnd() const { return pos_ == text_.size(); }
  bool Accept(char c) {
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  std::optional<int> Number() {
    SkipBlanks();
    if (pos_ >= text_.size() || !IsDigit(text_[pos_])) return std::nullopt;
    int value = 0;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) {
      value = value >= 100'000 ? value : value * 10 + (text_[pos_] - '0');
      ++pos_;
    }
    return value;
  }
  // 0 for none, 1 for the morning marker, 2 for the afternoon one.
  int Marker() {
    SkipBlanks();
    if (text_.size() - pos_ < 2) return 0;
    const char a = static_cast<char>(text_[pos_] | 0x20);
    const char m = static_cast<char>(text_[pos_ + 1] | 0x20);
    if (m != 'm' || (a != 'a' && a != 'p')) return 0;
    pos_ += 2;
    return a == 'a' ? 1 : 2;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

std::optional<double> ReadTime(std::string_view text) {
  TimeScanner scan(text);
  int marker = scan.Marker();
  const auto hours = scan.Number();
  if (!hours) return std::nullopt;
  int minutes = 0, seconds = 0, milliseconds = 0;
  if (scan.Accept(':')) {
    const auto m = scan.Number();
    if (!m) return std::nullopt;
    minutes = *m;
    if (scan.Accept(':')) {
      const auto s = scan.Number();
      if (!s) return std::nullopt;
      seconds = *s;
      if (scan.Accept(',')) {
        const auto ms = scan.Number();
        if (!ms) return std::nullopt;
        milliseconds = *ms;
      }
    }
  }
  if (marker == 0) marker = scan.Marker();
  scan.SkipBlanks();
  if (!scan.AtEnd()) return std::nullopt;

  int h = *hours;
  if (marker != 0) {
    if (h < 1 || h > 12) return std::nullopt;
    if (h == 12) h = 0;
    if (marker == 2) h += 12;
  }
  if (h > 23 || minutes > 59 || seconds > 59 || milliseconds > 999) return std::nullopt;
  const double ms = h * 3'600'000.0 + minutes * 60'000.0 + seconds * 1000.0 + milliseconds;
  return ms / static_cast<double>(MillisecondsPerDay);
}

// The time text the working file holds, "hh:mm:ss", read without the general scanner; the value
// is computed exactly as ReadTime computes it. The eight bytes are checked at once: colons where
// they belong, and elsewhere bytes from '0' to '9', whose high half is 3 and to whose low half 6
// can be added without reaching 16 (no byte carries into the next once the first checks hold).
std::optional<double> ReadClockTime(std::string_view text) {
  static_assert(std::endian::native == std::endian::little, "text[i] is byte i of the word");
  if (text.size() != 8) return std::nullopt;
  std::uint64_t bytes;
  std::memcpy(&bytes, text.data(), sizeof bytes);
  constexpr std::uint64_t ColonPlaces = 0x0000'FF00'00FF'0000u;
  constexpr std::uint64_t Colons = 0x0000'3A00'003A'0000u;
  constexpr std::uint64_t HighHalves = 0xF0F0'F0F0'F0F0'F0F0u & ~ColonPlaces;
  constexpr std::uint64_t Threes = 0x3030'3030'3030'3030u & ~ColonPlaces;
  if (((bytes & ColonPlaces) ^ Colons) != 0 || ((bytes & HighHalves) ^ Threes) != 0 ||
      (((bytes + 0x0606'0606'0606'0606u) & HighHalves) ^ Threes) != 0) {
    return std::nullopt;
  }
  // Each byte becomes its digit (a colon 10), and ten times a byte plus the next one fits a byte:
  // bytes 0, 3 and 6 of pairs are the hours, the minutes and the seconds.
  const std::uint64_t digits = bytes - 0x3030'3030'3030'3030u;
  const std::uint64_t pairs = digits * 10 + (digits >> 8);
  const auto h = static_cast<int>(pairs & 0xFF);
  const auto minutes = static_cast<int>((pairs >> 24) & 0xFF);
  const auto seconds = static_cast<int>((pairs >> 48) & 0xFF);
  if (h > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  // The milliseconds are a whole number well within a double's exact range, the same double
  // however they are summed.
  const double ms = ((h * 60 + minutes) * 60 + seconds) * 1000;
  return ms / static_cast<double>(MillisecondsPerDay);
}

}  // namespace

std::int32_t ParseInteger(std::string_view text) {
  if (const auto value = ReadInteger(text)) return *value;
  throw LumoError({.Kind = FailureKind::InvalidInteger, .Value = std::string(text)});
}

double ParseTime(std::string_view text) {
  if (const auto value = ReadClockTime(text)) return *value;
  if (const auto value = ReadTime(text)) return *value;
  throw LumoError({.Kind = FailureKind::InvalidTime, .Value = std::string(text)});
}

std::int64_t TimeOfDayMilliseconds(float time) {
  if (!std::isfinite(time)) return 0;
  // nearbyint rounds a half to the even neighbour in the default rounding mode.
  const double rounded = std::nearbyint(static_cast<double>(time) * MillisecondsPerDay);
  // Nearly every time lies within its day: nothing to drop.
  if (rounded >= 0 && rounded < static_cast<double>(MillisecondsPerDay)) {
    return static_cast<std::int64_t>(rounded);
  }
  // Whole numbers this small convert exactly, and the integer remainder is fmod's; larger ones
  // (from damaged data only) take the slower exact fmod.
  if (std::fabs(rounded) < 0x1p62) {
    std::int64_t ms = static_cast<std::int64_t>(rounded) % MillisecondsPerDay;
    return ms < 0 ? ms + MillisecondsPerDay : ms;
  }
  double ms = std::fmod(rounded, static_cast<double>(MillisecondsPerDay));
  if (ms < 0) ms += MillisecondsPerDay;
  return static_cast<std::int64_t>(ms);
}

std::int32_t ClockMinute(float time) {
  // A day's seconds fit 32 bits, and the rounding up is chosen without a branch: this runs for
  // every clock of an export, and half of its seconds round up, unpredictably.
  const auto seconds = static_cast<std::uint32_t>(TimeOfDayMilliseconds(time) / 1000);
  const std::uint32_t minutes = seconds / 60 + (seconds % 60 > 30 ? 1u : 0u);
  return static_cast<std::int32_t>(minutes == MinutesPerDay ? 0 : minutes);
}

void FormatClock(float time, char* out) {
  const std::int32_t minutes = ClockMinute(time);
  const int h = minutes / 60, m = minutes % 60;
  out[0] = static_cast<char>('0' + h / 10);
  out[1] = static_cast<char>('0' + h % 10);
  out[2] = ':';
  out[3] = static_cast<char>('0' + m / 10);
  out[4] = static_cast<char>('0' + m % 10);
}

std::string FormatClock(float time) {
  std::string text(5, ':');
  FormatClock(time, text.data());
  return text;
}

}  // namespace lumo
