// Loading, saving and exporting a timetable of 100,000 trains, and their floor: reading the
// bytes of a file and cutting them into lines.
#include <string>
#include <vector>

#include "case_names.h"
#include "export/simulator_timetable.h"
#include "files/working_file.h"
#include "fixtures.h"
#include "model/text_lines.h"
#include "platform/commands.h"
#include "platform/file_io.h"
#include "samples.h"

namespace lumo::bench {

namespace {

constexpr StationShape QuarterTimetable{HugeTimetable.directions, HugeTimetable.categories,
                                        HugeTimetable.trains / 4};

void SetBytes(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void ReadAndCut(benchmark::State& state, const char* name, QString path) {
  std::size_t size = 0;
  TimeEachRun(state, name, [&] {
    const std::string bytes = ReadWholeFile(path);
    const std::vector<std::string_view> lines = CutLines(bytes);
    benchmark::DoNotOptimize(lines.data());
    size = bytes.size();
  });
  SetBytes(state, size);
}

// What "Wczytaj rozkład" does before its redraw: read the file, cut it into lines and read them
// into the lists, which keep their memory from the load before, as the window's lists do.
void Load(benchmark::State& state, const char* name, StationShape shape) {
  const QString path = Fixtures::Get().WorkingFile(shape);
  Timetable timetable;
  LoadTimetableFile(path, timetable);
  TimeEachRun(state, name, [&] { LoadTimetableFile(path, timetable); });
  if (timetable.Trains.size() != static_cast<std::size_t>(shape.trains)) {
    state.SkipWithError("the load read another number of trains");
  }
}

// What "Zapisz rozkład" writes: the working file's bytes.
void Save(benchmark::State& state, const char* name, StationShape shape) {
  const Timetable& station = Fixtures::Get().Station(shape);
  std::size_t size = 0;
  TimeEachRun(state, name, [&] {
    const std::string bytes = WorkingFileBytes(station);
    benchmark::DoNotOptimize(bytes.data());
    size = bytes.size();
  });
  SetBytes(state, size);
}

void SaveLines(benchmark::State& state) {
  const Timetable& station = Fixtures::Get().Station(HugeTimetable);
  TimeEachRun(state, names::SaveLines, [&] {
    const std::vector<std::string> lines = FormatWorkingFile(station);
    benchmark::DoNotOptimize(lines.data());
  });
}

// What "Eksport do sym." writes: the simulator timetable's bytes.
void Export(benchmark::State& state, const char* name, StationShape shape) {
  const Timetable& station = Fixtures::Get().Station(shape);
  std::size_t size = 0;
  TimeEachRun(state, name, [&] {
    const std::string bytes = SimulatorFileBytes(station);
    benchmark::DoNotOptimize(bytes.data());
    size = bytes.size();
  });
  SetBytes(state, size);
}

void ExportLines(benchmark::State& state) {
  const Timetable& station = Fixtures::Get().Station(HugeTimetable);
  TimeEachRun(state, names::ExportLines, [&] {
    const std::vector<std::string> lines = BuildSimulatorTimetable(station);
    benchmark::DoNotOptimize(lines.data());
  });
}

template <typename Function, typename... Args>
void Register(const char* name, Function function, Args... args) {
  benchmark::RegisterBenchmark(name, function, args...)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

void RegisterFileCases() {
  Register(names::ReadWorkingFile, [](benchmark::State& state) {
    ReadAndCut(state, names::ReadWorkingFile, Fixtures::Get().WorkingFile(HugeTimetable));
  });
  Register(names::Load, Load, names::Load, HugeTimetable);
  Register(names::Save, Save, names::Save, HugeTimetable);
  Register(names::SaveLines, SaveLines);
  Register(names::ReadSimulatorFile, [](benchmark::State& state) {
    ReadAndCut(state, names::ReadSimulatorFile, Fixtures::Get().SimulatorFile(HugeTimetable));
  });
  Register(names::Export, Export, names::Export, HugeTimetable);
  Register(names::ExportLines, ExportLines);
  Register(names::Load25k, Load, names::Load25k, QuarterTimetable);
  Register(names::Save25k, Save, names::Save25k, QuarterTimetable);
  Register(names::Export25k, Export, names::Export25k, QuarterTimetable);
}

}  // namespace lumo::bench
