/*
 * Adds graph findings to the context from the directions' Distance values alone: one finding when
 * the whole picture would be wider than MaxGraphWidth, and one for each direction whose Distance
 * is 0 or less.
 */
#include "check/graph_stops.h"

#include <algorithm>
#include <string>

#include "graph/redraw_graph.h"
#include "model/field_table.h"

namespace lumo::check {

void FindGraphStops(CheckContext& context) {
  const std::vector<TDirection>& directions = context.timetable.Directions;
  // With no directions there is nothing to draw and no finding.
  if (directions.empty()) return;
  const std::int64_t width = GraphWidth(directions);
  if (width > MaxGraphWidth) {
    // max_element gives the first of equal largest Distances, so the finding goes to that
    // direction.
    const auto widest = std::max_element(
        directions.begin(), directions.end(),
        [](const TDirection& a, const TDirection& b) { return a.Distance < b.Distance; });
    context.Add(RecordKind::Direction, static_cast<std::size_t>(widest - directions.begin()),
                FindingKind::Graph,
                "Kierunek " + Quoted(widest->Abbrev) +
                    ": wykres mia\xB3"
                    "by " +
                    std::to_string(width) +
                    " pikseli szeroko\x9C"
                    "ci (najwy\xBF"
                    "ej " +
                    std::to_string(MaxGraphWidth) + ") i nie zostanie narysowany; sprawd\x9F " +
                    FieldCaption(DirectionField::Distance) + " kierunk\xF3w");
  }
  // The width-0 note is appended only to the per-direction findings below.
  const std::string blank = width == 0 ? ", a wykres zostanie pusty" : "";
  for (std::size_t d = 0; d < directions.size(); ++d) {
    if (directions[d].Distance > 0) continue;
    context.Add(RecordKind::Direction, d, FindingKind::Graph,
                "Kierunek " + Quoted(directions[d].Abbrev) + ": " +
                    FieldCaption(DirectionField::Distance) + " " +
                    std::to_string(directions[d].Distance) + " nie daje pasa na wykresie" + blank);
  }
}

}  // namespace lumo::check
