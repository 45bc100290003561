#include "check/track_stays.h"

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

}  // namespace lumo
