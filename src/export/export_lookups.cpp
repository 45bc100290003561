/*
 * Precomputes what the export reads repeatedly: the timetable's lookups, each direction's group,
 * each train's two clock texts, and two counting-sorted groupings that list the directions and the
 * trains of each group. The constructor fills everything, and the accessors only read it
 * afterwards.
 */
#include "export/export_lookups.h"

#include "model/conversions.h"

namespace lumo {

ExportLookups::ExportLookups(const Timetable& timetable) : reads_(timetable) {
  const std::size_t directionCount = timetable.Directions.size();
  groupOf_.reserve(directionCount);
  for (const TDirection& direction : timetable.Directions) {
    groupOf_.push_back(FindDirection(direction.Abbrev));
  }
  directionGroups_ = GroupBy(groupOf_, directionCount);

  std::vector<int> fromGroups;
  fromGroups.reserve(timetable.Trains.size());
  clocks_.resize(timetable.Trains.size());
  for (std::size_t i = 0; i < timetable.Trains.size(); ++i) {
    const TTrain& train = timetable.Trains[i];
    // A train whose From names no direction gets -1, so it is left out of every table.
    fromGroups.push_back(Links(i).From);
    FormatClock(train.Arrival, clocks_[i][0].data());
    FormatClock(train.Departure, clocks_[i][1].data());
  }
  trainGroups_ = GroupBy(fromGroups, directionCount);
}

// A counting sort, which keeps list order within each group; -1 belongs to no group.
ExportLookups::Grouping ExportLookups::GroupBy(const std::vector<int>& groupOfEach,
                                               std::size_t groups) {
  Grouping grouping;
  // For example, groups {1,-1,0,1} with 2 groups count to starts [0,1,2], sum to [0,1,3], and
  // place members [2,0,3].
  grouping.starts.assign(groups + 1, 0);
  for (const int group : groupOfEach) {
    if (group >= 0) ++grouping.starts[static_cast<std::size_t>(group) + 1];
  }
  for (std::size_t g = 1; g <= groups; ++g) grouping.starts[g] += grouping.starts[g - 1];
  grouping.members.resize(static_cast<std::size_t>(grouping.starts[groups]));
  std::vector<int> next(grouping.starts.begin(), grouping.starts.end() - 1);
  for (std::size_t i = 0; i < groupOfEach.size(); ++i) {
    const int group = groupOfEach[i];
    if (group >= 0) {
      grouping.members[static_cast<std::size_t>(next[static_cast<std::size_t>(group)]++)] =
          static_cast<int>(i);
    }
  }
  return grouping;
}

std::span<const int> ExportLookups::Slice(const Grouping& grouping, int group) {
  // A -1 group, such as a train's missing From, has no members.
  if (group < 0) return {};
  const auto begin = static_cast<std::size_t>(grouping.starts[static_cast<std::size_t>(group)]);
  const auto end = static_cast<std::size_t>(grouping.starts[static_cast<std::size_t>(group) + 1]);
  return std::span<const int>(grouping.members).subspan(begin, end - begin);
}

}  // namespace lumo
