#include "check/headways.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "model/conversions.h"
#include "model/field_table.h"

namespace lumo::check {

namespace {

// A train passing the station end of a line, with the minutes it keeps the nearest section.
struct Passage {
  int direction;
  std::int32_t minute;
  std::uint32_t train;
  std::int32_t block;
};

struct CloseTrains {
  std::uint32_t later;
  std::uint32_t earlier;
  std::int32_t gap;
  std::int32_t block;
};

// A stable sort of items by a key below keys, in one counting pass.
template <typename Key>
void CountingSort(const std::vector<Passage>& items, std::vector<Passage>& sorted, std::size_t keys,
                  Key key) {
  std::vector<std::size_t> next(keys + 1, 0);
  for (const Passage& item : items) ++next[key(item) + 1];
  for (std::size_t k = 1; k <= keys; ++k) next[k] += next[k - 1];
  sorted.resize(items.size());
  for (const Passage& item : items) sorted[next[key(item)]++] = item;
}

// By direction, then minute, then train. The passages are made in train order, so two stable
// passes, by minute and then by direction, sort them in linear time: a comparison sort of
// 100,000 passages was the check's largest cost.
void SortPassages(std::vector<Passage>& passages, std::size_t directions) {
  std::vector<Passage> byMinute;
  CountingSort(passages, byMinute, static_cast<std::size_t>(MinutesPerDay),
               [](const Passage& p) { return static_cast<std::size_t>(p.minute); });
  CountingSort(byMinute, passages, directions,
               [](const Passage& p) { return static_cast<std::size_t>(p.direction); });
}

// Calls visit(first, count) for each run of passages of one direction.
template <typename Visit>
void ForEachDirection(const std::vector<Passage>& passages, Visit visit) {
  for (std::size_t first = 0; first < passages.size();) {
    std::size_t end = first + 1;
    while (end < passages.size() && passages[end].direction == passages[first].direction) ++end;
    visit(first, end - first);
    first = end;
  }
}

// The pairs where a train follows another within the block time that the guard passage keeps:
// the earlier train's for departures, the later train's for arrivals. The day wraps round, so a
// train just after midnight follows one just before it.
// At most `most` pairs; leftOut tells whether there were more.
std::vector<CloseTrains> FindClose(std::vector<Passage>& passages, std::size_t directions,
                                   std::size_t most, bool guardIsEarlier, bool& leftOut) {
  SortPassages(passages, directions);
  std::vector<CloseTrains> close;
  // A pair may be found both ways (below), so twice the pairs told are gathered before stopping.
  const auto full = [&] { return close.size() >= PairsGathered(most); };
  ForEachDirection(passages, [&](std::size_t first, std::size_t count) {
    for (std::size_t i = 0; i < count && !full(); ++i) {
      const Passage& guard = passages[first + i];
      for (std::size_t step = 1; step < count && !full(); ++step) {
        const bool wraps = guardIsEarlier ? i + step >= count : step > i;
        const std::size_t at = guardIsEarlier ? (i + step) % count : (i + count - step) % count;
        const Passage& other = passages[first + at];
        const std::int32_t apart =
            guardIsEarlier ? other.minute - guard.minute : guard.minute - other.minute;
        const std::int32_t gap = apart + (wraps ? MinutesPerDay : 0);
        if (gap >= guard.block) break;
        const Passage& later = guardIsEarlier ? other : guard;
        const Passage& earlier = guardIsEarlier ? guard : other;
        close.push_back({later.train, earlier.train, gap, guard.block});
      }
    }
  });
  const bool stopped = full();
  // Blocks of more than half a day can find a pair both ways round the clock.
  const auto key = [](const CloseTrains& c) {
    return std::make_pair(std::min(c.later, c.earlier), std::max(c.later, c.earlier));
  };
  std::stable_sort(close.begin(), close.end(),
                   [&](const CloseTrains& a, const CloseTrains& b) { return key(a) < key(b); });
  close.erase(
      std::unique(close.begin(), close.end(),
                  [&](const CloseTrains& a, const CloseTrains& b) { return key(a) == key(b); }),
      close.end());
  leftOut = stopped || close.size() > most;
  if (close.size() > most) close.resize(most);
  return close;
}

}  // namespace

void FindHeadways(CheckContext& context, const RunTimeFindings& runTimes) {
  const std::vector<TTrain>& trains = context.timetable.Trains;
  const ExportLookups& lookups = context.lookups;
  std::vector<Passage> departures, arrivals;
  for (std::size_t i = 0; i < trains.size(); ++i) {
    const TTrain& train = trains[i];
    const TrainLinks& links = lookups.Links(i);
    if (links.Category < 0) continue;
    const auto index = static_cast<std::uint32_t>(i);
    if (links.To >= 0 && !train.ToSiding) {
      if (const auto block = runTimes.BlockMinutes(links.To, links.DepartureCategory())) {
        departures.push_back({links.To, ClockMinute(train.Departure), index, *block});
      }
    }
    if (links.From >= 0 && !train.FromSiding) {
      if (const auto block = runTimes.BlockMinutes(links.From, links.Category)) {
        arrivals.push_back({links.From, ClockMinute(train.Arrival), index, *block});
      }
    }
  }

  const auto report = [&](const CloseTrains& close, bool departing) {
    const TTrain& later = trains[close.later];
    const TTrain& earlier = trains[close.earlier];
    Message message;
    if (departing) {
      message << "odjazd w kierunku " << FieldCaption(TrainField::To) << " ";
      message.Quoted(later.To) << " o ";
      message.Clock(later.Departure);
    } else {
      message << "przyjazd z kierunku " << FieldCaption(TrainField::From) << " ";
      message.Quoted(later.From) << " o ";
      message.Clock(later.Arrival);
    }
    message << ", " << close.gap << " min po poci\xB9gu " << earlier.Number << " (";
    message.Clock(departing ? earlier.Departure : earlier.Arrival) << ")";
    if (departing) {
      message << ", kt\xF3ry zajmuje najbli\xBFszy odst\xEAp " << close.block << " min";
    } else {
      message << ", a sam wje\xBF"
                 "d\xBF"
                 "a na najbli\xBFszy odst\xEAp "
              << close.block << " min przed przyjazdem";
    }
    Finding& finding =
        context.At(context.AddForTrain(close.later, FindingKind::Headway, message.View()));
    finding.Other = close.earlier;
    finding.Minute = ClockMinute(departing ? later.Departure : later.Arrival);
  };
  for (const bool departing : {true, false}) {
    bool leftOut = false;
    const std::vector<CloseTrains> close =
        FindClose(departing ? departures : arrivals, context.timetable.Directions.size(),
                  context.mostPairs, departing, leftOut);
    for (const CloseTrains& pair : close) report(pair, departing);
    if (leftOut) AddPairsLeftOut(context, close.back().later, FindingKind::Headway);
  }
}

}  // namespace lumo::check
