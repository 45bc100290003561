/*
 * Turns every pair of trains standing on one station track at once into a finding on the later
 * train in list order. FindTrackClashes takes the stays from StaysOnTracks. FindClashes turns the
 * meeting stays into train pairs, drops repeats and caps them at the context's mostPairs. Each
 * pair's message then names the field, the track, both trains' times and the other train's number,
 * and one more finding marks pairs left out when the cap cut some off.
 */
#include "check/track_clashes.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <tuple>

#include "check/track_stays.h"
#include "model/conversions.h"
#include "model/field_table.h"

namespace lumo::check {

namespace {

// One clashing pair of trains by list position, later above earlier; the stay pointers point into
// the stays vector given to FindClashes and are read after it returns.
struct Clash {
  std::uint32_t later;
  std::uint32_t earlier;
  const TrackStay* laterStay;
  const TrackStay* earlierStay;
};

// Writes a word and one clock for a stay at arrival or at departure only, and arrival and
// departure joined by a dash for a full stay.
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

// At most `most` pairs of trains; leftOut tells whether there were more.
std::vector<Clash> FindClashes(const std::vector<TrackStay>& stays, std::size_t most,
                               bool& leftOut) {
  bool stopped = false;
  std::vector<Clash> clashes;
  for (const MeetingStays& pair : FindMeetingStays(stays, PairsGathered(most), stopped)) {
    const TrackStay& a = stays[pair.earlier];
    const TrackStay& b = stays[pair.later];
    // The meeting pair is ordered by time; reordering by list position makes the finding go to the
    // later train.
    const bool bIsLater = b.Train > a.Train;
    const TrackStay& later = bIsLater ? b : a;
    const TrackStay& earlier = bIsLater ? a : b;
    clashes.push_back({later.Train, earlier.Train, &later, &earlier});
  }
  // A stay over midnight is two pieces, which may meet the same train twice.
  std::stable_sort(clashes.begin(), clashes.end(), [](const Clash& a, const Clash& b) {
    return std::tie(a.later, a.earlier) < std::tie(b.later, b.earlier);
  });
  clashes.erase(std::unique(clashes.begin(), clashes.end(),
                            [](const Clash& a, const Clash& b) {
                              return a.later == b.later && a.earlier == b.earlier;
                            }),
                clashes.end());
  // Either the search stopped at its cap or distinct pairs still outnumber most: with most 3 and 5
  // distinct pairs, the 3 lowest by later then earlier train are kept.
  leftOut = stopped || clashes.size() > most;
  if (clashes.size() > most) clashes.resize(most);
  return clashes;
}

}  // namespace

void FindTrackClashes(CheckContext& context) {
  const std::vector<TTrain>& trains = context.timetable.Trains;
  const std::vector<TrackStay> stays = StaysOnTracks(trains);
  bool leftOut = false;
  const std::vector<Clash> clashes = FindClashes(stays, context.mostPairs, leftOut);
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
