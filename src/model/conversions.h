#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumo {

inline constexpr std::int64_t MillisecondsPerDay = 86'400'000;

// Reads an integer text: leading blanks, an optional sign, then decimal digits (32-bit signed
// range) or a hexadecimal prefix ("$", "x", "X", "0x", "0X") and up to 32 bits of hex digits,
// taken as the bit pattern. Throws LumoError InvalidInteger.
std::int32_t ParseInteger(std::string_view text);

// Reads a time of day such as "7:05", "07:05:30", "7:05:30,250", "PM 3:15" or "3:15 am" as a
// fraction of a day. Throws LumoError InvalidTime.
double ParseTime(std::string_view text);

// A stored time as whole milliseconds into its day: rounded to the nearest millisecond (a half to
// the even one), whole days dropped. Values that are not finite count as midnight.
std::int64_t TimeOfDayMilliseconds(float time);

inline constexpr std::int32_t MinutesPerDay = 1440;

// The minute of the day that FormatClock shows, 0 to 1439.
std::int32_t ClockMinute(float time);

// "hh:mm" of the nearest minute, where 31 seconds or more (milliseconds ignored) round up.
std::string FormatClock(float time);
// The same five characters written to out.
void FormatClock(float time, char* out);

}  // namespace lumo
