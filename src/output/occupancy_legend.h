#pragma once

#include <QString>
#include <vector>

namespace lumo::occupancy_legend {

// What a sample of the track occupancy's legend shows.
enum class Sample { Stay, Pass, ArrivesOnly, LeavesOnly, GoesOn, Clash, Number };

struct LegendItem {
  Sample sample;
  QString text;
};

// The legend's samples, in the order they stand.
const std::vector<LegendItem>& LegendItems();

}  // namespace lumo::occupancy_legend
