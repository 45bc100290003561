#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "model/conversions.h"
#include "model/error.h"

namespace lumo {
namespace {

// "hh:mm:ss", the form of the working file, is read by a shortcut; with a blank before it the
// general reading takes it. Both must give the same value for every second of the day.
TEST(ParseTime, ClockTextsOfEverySecondReadAsTheGeneralReadingReadsThem) {
  for (int second = 0; second < 86400; ++second) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", second / 3600, second / 60 % 60,
                  second % 60);
    const double quick = ParseTime(text);
    const double general = ParseTime(std::string(" ") + text);
    ASSERT_EQ(quick, general) << text;
    ASSERT_EQ(static_cast<float>(quick), static_cast<float>(general)) << text;
  }
}

// Texts of eight bytes one byte away from a clock text, every byte value in every place: the
// shortcut takes none that the general reading would read otherwise or reject.
TEST(ParseTime, NearClockTextsReadAsTheGeneralReadingReadsThem) {
  const auto read = [](const std::string& text) -> std::optional<double> {
    try {
      return ParseTime(text);
    } catch (const LumoError&) {
      return std::nullopt;
    }
  };
  for (const std::string clock : {"00:00:00", "07:05:30", "19:59:09", "23:59:59"}) {
    for (std::size_t at = 0; at < clock.size(); ++at) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string text = clock;
        text[at] = static_cast<char>(byte);
        ASSERT_EQ(read(text), read(" " + text)) << at << " " << byte;
      }
    }
  }
}

TEST(ParseTime, ClockTextsOutOfRangeFailWithTheirText) {
  for (const char* text :
       {"24:00:00", "23:60:00", "23:59:60", "99:99:99", "0a:00:00", "07:0500", "07:05.30"}) {
    try {
      ParseTime(text);
      ADD_FAILURE() << text;
    } catch (const LumoError& error) {
      EXPECT_EQ(error.failure().Kind, FailureKind::InvalidTime);
      EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid time");
    }
  }
}

}  // namespace
}  // namespace lumo
