#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/lookup.h"

namespace lumo {
namespace {

// Lists short enough to be scanned and long enough to be hashed, with repeated abbreviations
// spread over them: every lookup must give the last record of its abbreviation, as a plain
// backward scan does, and -1 for an abbreviation not in the list.
TEST(AbbrevIndex, AgreesWithABackwardScanForShortAndLongLists) {
  for (const std::size_t count : {0u, 1u, 3u, 4u, 5u, 12u, 40u, 1000u}) {
    SCOPED_TRACE(count);
    std::vector<TDirection> directions(count);
    for (std::size_t i = 0; i < count; ++i) {
      directions[i].Abbrev = i % 3 == 0 ? "D" + std::to_string(i / 3) : "K" + std::to_string(i);
    }
    const AbbrevIndex index(directions);
    for (std::size_t i = 0; i < count; ++i) {
      int expected = -1;
      for (std::size_t j = count; j-- > 0;) {
        if (directions[j].Abbrev == directions[i].Abbrev) {
          expected = static_cast<int>(j);
          break;
        }
      }
      EXPECT_EQ(index.Find(directions[i].Abbrev), expected) << directions[i].Abbrev;
    }
    for (const char* missing : {"", "none", "d0", "D", "K", "K0"}) {
      EXPECT_EQ(index.Find(missing), -1) << missing;
    }
  }
}

TEST(AbbrevIndex, DuplicatesInALongListGiveTheLastOne) {
  std::vector<TCategory> categories(30, TCategory{.Abbrev = "Os"});
  categories[7].Abbrev = "Pw";
  categories[29].Abbrev = "Pw";
  const AbbrevIndex index(categories);
  EXPECT_EQ(index.Find("Os"), 28);
  EXPECT_EQ(index.Find("Pw"), 29);
  EXPECT_EQ(index.Find("os"), -1);
}

// The index of train numbers finds each number's first train, in a short list and a long one.
TEST(AbbrevIndex, FirstMatchWinsWhereAsked) {
  for (const std::size_t size : {3u, 30u}) {
    std::vector<std::string_view> numbers(size, "101");
    numbers[1] = "102";
    numbers[size - 1] = "102";
    const AbbrevIndex index(numbers, true);
    EXPECT_EQ(index.Find("101"), 0) << size;
    EXPECT_EQ(index.Find("102"), 1) << size;
    EXPECT_EQ(index.Find("103"), -1) << size;
  }
}

}  // namespace
}  // namespace lumo
