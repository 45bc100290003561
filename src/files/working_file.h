#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace lumo {

// The lines of a working file (.rpr), without line ends: categories, then directions, then
// trains, each a keyword and its blank-separated fields.
std::vector<std::string> FormatWorkingFile(const Timetable& timetable);

// The whole working file in one buffer: the lines of FormatWorkingFile, each followed by CR LF.
std::string WorkingFileBytes(const Timetable& timetable);

// "hh:mm:ss" of a stored time, the milliseconds dropped (07:00 is held just below and reads
// 06:59:59).
std::string FormatTimeText(float time);

// The line of the file (counted from 1) that each record was read from, a list beside each of
// the timetable's lists, position for position.
struct RecordLines {
  std::vector<std::size_t> Categories;
  std::vector<std::size_t> Directions;
  std::vector<std::size_t> Trains;
};

// Appends the records of the lines to the timetable, in file order. Stops at the first line that
// cannot be read with a LumoError about that line (its Line, counted from the first of the lines,
// and the field at fault); the records of the lines before it stay appended and the failing line
// adds nothing. Given recordLines, appends to it the line of each record appended.
// Given keptBytes, the bytes the lines lie in, the records' texts view them and the timetable keeps
// them (Timetable::KeptBytes); otherwise each text is copied.
void ParseWorkingFile(std::span<const std::string_view> lines, Timetable& timetable,
                      RecordLines* recordLines = nullptr,
                      std::shared_ptr<const void> keptBytes = nullptr);

// The same, the records replacing those the timetable holds: each is read over an old record, in
// lists that keep their memory. When a line fails, the lists hold the records of the lines before
// it, none of the old ones.
void ParseWorkingFileOver(std::span<const std::string_view> lines, Timetable& timetable,
                          RecordLines* recordLines = nullptr,
                          std::shared_ptr<const void> keptBytes = nullptr);

}  // namespace lumo
