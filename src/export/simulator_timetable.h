#pragma once

#include <string>
#include <vector>

#include "model/records.h"

namespace lumo {

// The lines of the simulator timetable (.roz), without line ends: the direction tables, then
// "label tabela" and the board, then "label roz" and the stop list. Throws LumoError at the first
// failure and never returns a partial list.
std::vector<std::string> BuildSimulatorTimetable(const Timetable& timetable);

// The whole simulator timetable file in one buffer: the same lines, each followed by CR LF.
std::string SimulatorTimetableBytes(const Timetable& timetable);

// The same bytes as the pieces they are made of, to be written one after another: a table for
// each direction, the board, the stop list. Spares gathering the whole file into one buffer.
std::vector<std::string> SimulatorTimetablePieces(const Timetable& timetable);

}  // namespace lumo
