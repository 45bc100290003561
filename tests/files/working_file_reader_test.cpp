#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "files/working_file.h"
#include "model/error.h"
#include "model/fields.h"
#include "model/text_lines.h"
#include "support/example_timetables.h"

namespace lumo {
namespace {

using namespace std::string_literals;

// Loads file bytes as the load command does; the error message, if any.
std::optional<std::string> Load(std::string_view bytes, Timetable& timetable) {
  try {
    ParseWorkingFile(CutLines(bytes), timetable);
  } catch (const LumoError& error) {
    return error.what();
  }
  return std::nullopt;
}

const std::string Cat = "cat Os none 100 10 60 4 255";
const std::string Dir = "dir A 1 6,4 3,2 1 4 S1";
const std::string Train =
    "train A B 1-7 06:30:00 06:32:00 Os zw 123 Rel _ 0 0 none 0 0 0 none none 456 none none";

// The first n fields of a line.
std::string Cut(const std::string& line, int n) {
  std::size_t end = 0;
  for (int i = 0; i < n && end != std::string::npos; ++i) end = line.find(' ', end + 1);
  return line.substr(0, end);
}

// A line that cannot be read fails about itself: its line and the field at fault.
TEST(WorkingFileReader, FailsAboutTheLineAndTheField) {
  struct Case {
    std::string bytes;
    FailureKind kind;
    std::size_t line;
    std::optional<FieldId> field;
  };
  const Case cases[] = {
      {Cat + "\r\n" + Cut(Train, 5) + "\r\n", FailureKind::ListIndex, 2, TrainField::Number},
      {Cat + "\r\n\r\n", FailureKind::ListIndex, 2, std::nullopt},
      {Dir + "\r\n" + "cat Os none 100 10 60 four 255\r\n", FailureKind::InvalidInteger, 2,
       CategoryField::Kind},
      {"dir A 1 6,4 3,2 1 x S1\r\n", FailureKind::InvalidInteger, 1, DirectionField::Distance},
      {"# x\r\n" + Cat +
           "\r\ntrain A B 1-7 6:3x 06:32:00 Os zw 123 Rel _ 0 0 none 0 0 0 none none "
           "456 none none\r\n",
       FailureKind::InvalidTime, 3, TrainField::Arrival},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    Timetable timetable;
    try {
      ParseWorkingFile(CutLines(c.bytes), timetable);
      ADD_FAILURE() << "read without a failure";
    } catch (const LumoError& error) {
      EXPECT_EQ(error.failure().Kind, c.kind);
      EXPECT_EQ(error.failure().Line, c.line);
      EXPECT_EQ(error.failure().Field, c.field);
    }
  }
}

TEST(WorkingFileReader, ReadsTheExampleBackToItsRecords) {
  Timetable loaded;
  EXPECT_EQ(Load(JoinLines(test::ExampleLines()), loaded), std::nullopt);
  EXPECT_EQ(loaded, test::ExampleTimetable());
  EXPECT_EQ(ListLabel(loaded.Trains[0]), "123");
  EXPECT_EQ(ListLabel(loaded.Trains[1]), "321/456");
}

TEST(WorkingFileReader, AppendsEachRecordToItsListInFileOrder) {
  Timetable t;
  t.Categories.push_back({"old", "x", "x", "x", "x", 0, 0});
  const std::string bytes = Train + "\r\ndir B 2 8 none 0 6 S2\r\n" + Cat + "\r\n" + Dir + "\r\n";
  EXPECT_EQ(Load(bytes, t), std::nullopt);
  ASSERT_EQ(t.Categories.size(), 2u);
  EXPECT_EQ(t.Categories[0].Abbrev, "old");
  EXPECT_EQ(t.Categories[1].Abbrev, "Os");
  ASSERT_EQ(t.Directions.size(), 2u);
  EXPECT_EQ(t.Directions[0].Abbrev, "B");
  EXPECT_EQ(t.Directions[1].Abbrev, "A");
  EXPECT_EQ(t.Trains.size(), 1u);
}

// Old records read over, whatever their number and texts, leave nothing behind: the records and
// the failure are those of a read into empty lists.
TEST(WorkingFileReader, ReadingOverOldRecordsGivesWhatEmptyListsGive) {
  Timetable more = test::ExampleTimetable();
  for (int copy = 0; copy < 2; ++copy) {
    more.Categories.push_back(more.Categories[1]);
    more.Directions.push_back(more.Directions[1]);
    more.Trains.push_back(more.Trains[1]);
  }
  for (TTrain& train : more.Trains) train.Relation = std::string(40, 'r');
  more.Trains[0].Number = std::string(1 << 20, '9');
  Timetable fewer = test::ExampleTimetable();
  fewer.Categories.pop_back();
  fewer.Trains.pop_back();
  fewer.Directions.clear();

  const std::string example = JoinLines(test::ExampleLines());
  const std::string files[] = {
      example,
      Cat + "\r\n" + Train + "\r\n" + Cut(Train, 20) + "\r\n" + Train,
      "cat Os none 100 10 60 4 x\r\n" + Dir,
      "",
  };
  for (const Timetable& old : {Timetable{}, fewer, more}) {
    for (const std::string& bytes : files) {
      Timetable fresh;
      const std::optional<std::string> message = Load(bytes, fresh);
      Timetable over = old;
      RecordLines lines;
      std::optional<std::string> overMessage;
      try {
        ParseWorkingFileOver(CutLines(bytes), over, &lines);
      } catch (const LumoError& error) {
        overMessage = error.what();
      }
      EXPECT_EQ(overMessage, message) << bytes;
      EXPECT_EQ(over, fresh) << bytes;
      EXPECT_EQ(lines.Trains.size(), over.Trains.size()) << bytes;
    }
  }
  // Given the bytes to keep, the texts view them, and the timetable keeps them as long as it needs
  // them; read again without, the texts are copies and the bytes are let go.
  auto kept = std::make_shared<const std::string>(example);
  std::weak_ptr<const std::string> watched = kept;
  Timetable viewing = more;
  ParseWorkingFileOver(CutLines(*kept), viewing, nullptr, kept);
  kept.reset();
  Timetable fresh;
  ParseWorkingFile(CutLines(example), fresh);
  EXPECT_EQ(viewing, fresh);
  EXPECT_TRUE(viewing.Trains[0].Number.IsView());
  EXPECT_FALSE(fresh.Trains[0].Number.IsView());
  ASSERT_FALSE(watched.expired());
  ParseWorkingFileOver(CutLines(example), viewing);
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(viewing, fresh);
}

// Lines that load without error, each giving one category whose fields are checked.
TEST(WorkingFileReader, ToleratesLayoutAndReadsFieldForms) {
  struct Case {
    std::string line;
    TCategory expected;
  };
  const Case cases[] = {
      {"cat  Os   none 100 10 60 4 255  ", {"Os", "none", "100", "10", "60", 4, 255}},
      {" cat Os none 100 10 60 4 255 ninth tenth", {"Os", "none", "100", "10", "60", 4, 255}},
      {"cat a\tb ' \" 1 2 -3 $FF", {"a\tb", "'", "\"", "1", "2", -3, 255}},
      // A quoted stretch that stays in its field keeps the blank, as written by hand.
      {"cat 'Os x' none 100 10 60 4 255", {"'Os x'", "none", "100", "10", "60", 4, 255}},
      // A quote swallowing the fields after it: read again with blanks alone.
      {"cat O'Neil none 100 \"10 60 4 255", {"O'Neil", "none", "100", "\"10", "60", 4, 255}},
  };
  for (const auto& [line, expected] : cases) {
    Timetable t;
    EXPECT_EQ(Load(line, t), std::nullopt) << line;
    ASSERT_EQ(t.Categories.size(), 1u) << line;
    EXPECT_EQ(t.Categories[0], expected) << line;
  }
}

TEST(WorkingFileReader, FlagIsTrueOnlyForExactlyOne) {
  const std::pair<const char*, bool> cases[] = {{"1", true},     {"0", false},  {"-1", false},
                                                {"True", false}, {"01", false}, {"1'", false}};
  for (const auto& [flag, expected] : cases) {
    Timetable t;
    EXPECT_EQ(Load(std::string("dir A 1 6 none ") + flag + " 4 S1", t), std::nullopt);
    ASSERT_EQ(t.Directions.size(), 1u);
    EXPECT_EQ(t.Directions[0].FromLeft, expected) << flag;
  }
}

TEST(WorkingFileReader, ReadsShortTimeForms) {
  Timetable t;
  std::string line = Train;
  line.replace(line.find("06:30:00"), 8, "7:05");
  line.replace(line.find("06:32:00"), 8, "3:15PM");
  EXPECT_EQ(Load(line, t), std::nullopt);
  ASSERT_EQ(t.Trains.size(), 1u);
  EXPECT_EQ(FormatTimeText(t.Trains[0].Arrival), "07:05:00");
  EXPECT_EQ(t.Trains[0].Arrival, static_cast<float>(ParseTime("07:05:00")));
  EXPECT_EQ(t.Trains[0].Departure, static_cast<float>(ParseTime("15:15")));
}

// Each file: what it says when it stops and how many categories, directions and trains stay.
TEST(WorkingFileReader, StopsAtTheFirstBadLineKeepingTheLinesBefore) {
  struct Case {
    std::string bytes;
    std::optional<std::string> message;
    std::size_t categories, directions, trains;
  };
  const std::string ok = Cat + "\r\n" + Dir + "\r\n";  // loaded before every failing line
  const std::string after = "\r\n" + Train + "\r\n";   // never read after a failure
  std::string badArrival = Cut(Train, 20);
  badArrival.replace(badArrival.find("06:30:00"), 8, "24:00");
  std::string badDeparture = Train;
  badDeparture.replace(badDeparture.find("06:32:00"), 8, "12:60");
  const Case cases[] = {
      {ok + "cat" + after, "List index out of bounds (1)", 1, 1, 0},
      {ok + "cat Os none" + after, "List index out of bounds (3)", 1, 1, 0},
      {ok + Cut(Cat, 7) + after, "List index out of bounds (7)", 1, 1, 0},
      {ok + "cat Os none 100 10 60 x" + after, "'x' is not a valid integer value", 1, 1, 0},
      {ok + "cat Os none 100 10 60 4 2147483648" + after,
       "'2147483648' is not a valid integer value", 1, 1, 0},
      {ok + "dir A" + after, "List index out of bounds (2)", 1, 1, 0},
      {ok + Cut(Dir, 7) + after, "List index out of bounds (7)", 1, 1, 0},
      {ok + "dir A 1 6,4 3,2 1 4.5 S1" + after, "'4.5' is not a valid integer value", 1, 1, 0},
      {ok + "train" + after, "List index out of bounds (8)", 1, 1, 0},
      {ok + Cut(Train, 8) + after, "List index out of bounds (8)", 1, 1, 0},
      {ok + Cut(Train, 9) + after, "List index out of bounds (19)", 1, 1, 0},
      {ok + Cut(Train, 19) + after, "List index out of bounds (19)", 1, 1, 0},
      {ok + Cut(Train, 20) + after, "List index out of bounds (20)", 1, 1, 0},
      {ok + Cut(Train, 21) + after, "List index out of bounds (21)", 1, 1, 0},
      // The times come before the missing field 20.
      {ok + badArrival + after, "'24:00' is not a valid time", 1, 1, 0},
      {ok + badDeparture + after, "'12:60' is not a valid time", 1, 1, 0},
      // A line without fields stops the load; a line end after a line end is such a line.
      {ok + "\r\n" + after, "List index out of bounds (0)", 1, 1, 0},
      {ok + "   \t" + after, std::nullopt, 1, 1, 1},  // a tab is a field
      {ok + "   " + after, "List index out of bounds (0)", 1, 1, 0},
      {Cat + "\n\r" + Dir, "List index out of bounds (0)", 1, 0, 0},
      {Cat + "\r\r\n" + Dir, "List index out of bounds (0)", 1, 0, 0},
      // Both splits short: the position counted with blanks alone.
      {ok + "cat 'a b' c" + after, "List index out of bounds (4)", 1, 1, 0},
      // Unknown keywords are skipped; CR, LF and CR LF all end a line; a NUL ends the text.
      {"Cat x\r\n#\r\nTRAIN\r\n" + Cat + "\r" + Dir + "\n" + Train, std::nullopt, 1, 1, 1},
      {Cat + "\r\n" + Cat + "\0garbage\r\n"s, std::nullopt, 2, 0, 0},
      {Cat + "\r\n\0cat"s, std::nullopt, 1, 0, 0},
      {"", std::nullopt, 0, 0, 0},
      // A keyword that only begins with one is no keyword.
      {ok + "trains" + Train.substr(5) + after, std::nullopt, 1, 1, 1},
  };
  for (const auto& c : cases) {
    Timetable t;
    EXPECT_EQ(Load(c.bytes, t), c.message) << c.bytes;
    EXPECT_EQ(t.Categories.size(), c.categories) << c.bytes;
    EXPECT_EQ(t.Directions.size(), c.directions) << c.bytes;
    EXPECT_EQ(t.Trains.size(), c.trains) << c.bytes;
  }
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

TEST(WorkingFileReader, TellsTheLineOfEachRecordAndNoneOfAFailingLine) {
  // Lines of any kind and order, ends of every kind, skipped lines, then a failing train line.
  const std::string bytes = "# stacja\r\n" + Train + "\n" + Cat + "\r" + "Cat x\r\n" + Dir +
                            "\r\n" + Cat + "\r\n" + Train + "\r\n" + Cut(Train, 20) + "\r\n";
  Timetable loaded;
  RecordLines lines;
  EXPECT_THROW(ParseWorkingFile(CutLines(bytes), loaded, &lines), LumoError);
  EXPECT_EQ(lines.Categories, (std::vector<std::size_t>{3, 6}));
  EXPECT_EQ(lines.Directions, (std::vector<std::size_t>{5}));
  EXPECT_EQ(lines.Trains, (std::vector<std::size_t>{2, 7}));
  EXPECT_EQ(loaded.Trains.size(), lines.Trains.size());
}

}  // namespace
}  // namespace lumo
