/*
 * Checks that AbbrevIndex finds the last record whose abbreviation matches exactly, or -1 when
 * none does. Also checks that RunTimeList reads minutes by position from a comma-separated list.
 */
#include "model/lookup.h"

#include <gtest/gtest.h>

#include "model/error.h"

namespace lumo {
namespace {

TEST(AbbrevIndex, LastMatchWinsAndMissingIsMinusOne) {
  const std::vector<TCategory> categories = {{.Abbrev = "os"}, {.Abbrev = "tw"}, {.Abbrev = "os"}};
  const AbbrevIndex index(categories);
  EXPECT_EQ(index.Find("os"), 2);
  EXPECT_EQ(index.Find("tw"), 1);
  EXPECT_EQ(index.Find("Os"), -1);
  EXPECT_EQ(index.Find(""), -1);
}

TEST(RunTimeList, ReadsPiecesByPositionAndFailsWithTheRightMessage) {
  // Empty pieces are skipped, so the list holds 12, 20, x and '1,2'. Position 2 fails to parse,
  // and position 4 lies past the end.
  const RunTimeList list("12,,20,x,'1,2'");
  EXPECT_EQ(list.size(), 4u);
  EXPECT_EQ(list.Minutes(0), 12);
  EXPECT_EQ(list.Minutes(1), 20);
  const std::pair<std::int64_t, const char*> failures[] = {
      {2, "'x' is not a valid integer value"},
      {3, "''1,2'' is not a valid integer value"},
      {4, "List index out of bounds (4)"},
      {-1, "List index out of bounds (-1)"},
  };
  for (const auto& [position, message] : failures) {
    try {
      list.Minutes(position);
      ADD_FAILURE() << "no error at " << position;
    } catch (const LumoError& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
  EXPECT_THROW(RunTimeList("none").Minutes(0), LumoError);
}

}  // namespace
}  // namespace lumo
