// The simulator timetable of whatever the working-file reader accepted: all lines or a LumoError,
// the sections in their places, and every line the right number of single-blank-separated fields.

#include <cstdint>
#include <string>

#include "export/simulator_timetable.h"
#include "fuzz/loaded_timetable_harness.h"

namespace lumo::fuzz {
namespace {

constexpr std::string_view MissingReferenceHead = "Poci\xB9g ";

bool IsExportMessage(std::string_view message) {
  if (IsConversionMessage(message)) return true;
  return message.starts_with(MissingReferenceHead) &&
         (message.find(": nie ma kierunku '") != std::string_view::npos ||
          message.find(": nie ma kategorii '") != std::string_view::npos) &&
         message.ends_with('\'');
}

// Fields are counted at blanks, which only holds when no text of the timetable holds a blank
// (the reader lets a quoted field keep one).
bool TextsWithoutBlanks(const Timetable& t) {
  const auto clean = [](std::initializer_list<const Text*> texts) {
    for (const Text* text : texts) {
      if (text->View().find(' ') != std::string_view::npos) return false;
    }
    return true;
  };
  for (const auto& c : t.Categories) {
    if (!clean(
            {&c.Abbrev, &c.StopNumbers, &c.ArrivalProbability, &c.DelayProbability, &c.MaxDelay})) {
      return false;
    }
  }
  for (const auto& d : t.Directions) {
    if (!clean({&d.Abbrev, &d.Tracks, &d.TotalRunTimes, &d.BlockRunTimes, &d.ExitSignal})) {
      return false;
    }
  }
  for (const auto& r : t.Trains) {
    if (!clean({&r.From, &r.To, &r.Days, &r.CatAbbrev, &r.TrainKind, &r.Number, &r.Relation,
                &r.Track, &r.PrevNumber, &r.Interval, &r.Composition, &r.DepCatAbbrev, &r.DepKind,
                &r.DepNumber, &r.DepRelation, &r.DepTrack})) {
      return false;
    }
  }
  return true;
}

// The number of fields, or -1 when two blanks meet or a blank starts or ends the line.
int FieldCount(std::string_view line) {
  if (line.empty() || line.front() == ' ' || line.back() == ' ') return -1;
  if (line.find("  ") != std::string_view::npos) return -1;
  int count = 1;
  for (const char c : line) count += c == ' ';
  return count;
}

void CheckLines(const Timetable& t, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos, line);
  }
  std::size_t tableLines = 0;
  for (const auto& d : t.Directions) {
    ++tableLines;
    for (const auto& r : t.Trains) tableLines += r.From == d.Abbrev;
  }
  std::size_t boardLines = 0;
  for (const auto& r : t.Trains) boardLines += r.EndsRun ? 2 : 1;
  FUZZ_CHECK(lines.size() >= tableLines + boardLines + 2, "too few lines");
  const std::size_t stopLines = lines.size() - tableLines - boardLines - 2;
  FUZZ_CHECK(stopLines <= 2 * t.Trains.size(), "too many stop lines");
  FUZZ_CHECK(lines[tableLines] == "label tabela", lines[tableLines]);
  FUZZ_CHECK(lines[tableLines + boardLines + 1] == "label roz", lines[tableLines + boardLines + 1]);

  std::size_t at = 0;
  for (const auto& d : t.Directions) {
    FUZZ_CHECK(lines[at++] == "label " + d.Abbrev + "_rj", lines[at - 1]);
    for (const auto& r : t.Trains) {
      if (r.From == d.Abbrev) FUZZ_CHECK(lines[at].starts_with(d.Tracks + " "), lines[at]);
      at += r.From == d.Abbrev;
    }
  }

  if (!TextsWithoutBlanks(t)) return;
  const auto expectFields = [&](std::size_t from, std::size_t to, int fields) {
    for (std::size_t i = from; i < to; ++i) {
      if (lines[i].starts_with("label ")) continue;
      FUZZ_CHECK(FieldCount(lines[i]) == fields,
                 std::to_string(fields) + " fields wanted: " + lines[i]);
    }
  };
  expectFields(0, tableLines, 14);
  expectFields(tableLines + 1, tableLines + 1 + boardLines, 10);
  expectFields(tableLines + boardLines + 2, lines.size(), 4);
}

}  // namespace

void FuzzLoaded(const Loaded& loaded) {
  std::vector<std::string> lines;
  try {
    lines = BuildSimulatorTimetable(loaded.timetable);
  } catch (const LumoError& e) {
    FUZZ_CHECK(IsExportMessage(e.what()), e.what());
    // The text written piece by piece fails as the lines do, before handing out anything.
    try {
      const SimulatorTimetableText text(loaded.timetable);
      FUZZ_CHECK(false, "the pieces made what the lines could not");
    } catch (const LumoError& again) {
      FUZZ_CHECK(std::string_view(again.what()) == e.what(), again.what());
    }
    return;
  }
  CheckLines(loaded.timetable, lines);
  // What the writers write, in one buffer or piece by piece, is the lines with their CR LF.
  const std::string bytes = JoinLines(lines);
  FUZZ_CHECK(SimulatorTimetableBytes(loaded.timetable) == bytes, "the bytes differ from the lines");
  std::string pieces;
  SimulatorTimetableText(loaded.timetable).WriteTo([&](std::string_view piece) {
    pieces += piece;
  });
  FUZZ_CHECK(pieces == bytes, "the pieces differ from the lines");
}

}  // namespace lumo::fuzz
