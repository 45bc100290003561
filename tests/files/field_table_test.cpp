#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "files/working_file.h"
#include "model/field_table.h"
#include "support/record_printing.h"

namespace lumo {
namespace {

template <typename Record>
std::vector<Record>& ListOf(Timetable& timetable) {
  if constexpr (std::is_same_v<Record, TCategory>) {
    return timetable.Categories;
  } else if constexpr (std::is_same_v<Record, TDirection>) {
    return timetable.Directions;
  } else {
    return timetable.Trains;
  }
}

// Every text "base", every number 0, every flag false, every time midnight.
template <typename Record>
Record BaseRecord() {
  Record record;
  for (const FieldRow<Record>& row : FieldRowsOf<Record>()) {
    if (row.Form() == FieldForm::Text) record.*row.member.text = "base";
  }
  return record;
}

// Gives the row's member a value that no other field of the base record holds on its line, and
// returns the value's text on the line.
template <typename Record>
std::string SetDistinctive(const FieldRow<Record>& row, Record& record) {
  const int position = row.FilePosition();
  switch (row.Form()) {
    case FieldForm::Text:
      record.*row.member.text = std::string("v") + row.name;
      return std::string("v") + row.name;
    case FieldForm::Integer:
      record.*row.member.integer = -1000 - position;
      return std::to_string(-1000 - position);
    case FieldForm::Flag:
      record.*row.member.flag = true;
      return "1";
    case FieldForm::Time: {
      // position * 45 minutes: a fraction of a day with a power of two below it, held exactly.
      record.*row.member.time = static_cast<float>(position / 32.0);
      char text[16];
      std::snprintf(text, sizeof text, "%02d:%02d:00", position * 45 / 60, position * 45 % 60);
      return text;
    }
  }
  return {};
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t blank = line.find(' '); blank != std::string::npos;
       start = blank + 1, blank = line.find(' ', start)) {
    fields.push_back(line.substr(start, blank - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

template <typename Record>
class FieldTableTest : public ::testing::Test {};

using RecordTypes = ::testing::Types<TCategory, TDirection, TTrain>;
TYPED_TEST_SUITE(FieldTableTest, RecordTypes);

TYPED_TEST(FieldTableTest, RowsCoverTheLinePositionsOnceAndAreFoundByTheirField) {
  const auto& rows = FieldRowsOf<TypeParam>();
  std::set<int> positions;
  std::set<std::string_view> names, controls;
  for (const FieldRow<TypeParam>& row : rows) {
    positions.insert(row.FilePosition());
    names.insert(row.name);
    controls.insert(row.control);
    const void* found = VisitFieldRow(row.id, [](const auto& r) -> const void* { return &r; });
    EXPECT_EQ(found, &row) << row.name;
    EXPECT_STREQ(FieldName(row.id), row.name);
  }
  ASSERT_EQ(positions.size(), rows.size());
  EXPECT_EQ(*positions.begin(), 1);
  EXPECT_EQ(*positions.rbegin(), static_cast<int>(rows.size()));
  EXPECT_EQ(names.size(), rows.size());
  EXPECT_EQ(controls.size(), rows.size());
}

// The writer puts each field at its row's position in its row's form, and the reader takes it
// from there into the row's member and no other.
TYPED_TEST(FieldTableTest, EachFieldRoundTripsThroughTheFileIntoItsOwnMember) {
  const auto& rows = FieldRowsOf<TypeParam>();
  for (const FieldRow<TypeParam>& row : rows) {
    SCOPED_TRACE(row.name);
    TypeParam expected = BaseRecord<TypeParam>();
    const std::string text = SetDistinctive(row, expected);
    Timetable written;
    ListOf<TypeParam>(written).push_back(expected);

    const std::vector<std::string> lines = FormatWorkingFile(written);
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<std::string> fields = Fields(lines[0]);
    ASSERT_EQ(fields.size(), rows.size() + 1) << lines[0];
    EXPECT_EQ(fields[static_cast<std::size_t>(row.FilePosition())], text) << lines[0];
    EXPECT_EQ(std::count(fields.begin(), fields.end(), text), 1) << lines[0];

    const std::vector<std::string_view> views(lines.begin(), lines.end());
    Timetable read;
    ParseWorkingFile(views, read);
    EXPECT_EQ(ListOf<TypeParam>(read), std::vector<TypeParam>{expected}) << lines[0];
  }
}

}  // namespace
}  // namespace lumo
