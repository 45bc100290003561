#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "graph/graph_geometry.h"
#include "model/records.h"
#include "model/timetable_lookups.h"
#include "output/paper_sheet.h"

namespace lumo {

// Where a numbered mark stands by a train in the graph: at the station end of one of its legs, in
// the leg's band, on the side away from the leg (below an arrival, which comes from above; above
// a departure).
struct MarkAnchor {
  Point64 station;  // in the picture's pixels
  int side = 1;     // -1: the band lies left of the station line
  bool arrival = true;
};

// A clash on a station track or a pair of trains too close on a line, as the check found it,
// numbered for the paper.
struct PaperProblem {
  int number = 0;  // from 1, in the order of the day
  std::int32_t minute = 0;
  QString message;  // as the check words it
  // By the train the finding is about, then by the other; a train the graph does not draw has
  // none.
  std::vector<MarkAnchor> anchors;
};

struct PaperProblems {
  std::vector<PaperProblem> problems;
  bool more = false;  // the check finds more than are marked
};

// The most problems marked on paper: past a few hundred the planner learns nothing new, and the
// pages of a timetable with thousands would take long to make.
inline constexpr std::size_t MostProblemsMarked = 500;

// The track clashes and headways of the timetable (CheckTrainConflicts), in the order of the day
// (ties in the check's order), each with where its trains stand in the graph. Of a timetable with
// more than MostProblemsMarked pairs of a kind, the check's first of each kind, then the earliest
// in the day of those.
PaperProblems FindPaperProblems(const Timetable& timetable, const TimetableLookups& lookups,
                                const std::vector<BandPlace>& places);

// A mark's box and number, in a sheet's units.
struct PlacedMark {
  QRectF box;
  int number = 0;
};

// Where the marks of the problems stand on a sheet onto which `toSheet` maps the picture's
// pixels; marks by one point of the graph stand side by side, away from the station line. Only
// the marks of the anchors in `around` (of the picture's pixels), when it is given.
std::vector<PlacedMark> PlaceMarks(const std::vector<PaperProblem>& problems,
                                   const std::function<QPointF(Point64)>& toSheet, PaperText font,
                                   std::optional<QRect> around = std::nullopt);

// Each a number in a red frame.
void DrawMarks(Sheet& sheet, const std::vector<PlacedMark>& marks, PaperText font);

}  // namespace lumo
