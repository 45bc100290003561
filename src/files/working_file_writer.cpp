#include "files/working_file.h"

#include <charconv>

#include "model/conversions.h"

namespace lumo {

namespace {

void AppendTwoDigits(std::string& out, std::int64_t value) {
  out += static_cast<char>('0' + value / 10);
  out += static_cast<char>('0' + value % 10);
}

void AppendTimeText(std::string& out, float time) {
  const std::int64_t ms = TimeOfDayMilliseconds(time);
  AppendTwoDigits(out, ms / 3'600'000);
  out += ':';
  AppendTwoDigits(out, ms / 60'000 % 60);
  out += ':';
  AppendTwoDigits(out, ms / 1000 % 60);
}

void Text(std::string& out, std::string_view text) {
  out += ' ';
  out += text;
}

void Integer(std::string& out, std::int32_t value) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out += ' ';
  out.append(digits, end);
}

void Flag(std::string& out, bool value) {
  out += ' ';
  out += value ? '1' : '0';
}

void Time(std::string& out, float time) {
  out += ' ';
  AppendTimeText(out, time);
}

void AppendLine(std::string& out, const TCategory& c) {
  out += "cat";
  Text(out, c.Abbrev);
  Text(out, c.StopNumbers);
  Text(out, c.ArrivalProbability);
  Text(out, c.DelayProbability);
  Text(out, c.MaxDelay);
  Integer(out, c.Kind);
  Integer(out, c.Colour);
}

void AppendLine(std::string& out, const TDirection& d) {
  out += "dir";
  Text(out, d.Abbrev);
  Text(out, d.Tracks);
  Text(out, d.TotalRunTimes);
  Text(out, d.BlockRunTimes);
  Flag(out, d.FromLeft);
  Integer(out, d.Distance);
  Text(out, d.ExitSignal);
}

void AppendLine(std::string& out, const TTrain& t) {
  out += "train";
  Text(out, t.From);
  Text(out, t.To);
  Text(out, t.Days);
  Time(out, t.Arrival);
  Time(out, t.Departure);
  Text(out, t.CatAbbrev);
  Text(out, t.TrainKind);
  Text(out, t.Number);
  Text(out, t.Relation);
  Text(out, t.Track);
  Text(out, t.PrevNumber);
  Text(out, t.Interval);
  Text(out, t.Composition);
  Flag(out, t.EndsRun);
  Flag(out, t.FromSiding);
  Flag(out, t.ToSiding);
  Text(out, t.DepCatAbbrev);
  Text(out, t.DepKind);
  Text(out, t.DepNumber);
  Text(out, t.DepRelation);
  Text(out, t.DepTrack);
}

// Calls write(record) for every record in file order.
template <typename Write>
void ForEachRecord(const Timetable& timetable, Write write) {
  for (const auto& category : timetable.Categories) write(category);
  for (const auto& direction : timetable.Directions) write(direction);
  for (const auto& train : timetable.Trains) write(train);
}

}  // namespace

std::string FormatTimeText(float time) {
  std::string text;
  text.reserve(8);
  AppendTimeText(text, time);
  return text;
}

std::vector<std::string> FormatWorkingFile(const Timetable& timetable) {
  std::vector<std::string> lines;
  lines.reserve(timetable.Categories.size() + timetable.Directions.size() +
                timetable.Trains.size());
  std::string line;  // reused, so that each line is copied once into a buffer of its own size
  ForEachRecord(timetable, [&](const auto& record) {
    line.clear();
    AppendLine(line, record);
    lines.emplace_back(line);
  });
  return lines;
}

std::string WorkingFileBytes(const Timetable& timetable) {
  std::string bytes;
  ForEachRecord(timetable, [&](const auto& record) {
    AppendLine(bytes, record);
    bytes += "\r\n";
  });
  return bytes;
}

}  // namespace lumo
