/*
 * Checks how fields are stored as text and cut into pieces. EncodeField and DecodeField map
 * between typed and stored text, and JoinNumbers and ListLabel build list labels. SplitText and
 * SplitPlain cut a line at a separator, while CutLines and JoinLines turn file text into lines and
 * back. The last test compares CutLines with a byte-by-byte reference over random texts.
 */
#include "model/fields.h"

#include <gtest/gtest.h>

#include <random>

#include "model/split.h"
#include "model/text_lines.h"

namespace lumo {
namespace {

// An empty field is stored as "none" and each blank becomes an underscore; underscores, tabs and
// other bytes pass through unchanged.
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

// Only the exact lower-case "none" decodes to an empty text.
TEST(FieldTextForm, Decodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"none", ""},
      {"None", "None"},
      {"a__b", "a  b"},
      {"_", " "},
  };
  for (const auto& [stored, shown] : cases) EXPECT_EQ(DecodeField(stored), shown) << stored;
}

// Texts holding an underscore, or equal to "none", are left out because they do not survive the
// round trip: "a_b" would come back as "a b".
TEST(FieldTextForm, RoundTripsTextsWithoutUnderscoreOrNone) {
  for (const char* text : {"Stare Pole - Nowe Pole", " x", "IC 12 ",
                           "\xA3\xF3"
                           "d\x9F",
                           "'q\""}) {
    EXPECT_EQ(DecodeField(EncodeField(text)), text);
  }
}

// A departure number of "none" adds nothing; any other number is appended after a slash.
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

// Copies the pieces into strings so they compare directly against lists of literals.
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
  // A quote opens a stretch where the separator does not cut, up to the next quote of the same
  // kind. An unclosed quote runs to the end of the text.
  EXPECT_EQ(Split("a 'b c' d", ' '), (V{"a", "'b c'", "d"}));
  EXPECT_EQ(Split("a 'b \"c' d", ' '), (V{"a", "'b \"c'", "d"}));
  EXPECT_EQ(Split("a 'b c d", ' '), (V{"a", "'b c d"}));
  EXPECT_EQ(Split("x'1,2',3", ','), (V{"x'1,2'", "3"}));
  EXPECT_EQ(Split(" a\tb ", ' '), (V{"a\tb"}));

  std::vector<std::string_view> plain;
  SplitPlain("a 'b c' d", ' ', plain);
  // SplitPlain ignores quotes, so the quoted stretch is cut at its inner blank, giving four
  // pieces.
  EXPECT_EQ(plain.size(), 4u);
}

TEST(TextLines, CutAtEveryLineEndAndStopAtNul) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(CutLines("a\r\nb\rc\nd"), (V{"a", "b", "c", "d"}));
  // A line end at the very end adds no empty line, but a line end right after another one does.
  EXPECT_EQ(CutLines("a\n\nb\r\n"), (V{"a", "", "b"}));
  EXPECT_EQ(CutLines("a\r\r\nb"), (V{"a", "", "b"}));
  EXPECT_EQ(CutLines(std::string_view("a\nb\0c\nd", 8)), (V{"a", "b"}));
  EXPECT_EQ(CutLines(""), V{});
  EXPECT_EQ(CutLines("\n"), (V{""}));
  EXPECT_EQ(JoinLines({"a", "b"}), "a\r\nb\r\n");
  EXPECT_EQ(JoinLines({}), "");
}

// The cut agrees with the rule taken byte by byte, on texts of every mix of line ends.
TEST(TextLines, CutAsTheByteByByteRuleDoes) {
  // The reference rule reads up to the first NUL and cuts at each CR or LF, letting a CR directly
  // followed by LF end just one line.
  const auto byteByByte = [](std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    std::vector<std::string_view> lines;
    std::size_t p = 0;
    while (p < bytes.size()) {
      std::size_t q = p;
      while (q < bytes.size() && bytes[q] != '\r' && bytes[q] != '\n') ++q;
      lines.push_back(bytes.substr(p, q - p));
      if (q + 1 < bytes.size() && bytes[q] == '\r' && bytes[q + 1] == '\n') ++q;
      p = q + 1;
    }
    return lines;
  };
  std::mt19937 random(7);
  // CR and LF are listed twice so that line ends come often. NUL can be drawn only when the
  // modulus is 7, which is every third run.
  const char alphabet[] = {'a', 'b', '\r', '\n', '\r', '\n', '\0'};
  for (int run = 0; run < 20000; ++run) {
    // Short texts dense with line ends, and longer ones with lines that cross the 64 bytes read
    // at a time, line ends at their edges, and the last bytes read on their own.
    const bool longer = run % 2 != 0;
    std::string text(random() % (longer ? 300 : 24), ' ');
    for (char& c : text) {
      c = longer && random() % 16 != 0 ? 'a' : alphabet[random() % (run % 3 == 0 ? 7 : 6)];
    }
    ASSERT_EQ(CutLines(text), byteByByte(text)) << run;
  }
}

}  // namespace
}  // namespace lumo
