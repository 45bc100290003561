#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/split.h"

namespace lumo {
namespace {

// Texts without quotes are split many bytes at a time; the pieces must be those of the plain
// byte-by-byte split, for pieces and runs of separators that cross the 64-byte steps, texts that
// end on a step or anywhere inside one (the last step read together with bytes before it), and
// texts of one piece or none.
TEST(SplitText, TextsWithoutQuotesGiveThePiecesOfThePlainSplit) {
  std::vector<std::string> texts = {"",
                                    " ",
                                    "a",
                                    " a ",
                                    "a b",
                                    "  a  b  ",
                                    std::string(64, 'x'),
                                    std::string(64, ' '),
                                    std::string(63, 'x') + " y",
                                    std::string(65, 'x') + " " + std::string(200, 'y')};
  for (int length = 0; length < 200; length += 7) {
    std::string text;
    for (int i = 0; i < length; ++i)
      text += (i * 7919 % 5 == 0 || i % 11 == 0) ? ' ' : static_cast<char>('a' + i % 26);
    texts.push_back(text);
    texts.push_back(text + " ");
    texts.push_back(" " + text);
  }
  std::vector<std::string_view> quick, plain;
  for (const char separator : {' ', ','}) {
    for (std::string text : texts) {
      if (separator == ',') {
        for (char& c : text) c = c == ' ' ? ',' : c;
      }
      SplitText(text, separator, quick);
      SplitPlain(text, separator, plain);
      EXPECT_EQ(quick, plain) << "'" << text << "'";
    }
  }
}

// A quote found only after some 64-byte steps have already been cut still quotes: the pieces
// cut before it are dropped and the whole text is split again.
TEST(SplitText, AQuoteFoundLateStillQuotesTheRestOfTheText) {
  const std::string head = std::string(70, 'a') + " " + std::string(70, 'b') + " ";
  std::vector<std::string_view> pieces;
  for (const char quote : {'\'', '"'}) {
    const std::string text = head + "c" + quote + "d e" + quote + " f";
    SplitText(text, ' ', pieces);
    const std::string quoted = std::string("c") + quote + "d e" + quote;
    EXPECT_EQ(pieces,
              (std::vector<std::string_view>{std::string_view(text).substr(0, 70),
                                             std::string_view(text).substr(71, 70), quoted, "f"}));
  }
}

// The last step of a text is read together with bytes before it: a quote among the last bytes
// still quotes, whether the text is shorter than a step, ends inside one or ends on one.
TEST(SplitText, AQuoteAmongTheLastBytesStillQuotes) {
  std::vector<std::string_view> pieces;
  for (const std::size_t head : {0u, 3u, 14u, 58u, 61u, 64u, 122u}) {
    const std::string text = std::string(head, 'a') + " b'c d";
    SplitText(text, ' ', pieces);
    std::vector<std::string_view> expected;
    if (head > 0) expected.push_back(std::string_view(text).substr(0, head));
    expected.push_back("b'c d");
    EXPECT_EQ(pieces, expected) << text;
  }
}

}  // namespace
}  // namespace lumo
