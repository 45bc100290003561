// Big and hostile working files: each loads, or stops with a conversion message, quickly and in
// memory proportional to the file.

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <optional>
#include <string>

#include "files/working_file.h"
#include "model/error.h"
#include "model/text_lines.h"
#include "support/peak_memory.h"
#include "support/time_bound.h"

namespace lumo {
namespace {

using test::MaxSeconds;
using test::PeakMegabytes;

// Holds what a load left behind: the records read before any failure, the message of the error
// caught, and the time taken by the load alone.
struct Outcome {
  Timetable timetable;
  std::optional<std::string> error;
  double seconds = 0;
};

Outcome Load(std::string_view bytes) {
  Outcome outcome;
  const auto start = std::chrono::steady_clock::now();
  try {
    // Only LumoError is caught, so any other exception fails the test outright.
    ParseWorkingFile(CutLines(bytes), outcome.timetable);
  } catch (const LumoError& e) {
    outcome.error = e.what();
  }
  // Timing covers cutting lines and parsing but not building the input, so MaxSeconds bounds the
  // load itself.
  outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return outcome;
}

// A full train line of 21 fields after the keyword, repeated to build the large file.
const std::string Train =
    "train A B 1-7 06:30:00 06:32:00 Os Os 3101 A_-_B 2 0 0 EN57 0 0 0 none none none none none";

TEST(HostileWorkingFile, FiftyMegabytesOfTrainsLoadInProportionateTimeAndMemory) {
  std::string bytes = "cat Os none 100 10 60 4 255\r\ndir A 1 6 none 1 4 S\r\n";
  std::size_t trains = 0;
  // Lines are added until the text reaches 50 << 20 = 52,428,800 bytes, counting the trains so the
  // loaded count can be checked exactly.
  for (; bytes.size() < (50u << 20); ++trains) bytes += Train + "\r\n";

  const Outcome loaded = Load(bytes);
  EXPECT_EQ(loaded.error, std::nullopt);
  EXPECT_EQ(loaded.timetable.Trains.size(), trains);
  EXPECT_EQ(loaded.timetable.Trains.back().Number, "3101");
  EXPECT_LT(loaded.seconds, MaxSeconds);
  // A train takes its record (21 fields) and little more.
  EXPECT_LT(PeakMegabytes(), 2048);
  std::printf("50 MB, %zu trains: %.2f s, peak %ld MB\n", trains, loaded.seconds, PeakMegabytes());
}

TEST(HostileWorkingFile, HugeLinesAndFieldsAreReadOnceOrRefusedAtTheirFirstField) {
  const std::string huge(10u << 20, 'x');
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::string> error;
    std::size_t categories;
  };
  // Each case puts about 10 << 20 bytes into one line or field. The message names the first
  // missing position: "train " with one field gives index 8, and an unclosed quote in a category
  // gives 2. A line without a keyword, or a 10 MB abbreviation, still loads.
  const Case cases[] = {
      {"one 10 MB line of text", huge, std::nullopt, 0},
      {"a 10 MB keyword-less line of blanks", std::string(10u << 20, ' '),
       "List index out of bounds (0)", 0},
      {"a train line of one 10 MB field", "train " + huge, "List index out of bounds (8)", 0},
      {"a category of a 10 MB abbreviation", "cat " + huge + " none 100 10 60 4 255", std::nullopt,
       1},
      {"a 10 MB integer", "cat Os none 100 10 60 4 " + std::string(10u << 20, '7'),
       "'" + std::string(10u << 20, '7') + "' is not a valid integer value", 0},
      {"10 MB of one quote", std::string(10u << 20, '\''), std::nullopt, 0},
      {"a category whose quote never closes", "cat '" + huge, "List index out of bounds (2)", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome loaded = Load(c.bytes);
    EXPECT_EQ(loaded.error, c.error);
    EXPECT_EQ(loaded.timetable.Categories.size(), c.categories);
    EXPECT_LT(loaded.seconds, MaxSeconds);
    std::printf("%s: %.3f s\n", c.name, loaded.seconds);
  }
}

TEST(HostileWorkingFile, QuotesNulsAndLineEndsCutAsTheFileSays) {
  const std::string cat = "cat Os none 100 10 60 4 255";
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::string> error;
    std::size_t categories;
  };
  // CR, LF and CR LF each end a line, and an empty line stops the load with index 0. LF then CR is
  // two ends and so one empty line, by which point the first category is already kept. A NUL ends
  // the text where it stands.
  const Case cases[] = {
      {"lines of only quotes are no keyword", "''''\r\n\"\"\"\r\n'\"'\"\r\n" + cat + "\r\n",
       std::nullopt, 1},
      {"quotes in every field", "cat ' \" '' \"\" '\" 4 255\r\n", std::nullopt, 1},
      {"a NUL ends the file", cat + "\r\n" + std::string("\0", 1) + cat + "\r\n", std::nullopt, 1},
      {"a NUL first reads nothing", std::string("\0", 1) + cat, std::nullopt, 0},
      {"a NUL inside a field cuts the line there", cat.substr(0, 10) + std::string("\0", 1) + cat,
       "List index out of bounds (3)", 0},
      {"CR-only line ends", cat + "\r" + cat + "\r" + cat, std::nullopt, 3},
      {"LF CR is two line ends: a blank line stops", cat + "\n\r" + cat,
       "List index out of bounds (0)", 1},
      {"CR CR is a blank line", cat + "\r\r" + cat, "List index out of bounds (0)", 1},
      {"a million CR-only lines of categories",
       [&] {
         std::string bytes;
         // A million lines, each a full category line ending in CR alone, check that CR-only
         // cutting keeps up at this scale.
         for (int i = 0; i < 1'000'000; ++i) bytes += "cat a b c d e 1 2\r";
         return bytes;
       }(),
       std::nullopt, 1'000'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome loaded = Load(c.bytes);
    EXPECT_EQ(loaded.error, c.error);
    EXPECT_EQ(loaded.timetable.Categories.size(), c.categories);
    EXPECT_LT(loaded.seconds, MaxSeconds);
  }
}

TEST(HostileWorkingFile, NumbersAtTheThirtyTwoBitEdgesLoadAndSaveUnchangedOrAreRefused) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;  // none: refused with the integer message
  };
  // Signed decimal, $ hex and 0x hex are taken within 32 bits. Hex above INT_MAX wraps to a
  // negative value ($FFFFFFFF is -1), leading zeros do not count toward overflow, and anything
  // wider than 32 bits is refused.
  const Case cases[] = {
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"+2147483647", INT_MAX},
      {"2147483648", {}},
      {"-2147483649", {}},
      {"$7FFFFFFF", INT_MAX},
      {"$80000000", INT_MIN},
      {"$FFFFFFFF", -1},
      {"-$80000000", INT_MIN},
      {"$100000000", {}},
      {"0x0FFFFFFFF", -1},
      {"99999999999999999999", {}},
      {"-0", 0},
      {"0000000000002147483647", INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = c.text;
    const Outcome loaded =
        Load("dir A 1 6 none 1 " + text + " S\r\ncat Os none 1 1 1 " + text + " " + text + "\r\n");
    if (!c.value) {
      EXPECT_EQ(loaded.error, "'" + text + "' is not a valid integer value");
      EXPECT_TRUE(loaded.timetable.Directions.empty());
      continue;
    }
    ASSERT_EQ(loaded.error, std::nullopt);
    EXPECT_EQ(loaded.timetable.Directions.at(0).Distance, *c.value);
    EXPECT_EQ(loaded.timetable.Categories.at(0).Kind, *c.value);
    EXPECT_EQ(loaded.timetable.Categories.at(0).Colour, *c.value);
    // Saving the loaded timetable and loading it again must give equal records, so the edge values
    // are written in a form the reader takes back unchanged.
    const Outcome reloaded = Load(WorkingFileBytes(loaded.timetable));
    EXPECT_EQ(reloaded.error, std::nullopt);
    EXPECT_EQ(reloaded.timetable, loaded.timetable);
  }
}

}  // namespace
}  // namespace lumo
