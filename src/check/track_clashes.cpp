#include "check/track_clashes.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <tuple>

#include "export/derived_values.h"
#include "model/conversions.h"

namespace lumo::check {

namespace {

constexpr std::int32_t MinutesPerDay = 1440;

enum class Standing { Stay, ArrivalOnly, DepartureOnly };

// A time a train stands on a track: from start to end in minutes of the day, a single moment
// when they are equal.
struct Occupation {
  std::string_view track;
  std::int32_t start;
  std::int32_t end;
  std::uint32_t train;
  Standing standing;
  std::uint32_t trackId = 0;  // the same for the same track text, in the order tracks first occur
};

struct Clash {
  std::uint32_t later;
  std::uint32_t earlier;
  Standing laterStanding;
  Standing earlierStanding;
  std::string_view track;
};

bool IsTrack(std::string_view track) {
  return !IsNone(track) && track != "_";
}

void AddOccupations(const TTrain& train, std::uint32_t index, std::vector<Occupation>& out) {
  const std::int32_t arrival = ClockMinute(train.Arrival);
  const std::int32_t departure = ClockMinute(train.Departure);
  if (train.EndsRun && IsTrack(train.DepTrack) && train.DepTrack != train.Track) {
    if (IsTrack(train.Track)) {
      out.push_back({train.Track, arrival, arrival, index, Standing::ArrivalOnly});
    }
    out.push_back({train.DepTrack, departure, departure, index, Standing::DepartureOnly});
    return;
  }
  if (!IsTrack(train.Track)) return;
  if (departure >= arrival) {
    out.push_back({train.Track, arrival, departure, index, Standing::Stay});
    return;
  }
  out.push_back({train.Track, arrival, MinutesPerDay, index, Standing::Stay});
  if (departure > 0) out.push_back({train.Track, 0, departure, index, Standing::Stay});
}

// With a.start <= b.start: both there when they start together, or when b starts before a ends
// (a moment inside a stay included; a stay ending as the other starts is not).
bool Overlap(const Occupation& a, const Occupation& b) {
  return a.start == b.start || b.start < a.end;
}

std::string WhenStanding(const TTrain& train, Standing standing) {
  switch (standing) {
    case Standing::ArrivalOnly:
      return "przyjazd " + FormatClock(train.Arrival);
    case Standing::DepartureOnly:
      return "odjazd " + FormatClock(train.Departure);
    case Standing::Stay:
      break;
  }
  return FormatClock(train.Arrival) + "-" + FormatClock(train.Departure);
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
    std::size_t slot = hash(o.track) & mask;
    while (slots[slot] != Free && occupations[slots[slot]].track != o.track) {
      slot = (slot + 1) & mask;
    }
    if (slots[slot] == Free) slots[slot] = static_cast<std::uint32_t>(i);
    o.trackId = slots[slot];
  }
  std::sort(occupations.begin(), occupations.end(), [](const Occupation& a, const Occupation& b) {
    return std::tie(a.trackId, a.start, a.end, a.train) <
           std::tie(b.trackId, b.start, b.end, b.train);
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
    std::erase_if(standing, [&](const Occupation* o) { return !Overlap(*o, next); });
    for (const Occupation* o : standing) {
      if (o->train == next.train) continue;
      const bool nextIsLater = next.train > o->train;
      const Occupation& later = nextIsLater ? next : *o;
      const Occupation& earlier = nextIsLater ? *o : next;
      clashes.push_back({later.train, earlier.train, later.standing, earlier.standing, next.track});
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
  std::vector<Occupation> occupations;
  occupations.reserve(trains.size());
  for (std::size_t i = 0; i < trains.size(); ++i) {
    AddOccupations(trains[i], static_cast<std::uint32_t>(i), occupations);
  }
  bool leftOut = false;
  const std::vector<Clash> clashes = FindClashes(occupations, leftOut);
  for (const Clash& clash : clashes) {
    const TTrain& later = trains[clash.later];
    const TTrain& earlier = trains[clash.earlier];
    std::string message = clash.laterStanding == Standing::DepartureOnly ? "DepTrack " : "Track ";
    message += Quoted(clash.track) + " " + WhenStanding(later, clash.laterStanding);
    message += " zaj\xEAty te\xBF przez poci\xB9g " + earlier.Number + " (" +
               WhenStanding(earlier, clash.earlierStanding) + ")";
    context.AddForTrain(clash.later, FindingKind::TrackClash, message);
  }
  if (leftOut) AddPairsLeftOut(context, clashes.back().later, FindingKind::TrackClash);
}

}  // namespace lumo::check
