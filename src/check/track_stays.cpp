#include "check/track_stays.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "check/check_context.h"
#include "model/conversions.h"
#include "model/fields.h"

namespace lumo {

namespace {

bool IsTrack(std::string_view track) {
  return !IsNone(track) && track != "_";
}

void AddStays(const TTrain& train, std::uint32_t index, std::vector<TrackStay>& out) {
  const std::int32_t arrival = ClockMinute(train.Arrival);
  const std::int32_t departure = ClockMinute(train.Departure);
  if (train.EndsRun && IsTrack(train.DepTrack) && train.DepTrack != train.Track) {
    if (IsTrack(train.Track)) {
      out.push_back({train.Track, arrival, arrival, index, Standing::ArrivalOnly});
    }
    out.push_back({train.DepTrack, departure, departure, index, Standing::DepartureOnly,
                   TrainField::DepTrack});
    return;
  }
  if (!IsTrack(train.Track)) return;
  if (departure >= arrival) {
    out.push_back({train.Track, arrival, departure, index});
    return;
  }
  out.push_back({train.Track, arrival, MinutesPerDay, index});
  if (departure > 0) out.push_back({train.Track, 0, departure, index});
}

// A stay, where it lies in time, and its track numbered in the order tracks first occur.
struct Occupation {
  std::uint32_t stay;
  StaySpan span;
  std::uint32_t trackId = 0;
};

// Sorted by track, then by time. Each track is numbered by its first occupation, so that the sort
// compares numbers, and the numbers come from a flat table (open addressing): with a track for
// every train, the nodes of a standard map cost more than the rest of the check of tracks.
std::vector<Occupation> ByTrackAndTime(const std::vector<TrackStay>& stays) {
  std::vector<Occupation> occupations;
  occupations.reserve(stays.size());
  for (std::size_t i = 0; i < stays.size(); ++i) {
    occupations.push_back({static_cast<std::uint32_t>(i), SpanOf(stays[i])});
  }
  constexpr std::uint32_t Free = UINT32_MAX;
  std::size_t size = 16;
  while (size < 2 * occupations.size()) size *= 2;
  const std::size_t mask = size - 1;
  std::vector<std::uint32_t> slots(size, Free);  // the first occupation of a track
  const std::hash<std::string_view> hash;
  for (std::size_t i = 0; i < occupations.size(); ++i) {
    Occupation& o = occupations[i];
    const std::string_view track = stays[o.stay].Track;
    std::size_t slot = hash(track) & mask;
    while (slots[slot] != Free && stays[occupations[slots[slot]].stay].Track != track) {
      slot = (slot + 1) & mask;
    }
    if (slots[slot] == Free) slots[slot] = static_cast<std::uint32_t>(i);
    o.trackId = slots[slot];
  }
  std::sort(occupations.begin(), occupations.end(), [&](const Occupation& a, const Occupation& b) {
    return std::tie(a.trackId, a.span.First, a.span.Last, stays[a.stay].Train) <
           std::tie(b.trackId, b.span.First, b.span.Last, stays[b.stay].Train);
  });
  return occupations;
}

}  // namespace

std::vector<TrackStay> StaysOnTracks(const std::vector<TTrain>& trains) {
  std::vector<TrackStay> stays;
  stays.reserve(trains.size());
  for (std::size_t i = 0; i < trains.size(); ++i) {
    AddStays(trains[i], static_cast<std::uint32_t>(i), stays);
  }
  return stays;
}

StaySpan SpanOf(const TrackStay& stay) {
  if (stay.How == Standing::DepartureOnly) {
    // Leaving at midnight, it stood there at the end of the day before.
    const std::int32_t end = stay.End == 0 ? MinutesPerDay : stay.End;
    return {2 * end - 1, 2 * end};
  }
  return {2 * stay.Start, 2 * stay.End};
}

std::vector<MeetingStays> FindMeetingStays(const std::vector<TrackStay>& stays, std::size_t most,
                                           bool& stopped) {
  const std::vector<Occupation> occupations = ByTrackAndTime(stays);
  std::vector<MeetingStays> pairs;
  std::vector<const Occupation*> standing;  // those of the track that may still meet the next
  stopped = false;
  for (std::size_t i = 0; i < occupations.size() && !stopped; ++i) {
    const Occupation& next = occupations[i];
    if (i > 0 && occupations[i - 1].trackId != next.trackId) standing.clear();
    std::erase_if(standing, [&](const Occupation* o) { return !SpansMeet(o->span, next.span); });
    for (const Occupation* o : standing) {
      if (stays[o->stay].Train == stays[next.stay].Train) continue;
      if (pairs.size() == most) {
        stopped = true;
        break;
      }
      pairs.push_back({o->stay, next.stay});
    }
    standing.push_back(&next);
  }
  return pairs;
}

std::vector<bool> StaysThatClash(const std::vector<TrackStay>& stays) {
  std::vector<bool> clash(stays.size(), false);
  bool stopped = false;
  for (const MeetingStays& pair :
       FindMeetingStays(stays, check::PairsGathered(check::MostPairsTold), stopped)) {
    clash[pair.earlier] = true;
    clash[pair.later] = true;
  }
  return clash;
}

}  // namespace lumo
