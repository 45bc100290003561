#include "export/line_text.h"

#include <gtest/gtest.h>

#include <string>

namespace lumo {
namespace {

// Fields of every length around the sizes copied in different ways, each with its own bytes, and
// a line long enough to make the buffer grow.
TEST(LineText, FieldsOfEveryLengthComeOutWhole) {
  LineText line;
  std::string expected;
  line.Start();
  for (std::size_t length = 0; length <= 40; ++length) {
    std::string field;
    for (std::size_t i = 0; i < length; ++i) field += static_cast<char>('a' + (length + i) % 26);
    line.Field(field);
    expected += (length == 0 ? "" : " ") + field;
    ASSERT_EQ(line.View(), expected) << "after the field of " << length << " bytes";
  }
  EXPECT_GT(expected.size(), 256u);
  line.Start().Field("a b").FieldWithoutBlanks(" c d ").Append('/').Append("e f").Field(-12);
  EXPECT_EQ(line.View(), "a b _c_d_/e f -12");
}

}  // namespace
}  // namespace lumo
