#include "check/track_clashes.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <tuple>

#include "check/track_stays.h"
#include "model/conversions.h"
#include "model/field_table.h"

namespace lumo::check {

namespace {

// A stay, where it lies in time, and its track numbered in the order tracks first occur.
struct Occupation {
  const TrackStay* stay;
  StaySpan span;
  std::uint32_t trackId = 0;
};

struct Clash {
  std::uint32_t later;
  std::uint32_t earlier;
  const TrackStay* laterStay;
  const TrackStay* earlierStay;
};

void WhenStanding(Message& message, const TTrain& train, Standing standing) {
  switch (standing) {
    case Standing::ArrivalOnly:
      message << "przyjazd ";
      message.Clock(train.Arrival);
      return;
    case Standing::DepartureOnly:
      message << "odjazd ";
      message.Clock(train.Departure);
      return;
    case Standing::Stay:
      break;
  }
  message.Clock(train.Arrival) << "-";
  message.Clock(train.Departure);
}

// Sorted by track, then by time. Each track is numbered by its first occupation, so that the sort
// compares numbers, and the numbers come from a flat table (open addressing): with a track for
// every train, the nodes of a standard map cost more than the rest of the check of tracks.
void SortByTrackAndTime(std::vector<Occupation>& occupations) {
  constexpr std::uint32_t Free = UINT32_MAX;
  std::size_t size = 16;
  while (size < 2 * occupations.size()) size *= 2;
  const std::size_t mask = size - 1;
  std::vector<std::uint32_t> slots(size, Free);  // the first occupation of a track
  const std::hash<std::string_view> hash;
  for (std::size_t i = 0; i < occupations.size(); ++i) {
    Occupation& o = occupations[i];
    std::size_t slot = hash(o.stay->Track) & mask;
    while (slots[slot] != Free && occupations[slots[slot]].stay->Track != o.stay->Track) {
      slot = (slot + 1) & mask;
    }
    if (slots[slot] == Free) slots[slot] = static_cast<std::uint32_t>(i);
    o.trackId = slots[slot];
  }
  std::sort(occupations.begin(), occupations.end(), [](const Occupation& a, const Occupation& b) {
    return std::tie(a.trackId, a.span.First, a.span.Last, a.stay->Train) <
           std::tie(b.trackId, b.span.First, b.span.Last, b.stay->Train);
  });
}

// At most MostPairsTold pairs; leftOut tells whether there were more.
std::vector<Clash> FindClashes(std::vector<Occupation>& occupations, bool& leftOut) {
  SortByTrackAndTime(occupations);
  std::vector<Clash> clashes;
  std::vector<const Occupation*> standing;  // those of the track that may still meet the next
  // A pair may be found twice (below), so twice the pairs told are gathered before stopping.
  for (std::size_t i = 0; i < occupations.size() && clashes.size() < 2 * MostPairsTold; ++i) {
    const Occupation& next = occupations[i];
    if (i > 0 && occupations[i - 1].trackId != next.trackId) standing.clear();
    std::erase_if(standing, [&](const Occupation* o) { return !SpansMeet(o->span, next.span); });
    for (const Occupation* o : standing) {
      if (o->stay->Train == next.stay->Train) continue;
      const bool nextIsLater = next.stay->Train > o->stay->Train;
      const TrackStay& later = *(nextIsLater ? next : *o).stay;
      const TrackStay& earlier = *(nextIsLater ? *o : next).stay;
      clashes.push_back({later.Train, earlier.Train, &later, &earlier});
    }
    standing.push_back(&next);
  }
  const bool stopped = clashes.size() >= 2 * MostPairsTold;
  // A stay over midnight is two pieces, which may meet the same train twice.
  std::stable_sort(clashes.begin(), clashes.end(), [](const Clash& a, const Clash& b) {
    return std::tie(a.later, a.earlier) < std::tie(b.later, b.earlier);
  });
  clashes.erase(std::unique(clashes.begin(), clashes.end(),
                            [](const Clash& a, const Clash& b) {
                              return a.later == b.later && a.earlier == b.earlier;
                            }),
                clashes.end());
  leftOut = stopped || clashes.size() > MostPairsTold;
  if (clashes.size() > MostPairsTold) clashes.resize(MostPairsTold);
  return clashes;
}

}  // namespace

void FindTrackClashes(CheckContext& context) {
  const std::vector<TTrain>& trains = context.timetable.Trains;
  const std::vector<TrackStay> stays = StaysOnTracks(trains);
  std::vector<Occupation> occupations;
  occupations.reserve(stays.size());
  for (const TrackStay& stay : stays) occupations.push_back({&stay, SpanOf(stay)});
  bool leftOut = false;
  const std::vector<Clash> clashes = FindClashes(occupations, leftOut);
  for (const Clash& clash : clashes) {
    const TTrain& later = trains[clash.later];
    const TTrain& earlier = trains[clash.earlier];
    Message message;
    message << FieldCaption(clash.laterStay->Field) << " ";
    message.Quoted(clash.laterStay->Track) << " ";
    WhenStanding(message, later, clash.laterStay->How);
    message << " zaj\xEAty te\xBF przez poci\xB9g " << earlier.Number << " (";
    WhenStanding(message, earlier, clash.earlierStay->How);
    message << ")";
    Finding& finding =
        context.At(context.AddForTrain(clash.later, FindingKind::TrackClash, message.View()));
    finding.Other = clash.earlier;
    // The clash begins when the later of the two stays does.
    finding.Minute = std::max(clash.laterStay->Start, clash.earlierStay->Start);
  }
  if (leftOut) AddPairsLeftOut(context, clashes.back().later, FindingKind::TrackClash);
}

}  // namespace lumo::check
