#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace lumo {

// The lines of the simulator timetable (.roz), without line ends: the direction tables, then
// "label tabela" and the board, then "label roz" and the stop list. Throws LumoError at the first
// failure and never returns a partial list.
std::vector<std::string> BuildSimulatorTimetable(const Timetable& timetable);

// The whole simulator timetable file in one buffer: the same lines, each followed by CR LF.
std::string SimulatorTimetableBytes(const Timetable& timetable);

struct SimulatorTimetableSections;

// The same bytes, made whole before any of them is written (the constructor throws LumoError as
// BuildSimulatorTimetable does) and then handed out piece by piece, so that the file is never
// gathered into one buffer.
class SimulatorTimetableText {
 public:
  explicit SimulatorTimetableText(const Timetable& timetable);
  ~SimulatorTimetableText();

  // Hands the file's bytes to write in file order, a section or a few hundred kilobytes at a time.
  void WriteTo(const std::function<void(std::string_view)>& write) const;

 private:
  std::unique_ptr<SimulatorTimetableSections> sections_;
};

}  // namespace lumo
