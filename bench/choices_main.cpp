// lumo_bench_choices: each optimisation of the core against the plain way it replaces, on the
// generated station of 100,000 trains, so that an optimisation stays only while it wins clearly.
// Run by hand: build-bench/bench/lumo_bench_choices [Google Benchmark flags].
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "export/board_order.h"
#include "files/working_file.h"
#include "generated_station.h"
#include "model/lookup.h"
#include "model/split.h"
#include "model/text_lines.h"

namespace lumo::bench {
namespace {

struct Data {
  Timetable station = GenerateStation(HugeTimetable);
  std::string bytes = WorkingFileBytes(station);
  std::vector<std::string_view> lines = CutLines(bytes);
};

const Data& Get() {
  static const Data data;
  return data;
}

// The reader cuts every line of the working file at its spaces. The lines hold no quote, so the
// split without quoting gives the same pieces, at less cost than the quoting byte-by-byte split
// would: beating it, the wide split beats that too.
template <typename Split>
void SplitLines(benchmark::State& state, Split split) {
  const Data& data = Get();
  std::vector<std::string_view> pieces;
  for (auto _ : state) {
    std::size_t count = 0;
    for (const std::string_view line : data.lines) {
      split(line, ' ', pieces);
      count += pieces.size();
    }
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(data.lines.size()));
}

// The lookups of the export and the graph: each train's category and directions by abbreviation.
template <typename FindCategory, typename FindDirection>
void LookUpTrains(benchmark::State& state, FindCategory category, FindDirection direction) {
  const Data& data = Get();
  for (auto _ : state) {
    long sum = 0;
    for (const TTrain& train : data.station.Trains) {
      sum += category(train.CatAbbrev) + direction(train.From) + direction(train.To);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(data.station.Trains.size()));
}

template <typename Record>
std::unordered_map<std::string_view, int> MapOf(const std::vector<Record>& records) {
  std::unordered_map<std::string_view, int> map;
  for (std::size_t i = 0; i < records.size(); ++i) {
    map.insert_or_assign(records[i].Abbrev, static_cast<int>(i));
  }
  return map;
}

// The board's lines as it sorts them: a key of the train's time with the line's place.
struct BoardEntry {
  std::uint32_t key;
  std::uint32_t length;
  std::size_t offset;
};

std::vector<BoardEntry> BoardEntries() {
  std::vector<BoardEntry> entries;
  std::size_t offset = 0;
  for (const TTrain& train : Get().station.Trains) {
    entries.push_back({SortKey(train.Arrival), 80, offset += 80});
    if (train.EndsRun) entries.push_back({SortKey(train.Departure), 80, offset += 80});
  }
  return entries;
}

template <typename Sort>
void SortBoard(benchmark::State& state, Sort sort) {
  const std::vector<BoardEntry> made = BoardEntries();
  std::vector<BoardEntry> entries;
  for (auto _ : state) {
    state.PauseTiming();
    entries = made;
    state.ResumeTiming();
    sort(entries);
    benchmark::DoNotOptimize(entries.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(made.size()));
}

void LookUpWithIndex(benchmark::State& state) {
  const Timetable& station = Get().station;
  const AbbrevIndex categories(station.Categories), directions(station.Directions);
  LookUpTrains(
      state, [&](std::string_view abbrev) { return categories.Find(abbrev); },
      [&](std::string_view abbrev) { return directions.Find(abbrev); });
}

void LookUpWithMap(benchmark::State& state) {
  const Timetable& station = Get().station;
  const auto categories = MapOf(station.Categories), directions = MapOf(station.Directions);
  const auto find = [](const std::unordered_map<std::string_view, int>& map) {
    return [&map](std::string_view abbrev) {
      const auto found = map.find(abbrev);
      return found == map.end() ? -1 : found->second;
    };
  };
  LookUpTrains(state, find(categories), find(directions));
}

// A load reads the file over the records of the load before; the plain way clears the lists
// and reads into them, freeing every text and taking memory for it again.
template <typename Read>
void ReadAgain(benchmark::State& state, Read read) {
  const Data& data = Get();
  Timetable timetable;
  ParseWorkingFile(data.lines, timetable);
  for (auto _ : state) {
    read(timetable);
    benchmark::DoNotOptimize(timetable.Trains.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(data.lines.size()));
}

void Register() {
  benchmark::RegisterBenchmark("Split/wide",
                               [](benchmark::State& state) { SplitLines(state, SplitText); });
  benchmark::RegisterBenchmark("Split/plain",
                               [](benchmark::State& state) { SplitLines(state, SplitPlain); });
  benchmark::RegisterBenchmark("Reload/over-old-records", [](benchmark::State& state) {
    ReadAgain(state, [](Timetable& t) { ParseWorkingFileOver(Get().lines, t); });
  });
  benchmark::RegisterBenchmark("Reload/into-cleared-lists", [](benchmark::State& state) {
    ReadAgain(state, [](Timetable& t) {
      t.Categories.clear();
      t.Directions.clear();
      t.Trains.clear();
      ParseWorkingFile(Get().lines, t);
    });
  });
  benchmark::RegisterBenchmark("Lookup/open-addressing", LookUpWithIndex);
  benchmark::RegisterBenchmark("Lookup/unordered_map", LookUpWithMap);
  benchmark::RegisterBenchmark("BoardSort/radix", [](benchmark::State& state) {
    SortBoard(state, [](std::vector<BoardEntry>& entries) { SortByKey(entries); });
  });
  benchmark::RegisterBenchmark("BoardSort/stable_sort", [](benchmark::State& state) {
    SortBoard(state, [](std::vector<BoardEntry>& entries) {
      std::stable_sort(entries.begin(), entries.end(),
                       [](const BoardEntry& a, const BoardEntry& b) { return a.key < b.key; });
    });
  });
}

}  // namespace
}  // namespace lumo::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  lumo::bench::Register();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
