/*
 * Turns the stays the check judges into the occupancy view's list of tracks. Stays are grouped by
 * track, given labels and midnight flags, and carry the check's clash verdict by index. They are
 * sorted by time within each track, and the tracks are sorted by the natural order of their names.
 */
#include "output/track_occupancy.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <tuple>

#include "io/codec.h"
#include "model/conversions.h"
#include "model/fields.h"
#include "output/paper_sheet.h"

namespace lumo {

namespace {

QString LabelOf(const TTrain& train, Standing how) {
  // A departure number that is set and differs from the arrival one means the train leaves as
  // another: arriving as 123 and leaving as 124, a whole stay reads "123/124".
  const bool leavesAsAnother = !IsNone(train.DepNumber) && train.DepNumber != train.Number;
  switch (how) {
    case Standing::ArrivalOnly:
      return FromWin1250(train.Number);
    case Standing::DepartureOnly:
      return FromWin1250(leavesAsAnother ? train.DepNumber : train.Number);
    case Standing::Stay:
      break;
  }
  if (!leavesAsAnother) return FromWin1250(train.Number);
  return FromWin1250(train.Number) + QLatin1Char('/') + FromWin1250(train.DepNumber);
}

// Whether a comes before b, runs of digits compared as numbers: "2" before "10", "2a" before "2b".
bool NaturalLess(const QString& a, const QString& b) {
  qsizetype i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i].isDigit() && b[j].isDigit()) {
      qsizetype iEnd = i, jEnd = j;
      while (iEnd < a.size() && a[iEnd].isDigit()) ++iEnd;
      while (jEnd < b.size() && b[jEnd].isDigit()) ++jEnd;
      // Without leading zeros, the longer run is the larger number.
      while (i + 1 < iEnd && a[i] == QLatin1Char('0')) ++i;
      while (j + 1 < jEnd && b[j] == QLatin1Char('0')) ++j;
      // Leading zeros are skipped but one digit is kept, so "007" against "10" compares runs of 1
      // and 2 digits, and "007" comes first.
      if (iEnd - i != jEnd - j) return iEnd - i < jEnd - j;
      for (; i < iEnd; ++i, ++j) {
        if (a[i] != b[j]) return a[i] < b[j];
      }
      continue;
    }
    if (a[i] != b[j]) return a[i] < b[j];
    ++i;
    ++j;
  }
  // When one string runs out, the one with the shorter rest comes first: "2" before "2a".
  if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
  // Strings equal so far, such as "02" and "2", are ordered plainly, so the order stays strict.
  return a < b;
}

}  // namespace

std::vector<OccupancyTrack> TrackOccupancy(const Timetable& timetable) {
  const std::vector<TrackStay> stays = StaysOnTracks(timetable.Trains);
  const std::vector<bool> clashes = StaysThatClash(stays);
  std::map<std::string_view, std::vector<OccupancyStay>> byTrack;
  for (std::size_t i = 0; i < stays.size(); ++i) {
    const TrackStay& stay = stays[i];
    const TTrain& train = timetable.Trains[stay.Train];
    // Arriving at 23:50 and leaving at 00:20 gives departure minute 20, below arrival 1430. The
    // piece that ends at 1440 then gets beforeMidnight, and the one that starts at 0 gets
    // afterMidnight.
    const bool overMidnight =
        stay.How == Standing::Stay && ClockMinute(train.Departure) < ClockMinute(train.Arrival);
    byTrack[stay.Track].push_back({.start = stay.Start,
                                   .end = stay.End,
                                   .how = stay.How,
                                   .clash = clashes[i],
                                   .beforeMidnight = overMidnight && stay.End == MinutesPerDay,
                                   .afterMidnight = overMidnight && stay.Start == 0,
                                   .label = Printable(LabelOf(train, stay.How)),
                                   .train = stay.Train});
  }
  std::vector<OccupancyTrack> tracks;
  tracks.reserve(byTrack.size());
  for (auto& [name, trackStays] : byTrack) {
    std::sort(trackStays.begin(), trackStays.end(),
              [](const OccupancyStay& a, const OccupancyStay& b) {
                // The train's position breaks ties, so stays with equal times always come out in
                // one order.
                return std::tie(a.start, a.end, a.train) < std::tie(b.start, b.end, b.train);
              });
    tracks.push_back({Printable(FromWin1250(name)), std::move(trackStays)});
  }
  // The map orders names by bytes; stable_sort keeps that order for names NaturalLess cannot tell
  // apart.
  std::stable_sort(
      tracks.begin(), tracks.end(),
      [](const OccupancyTrack& a, const OccupancyTrack& b) { return NaturalLess(a.name, b.name); });
  return tracks;
}

}  // namespace lumo
