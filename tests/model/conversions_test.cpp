/*
 * Checks the text conversions against worked cases. ParseTime reads clock texts into fractions of
 * a day, and ParseInteger reads decimal and hexadecimal 32-bit values. FormatClock turns a stored
 * float day fraction back into "hh:mm". Each rejection test compares the whole message, which
 * quotes the input text unchanged.
 */
#include "model/conversions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/error.h"
#include "support/error_message.h"

namespace lumo {
namespace {

using test::MessageOf;

// Gives the expected day fraction from its parts; for example, Ms(6, 0) is 21'600'000 / 86'400'000
// = 0.25.
double Ms(int h, int m, int s = 0, int ms = 0) {
  return (h * 3'600'000.0 + m * 60'000.0 + s * 1000.0 + ms) / 86'400'000.0;
}

struct TimeCase {
  const char* text;
  double expected;
};

// An hour may stand alone and minutes may have one digit. Milliseconds follow a comma, and AM or
// PM in any case may come before or after the time. 12 AM becomes hour 0, while 12 PM stays 12.
TEST(ParseTime, AcceptsTheTimeForms) {
  const TimeCase cases[] = {
      {"7:05", Ms(7, 5)},
      {"07:05", Ms(7, 5)},
      {"7 : 05", Ms(7, 5)},
      {"  07:05  ", Ms(7, 5)},
      {"7", Ms(7, 0)},
      {"7:5", Ms(7, 5)},
      {"0:00", 0.0},
      {"23:59:59", Ms(23, 59, 59)},
      {"06:59:59", Ms(6, 59, 59)},
      {"7:05:30,250", Ms(7, 5, 30, 250)},
      {"7:05:30 , 5", Ms(7, 5, 30, 5)},
      {"PM 3:15", Ms(15, 15)},
      {"pm3:15", Ms(15, 15)},
      {"3:15 am", Ms(3, 15)},
      {"12:30 AM", Ms(0, 30)},
      {"12:30 PM", Ms(12, 30)},
      {"Am 12", 0.0},
      {"0007:05", Ms(7, 5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(ParseTime(c.text), c.expected);
  }
}

TEST(ParseTime, RejectsWithTheTextQuoted) {
  // Besides fields out of range, the parser refuses an AM or PM hour outside 1 to 12, a second
  // AM/PM marker, a trailing comma and a fourth field.
  const char* bad[] = {
      "",       " ",       "24:00",          "12:60",        "7:",    ":30",  "hh:mm", "7.30",
      "7:05:",  "7:05:60", "7:05:30,",       "7:05:30,1000", "13 PM", "0 AM", "AM",    "AM 7 PM",
      "7:05 x", "1:2:3:4", "99999999999:00", "7:05,5"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_EQ(MessageOf([&] { ParseTime(text); }),
              "'" + std::string(text) + "' is not a valid time");
  }
}

// A "$", "x" or "0x" prefix in either case marks hexadecimal. Up to eight significant hex digits
// wrap into the signed range, so $FFFFFFFF reads as -1, while a decimal value must fit int32 as
// written.
TEST(ParseInteger, AcceptsDecimalAndHexadecimalForms) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"12", 12},
      {" 12", 12},
      {"-3", -3},
      {"+3", 3},
      {"$1F", 31},
      {"0x1f", 31},
      {"X1F", 31},
      {"0X1F", 31},
      {"x0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$FFFFFFFF", -1},
      {"$80000000", INT32_MIN},
      {"-$1", -1},
      {"007", 7},
      {"$000000001", 1},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseInteger(text), value);
  }
}

TEST(ParseInteger, RejectsWithTheTextQuoted) {
  // A leading blank is accepted but a trailing one is not, and there may be no blank between the
  // sign and the digits.
  const char* bad[] = {
      "",  "12 ", "1.5", "x",   "2147483648", "-2147483649",          "$100000000", "- 3", "+",
      "$", "0x",  "1e3", "12a", "$G",         "99999999999999999999", "$g",         "0x1g"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_EQ(MessageOf([&] { ParseInteger(text); }),
              "'" + std::string(text) + "' is not a valid integer value");
  }
}

TEST(FormatClock, ShowsEveryTypedMinuteAsTyped) {
  for (int minute = 0; minute < 1440; ++minute) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minute / 60, minute % 60);
    // Narrowing to float must not move any minute of the day onto a neighbouring one.
    const float stored = static_cast<float>(ParseTime(text));
    ASSERT_EQ(FormatClock(stored), text);
  }
}

TEST(FormatClock, RoundsUpFromTheThirtyFirstSecond) {
  const std::pair<const char*, const char*> cases[] = {
      {"7:05:30", "07:05"}, {"7:05:31", "07:06"},      {"23:59:31", "00:00"},
      {"0:00", "00:00"},    {"3:00:31", "03:00"},  // stored a hair before the 31st second
      {"3:00:32", "03:01"}, {"12:00:30,999", "12:00"},
  };
  for (const auto& [text, shown] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FormatClock(static_cast<float>(ParseTime(text))), shown);
  }
}

TEST(FormatClock, DropsWholeDaysAndSurvivesOddValues) {
  // 1.25 keeps only its fraction 0.25, which is six hours; -0.25 wraps back from midnight to
  // 18:00.
  EXPECT_EQ(FormatClock(1.25f), "06:00");
  EXPECT_EQ(FormatClock(-0.25f), "18:00");
  // Values with no meaningful clock reading come out as midnight, and a huge finite value still
  // gives five characters.
  EXPECT_EQ(FormatClock(std::nanf("")), "00:00");
  EXPECT_EQ(FormatClock(INFINITY), "00:00");
  EXPECT_EQ(FormatClock(3.0e38f).size(), 5u);
}

}  // namespace
}  // namespace lumo
