#include "model/text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace lumo {
namespace {

// Texts of every length that matters: empty, short enough to stand within the 8 bytes, just too
// long for that, long, and longer than a view can be; bytes of every value.
std::vector<std::string> Samples() {
  std::vector<std::string> samples = {"",
                                      "a",
                                      "none",
                                      "123456",
                                      "1234567",
                                      "Pociąg osobowy",
                                      std::string(70'000, 'x'),
                                      std::string("\0\xFF\x80", 3)};
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  samples.push_back(everyByte);
  return samples;
}

TEST(Text, HoldsAndComparesEveryTextItIsGiven) {
  for (const std::string& sample : Samples()) {
    SCOPED_TRACE(sample.size());
    const Text own(sample);
    EXPECT_EQ(own.View(), sample);
    EXPECT_EQ(own.size(), sample.size());
    EXPECT_FALSE(own.IsView());

    // A view of kept bytes reads them in place, unless it is too long to be one.
    const Text view = Text::ViewOf(sample);
    EXPECT_EQ(view.View(), sample);
    EXPECT_EQ(view.IsView(), !sample.empty() && sample.size() < 0xFFF8);
    if (view.IsView()) {
      EXPECT_EQ(view.data(), sample.data());
    }
    EXPECT_EQ(view, own);

    // A copy is a text of its own; a move takes the text along; assigning a text to itself keeps
    // it.
    Text copy = view;
    EXPECT_FALSE(copy.IsView());
    EXPECT_EQ(copy, sample);
    Text moved = Text::ViewOf(sample);
    Text target(std::move(moved));
    EXPECT_EQ(target.IsView(), view.IsView());
    EXPECT_EQ(target, sample);
    EXPECT_TRUE(moved.empty());  // NOLINT: the moved-from text is empty
    copy = copy;
    EXPECT_EQ(copy, sample);
    copy = copy.View();  // assigned from its own bytes
    EXPECT_EQ(copy, sample);
  }
}

TEST(Text, OrdersAndJoinsAsItsBytesDo) {
  EXPECT_LT(Text("abc"), Text("abd"));
  EXPECT_LT(Text("ab"), Text("abcdefghij"));
  EXPECT_EQ(std::string("x") + Text("yz"), "xyz");
  EXPECT_EQ(Text("3101") + "/x", "3101/x");
  EXPECT_EQ(Text("a b").Str(), "a b");
}

}  // namespace
}  // namespace lumo
