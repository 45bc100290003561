#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/conversions.h"
#include "model/record_fields.h"
#include "model/records.h"

namespace lumo {

// How a train stands on a station track.
enum class Standing : std::uint8_t {
  Stay,           // on Track from its arrival to its departure; a pass when they are one minute
  ArrivalOnly,    // a train that ends its run here, on Track as it arrives
  DepartureOnly,  // the train it turns into, on DepTrack as it leaves
};

// A time a train stands on a station track, in minutes of the day as the clock texts show them.
// A stay over midnight is two pieces, from the arrival to the end of the day (1440) and from the
// start of the day to the departure. A train that ends its run and leaves from another DepTrack
// stands on Track at its arrival and on DepTrack at its departure, and at no other time that the
// timetable knows; one whose DepTrack is its Track stays there as any other train. Tracks count
// as written; "none" and "_" are no track.
struct TrackStay {
  std::string_view Track;
  std::int32_t Start = 0;
  std::int32_t End = 0;
  std::uint32_t Train = 0;  // position in the list
  Standing How = Standing::Stay;
  TrainField Field = TrainField::Track;  // where the train names the track
};

// Every stay of every train, in list order.
std::vector<TrackStay> StaysOnTracks(const std::vector<TTrain>& trains);

// Where a stay lies on a time line of half minutes, for telling whether two stays meet: a stay
// covers [First, Last]. A train that arrives is there from the start of its minute, one that
// leaves is there until the end of its minute's first half: stays that only touch (one leaves in
// the minute another arrives) do not meet, two trains that arrive in one minute do, and so do two
// that leave in one minute, the departure of a train that ends its run included.
struct StaySpan {
  std::int32_t First = 0;
  std::int32_t Last = 0;
};
StaySpan SpanOf(const TrackStay& stay);

// Whether two stays of one track meet, given a.First <= b.First.
inline bool SpansMeet(StaySpan a, StaySpan b) {
  return a.First == b.First || b.First < a.Last;
}

// Two stays of different trains on one track that meet: positions in the list of stays, the one
// that stands there first (by SpanOf) as `earlier`.
struct MeetingStays {
  std::uint32_t earlier = 0;
  std::uint32_t later = 0;
};

// Every pair of stays that meet, track by track in the order tracks first occur, then in time.
// Gathers at most `most` pairs; `stopped` tells whether it stopped there with more to find. The
// track clashes of the check and the track occupancy's red bars both come from here.
std::vector<MeetingStays> FindMeetingStays(const std::vector<TrackStay>& stays, std::size_t most,
                                           bool& stopped);

// Whether each stay meets a stay of another train: the stays the check's track clashes are about,
// looked for as far as the check looks.
std::vector<bool> StaysThatClash(const std::vector<TrackStay>& stays);

}  // namespace lumo
