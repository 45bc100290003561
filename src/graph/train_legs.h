#pragma once

#include <array>
#include <cstddef>

#include "model/records.h"
#include "model/timetable_lookups.h"

namespace lumo {

// A leg of a train as the graph draws it: a line in a direction's band, as long as the run time
// that the category's item of the direction's lists gives. A leg to or from a siding is drawn at
// half slope and never divided by its total; any other leg divides its block run time by it.
struct GraphLeg {
  bool Arrival = true;  // the arrival leg, in the band of the train's From; else the departure leg
  int Direction = -1;
  int Category = -1;
  bool Siding = false;
};

// The legs the graph draws for a train, in drawing order.
struct GraphLegs {
  std::array<GraphLeg, 2> Legs;
  std::size_t Count = 0;

  const GraphLeg* begin() const { return Legs.data(); }
  const GraphLeg* end() const { return Legs.data() + Count; }
};

// A train is drawn only when its From names a direction and its CatAbbrev a category: then its
// arrival leg in its own category, and its departure leg where its To names a direction, in the
// category it leaves in.
inline GraphLegs LegsOf(const TTrain& train, const TrainLinks& links) {
  GraphLegs legs;
  if (links.From < 0 || links.Category < 0) return legs;
  legs.Legs[legs.Count++] = {true, links.From, links.Category, train.FromSiding};
  if (links.To >= 0) {
    legs.Legs[legs.Count++] = {false, links.To, links.DepartureCategory(), train.ToSiding};
  }
  return legs;
}

}  // namespace lumo
