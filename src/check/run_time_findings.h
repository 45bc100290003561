#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include "check/check_context.h"

namespace lumo::check {

enum class RunTimeProblem { Total, Block, ZeroTotal };

// The problems of the directions' run-time lists at the category positions that trains use: an
// item that is missing or no whole number, in TotalRunTimes or BlockRunTimes, and a total of 0
// where the graph divides by it. Each problem of a list at a position is one finding, naming the
// first train that needs the item.
class RunTimeFindings {
 public:
  explicit RunTimeFindings(CheckContext& context) : context_(context) {}

  // Looks at every item that the graph or the export reads for each train.
  void FindAll();

  // The finding about a list at a position, -1 when there is none.
  int FindingOf(int direction, RunTimeProblem problem, int category) const;

  // The train's nearest-section minutes on a direction's line at a category position (the
  // total where BlockRunTimes is "none"); nothing where a list cannot give it.
  std::optional<std::int32_t> BlockMinutes(int direction, int category) const;

 private:
  void Look(int direction, RunTimeProblem problem, int category, std::size_t train);
  void LookAtLeg(int direction, int category, bool siding, std::size_t train);
  void Add(int direction, RunTimeProblem problem, int category, std::size_t train,
           std::string_view what);

  CheckContext& context_;
  std::map<std::tuple<int, RunTimeProblem, int>, int> findings_;  // problems are few
};

}  // namespace lumo::check
