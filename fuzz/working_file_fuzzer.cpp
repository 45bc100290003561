// The working-file reader on any bytes: every failure carries a conversion message, a failing
// line adds nothing, reading over old records leaves none of them, and a file that loaded saves to
// bytes that load back to the same records.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "fuzz/fuzz_check.h"
#include "model/conversions.h"

namespace lumo::fuzz {
namespace {

std::size_t RecordCount(const Timetable& t) {
  return t.Categories.size() + t.Directions.size() + t.Trains.size();
}

// The message of a failing line names something that line holds.
void CheckLineMessage(const std::string& message, std::string_view line) {
  FUZZ_CHECK(IsConversionMessage(message), message);
  if (const auto index = ListIndexOf(message)) {
    const long position = std::stol(std::string(*index));
    FUZZ_CHECK(position >= 0 && position < 22, message);
  } else {
    const auto quoted = QuotedBefore(message, " is not a valid integer value")
                            ? QuotedBefore(message, " is not a valid integer value")
                            : QuotedBefore(message, " is not a valid time");
    FUZZ_CHECK(line.find(*quoted) != std::string_view::npos, message);
  }
}

// Reads the lines one at a time: the same records and the same failure as one read of all, and
// the failing line leaves the lists as they were.
void CheckLineByLine(std::span<const std::string_view> lines, const Loaded& whole) {
  Timetable stepwise;
  for (const std::string_view line : lines) {
    FUZZ_CHECK(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos,
               "a line holds a line end or NUL");
    const std::size_t before = RecordCount(stepwise);
    try {
      ParseWorkingFile(std::span(&line, 1), stepwise);
    } catch (const LumoError& e) {
      FUZZ_CHECK(RecordCount(stepwise) == before, "the failing line added a record");
      FUZZ_CHECK(whole.error && *whole.error == e.what(), e.what());
      CheckLineMessage(e.what(), line);
      FUZZ_CHECK(stepwise == whole.timetable, "records before the failing line differ");
      return;
    }
    FUZZ_CHECK(RecordCount(stepwise) <= before + 1, "one line added more than one record");
  }
  FUZZ_CHECK(!whole.error, *whole.error);
  FUZZ_CHECK(stepwise == whole.timetable, "line-by-line reading differs");
}

// Reads the lines over the records of the file's second half, so that most slots hold another
// record's texts: the same records and the same failure as one read into empty lists.
void CheckReadOver(std::span<const std::string_view> lines, const Loaded& whole) {
  Timetable over;
  try {
    ParseWorkingFile(lines.subspan(lines.size() / 2), over);
  } catch (const LumoError&) {
    // The records before the failing line are old records enough.
  }
  std::optional<std::string> error;
  try {
    ParseWorkingFileOver(lines, over);
  } catch (const LumoError& e) {
    error = e.what();
  }
  FUZZ_CHECK(error == whole.error, error.value_or("no failure"));
  FUZZ_CHECK(over == whole.timetable, "reading over old records differs");
}

std::int64_t SecondShown(float time) {
  return TimeOfDayMilliseconds(time) / 1000;
}

// A reloaded time shows the second that was written, or, held just below it, one second earlier.
bool SameOrOneSecondEarlier(float reloaded, float written) {
  const std::int64_t difference = (SecondShown(written) - SecondShown(reloaded) + 86400) % 86400;
  return difference <= 1;
}

void CheckRoundTrip(const Timetable& loaded) {
  const std::string saved = WorkingFileBytes(loaded);
  FUZZ_CHECK(saved == JoinLines(FormatWorkingFile(loaded)), "the two writers disagree");
  const Loaded again = Load(saved);
  FUZZ_CHECK(!again.error, "a saved file does not load: " + *again.error);
  const Timetable& reloaded = again.timetable;
  FUZZ_CHECK(reloaded.Categories == loaded.Categories, "categories changed");
  FUZZ_CHECK(reloaded.Directions == loaded.Directions, "directions changed");
  FUZZ_CHECK(reloaded.Trains.size() == loaded.Trains.size(), "train count changed");

  bool timesKept = true;
  for (std::size_t i = 0; i < loaded.Trains.size(); ++i) {
    TTrain expected = loaded.Trains[i];
    const TTrain& got = reloaded.Trains[i];
    for (const auto& [written, read] :
         {std::pair(expected.Arrival, got.Arrival), std::pair(expected.Departure, got.Departure)}) {
      // The text holds whole seconds: the reloaded value is that second to float precision.
      const std::int64_t writtenSecond = SecondShown(written) * 1000;
      const std::int64_t off =
          (TimeOfDayMilliseconds(read) - writtenSecond + MillisecondsPerDay) % MillisecondsPerDay;
      FUZZ_CHECK(off <= 4 || off >= MillisecondsPerDay - 4, FormatTimeText(written));
      FUZZ_CHECK(SameOrOneSecondEarlier(read, written), FormatTimeText(written));
      timesKept = timesKept && SecondShown(read) == SecondShown(written);
    }
    expected.Arrival = got.Arrival;
    expected.Departure = got.Departure;
    FUZZ_CHECK(expected == got, "train " + std::to_string(i) + " changed");
  }
  const std::string savedAgain = WorkingFileBytes(reloaded);
  if (timesKept) FUZZ_CHECK(savedAgain == saved, "saving again changed the bytes");
}

}  // namespace
}  // namespace lumo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumo;
  using namespace lumo::fuzz;
  const std::string_view bytes = AsText(data, size);
  const Loaded whole = Load(bytes);
  const auto lines = CutLines(bytes);
  CheckLineByLine(lines, whole);
  CheckReadOver(lines, whole);
  if (!whole.error) CheckRoundTrip(whole.timetable);
  return 0;
}
