#include "model/fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/split.h"
#include "model/text_lines.h"

namespace lumo {
namespace {

TEST(FieldTextForm, Encodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "none"},
      {"a  b", "a__b"},
      {" a ", "_a_"},
      {"none", "none"},
      {"a_b", "a_b"},
      {"a\tb", "a\tb"},
      {"\xB3\xF3"
       "d\x9F",
       "\xB3\xF3"
       "d\x9F"},
  };
  for (const auto& [typed, stored] : cases) EXPECT_EQ(EncodeField(typed), stored) << typed;
}

TEST(FieldTextForm, Decodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"none", ""},
      {"None", "None"},
      {"a__b", "a  b"},
      {"_", " "},
  };
  for (const auto& [stored, shown] : cases) EXPECT_EQ(DecodeField(stored), shown) << stored;
}

TEST(FieldTextForm, RoundTripsTextsWithoutUnderscoreOrNone) {
  for (const char* text : {"Stare Pole - Nowe Pole", " x", "IC 12 ",
                           "\xA3\xF3"
                           "d\x9F",
                           "'q\""}) {
    EXPECT_EQ(DecodeField(EncodeField(text)), text);
  }
}

TEST(ListLabels, JoinTheDepartureNumber) {
  EXPECT_EQ(JoinNumbers("none"), "");
  EXPECT_EQ(JoinNumbers("None"), "/None");
  EXPECT_EQ(JoinNumbers("12"), "/12");

  TTrain train;
  train.Number = "3120";
  train.DepNumber = "3121";
  EXPECT_EQ(ListLabel(train), "3120/3121");
  train.DepNumber = "none";
  EXPECT_EQ(ListLabel(train), "3120");
  EXPECT_EQ(ListLabel(TCategory{.Abbrev = "Os"}), "Os");
  EXPECT_EQ(ListLabel(TDirection{.Abbrev = "IC_12"}), "IC_12");
}

std::vector<std::string> Split(std::string_view text, char sep) {
  std::vector<std::string_view> pieces;
  SplitText(text, sep, pieces);
  return {pieces.begin(), pieces.end()};
}

TEST(SplitText, CutsOnceAtRunsAndKeepsQuotedStretches) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Split("3,,5", ','), (V{"3", "5"}));
  EXPECT_EQ(Split(",3,5,", ','), (V{"3", "5"}));
  EXPECT_EQ(Split("", ','), V{});
  EXPECT_EQ(Split(",,,", ','), V{});
  EXPECT_EQ(Split("  cat  Os none ", ' '), (V{"cat", "Os", "none"}));
  EXPECT_EQ(Split("a 'b c' d", ' '), (V{"a", "'b c'", "d"}));
  EXPECT_EQ(Split("a 'b \"c' d", ' '), (V{"a", "'b \"c'", "d"}));
  EXPECT_EQ(Split("a 'b c d", ' '), (V{"a", "'b c d"}));
  EXPECT_EQ(Split("x'1,2',3", ','), (V{"x'1,2'", "3"}));
  EXPECT_EQ(Split(" a\tb ", ' '), (V{"a\tb"}));

  std::vector<std::string_view> plain;
  SplitPlain("a 'b c' d", ' ', plain);
  EXPECT_EQ(plain.size(), 4u);
}

TEST(TextLines, CutAtEveryLineEndAndStopAtNul) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(CutLines("a\r\nb\rc\nd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(CutLines("a\n\nb\r\n"), (V{"a", "", "b"}));
  EXPECT_EQ(CutLines("a\r\r\nb"), (V{"a", "", "b"}));
  EXPECT_EQ(CutLines(std::string_view("a\nb\0c\nd", 8)), (V{"a", "b"}));
  EXPECT_EQ(CutLines(""), V{});
  EXPECT_EQ(CutLines("\n"), (V{""}));
  EXPECT_EQ(JoinLines({"a", "b"}), "a\r\nb\r\n");
  EXPECT_EQ(JoinLines({}), "");
}

// Texts of every mixture of line ends, long and short lines, cut as a byte-by-byte reading cuts
// them; and a large file with CR alone or LF alone, whose other end is never found, still cut in
// one pass (searched again for every line, it would take hours).
TEST(TextLines, EveryMixtureOfLineEndsCutsAsByteByByte) {
  const auto byteByByte = [](std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0, i = 0;
    for (; i < text.size(); ++i) {
      if (text[i] != '\r' && text[i] != '\n') continue;
      lines.push_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
  };
  std::uint32_t state = 7;
  const char pieces[][4] = {"\r", "\n", "\r\n", "\n\r", "a", "bc", " x"};
  for (int text = 0; text < 2000; ++text) {
    std::string bytes;
    for (int piece = 0; piece < 40; ++piece) {
      state = state * 1664525u + 1013904223u;
      bytes += (state >> 29) == 7 ? std::string(100, 'y') : pieces[(state >> 8) % 7];
    }
    ASSERT_EQ(CutLines(bytes), byteByByte(bytes)) << bytes;
  }
  for (const char* end : {"\r", "\n"}) {
    std::string bytes;
    for (int line = 0; line < 1'000'000; ++line) bytes += std::string("line ") + end;
    EXPECT_EQ(CutLines(bytes).size(), 1'000'000u);
  }
}

}  // namespace
}  // namespace lumo
