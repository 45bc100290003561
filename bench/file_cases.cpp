// Loading, saving and exporting a timetable of 100,000 trains, and their floor: read() of the
// file's bytes and a cut into lines with memchr (floors.h), of the working file for the load and
// the save, of the simulator timetable for the export.
#include <string>
#include <vector>

#include "app/commands.h"
#include "case_names.h"
#include "export/simulator_timetable.h"
#include "files/working_file.h"
#include "fixtures.h"
#include "floors.h"
#include "samples.h"

namespace lumo::bench {

namespace {

constexpr StationShape QuarterTimetable{HugeTimetable.directions, HugeTimetable.categories,
                                        HugeTimetable.trains / 4};

void SetBytes(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

// What "Wczytaj rozkład" does before its redraw: read the file, cut it into lines and read them
// into the lists, which keep their memory from the load before, as the window's lists do.
// Each run of a case is followed by a run of its floor, so that both meet the same machine.
void Load(benchmark::State& state, const char* name, const char* floor, StationShape shape) {
  const QString path = Fixtures::Get().WorkingFile(shape);
  Timetable timetable;
  LoadTimetableFile(path, timetable);
  const std::string floorPath = FloorPath(path);
  floors::FileReader reader;
  TimeEachRun(
      state, name, [&] { LoadTimetableFile(path, timetable); },
      [&] { TimeOnce(floor, [&] { reader.ReadAndCut(floorPath); }); });
  if (timetable.Trains.size() != static_cast<std::size_t>(shape.trains)) {
    state.SkipWithError("the load read another number of trains");
  }
}

// What "Zapisz rozkład" writes: the working file's bytes.
void Save(benchmark::State& state, const char* name, const char* floor, StationShape shape) {
  const Timetable& station = Fixtures::Get().Station(shape);
  const std::string path = FloorPath(Fixtures::Get().WorkingFile(shape));
  floors::FileReader reader;
  std::size_t size = 0;
  TimeEachRun(
      state, name,
      [&] {
        const std::string bytes = WorkingFileBytes(station);
        benchmark::DoNotOptimize(bytes.data());
        size = bytes.size();
      },
      [&] { TimeOnce(floor, [&] { reader.ReadAndCut(path); }); });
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
void Export(benchmark::State& state, const char* name, const char* floor, StationShape shape) {
  const Timetable& station = Fixtures::Get().Station(shape);
  const std::string path = FloorPath(Fixtures::Get().SimulatorFile(shape));
  floors::FileReader reader;
  std::size_t size = 0;
  TimeEachRun(
      state, name,
      [&] {
        const std::string bytes = SimulatorTimetableBytes(station);
        benchmark::DoNotOptimize(bytes.data());
        size = bytes.size();
      },
      [&] { TimeOnce(floor, [&] { reader.ReadAndCut(path); }); });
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
  Register(names::Load, Load, names::Load, names::ReadWorkingFile, HugeTimetable);
  Register(names::Save, Save, names::Save, names::ReadWorkingFile, HugeTimetable);
  Register(names::SaveLines, SaveLines);
  Register(names::Export, Export, names::Export, names::ReadSimulatorFile, HugeTimetable);
  Register(names::ExportLines, ExportLines);
  Register(names::Load25k, Load, names::Load25k, names::ReadWorkingFile25k, QuarterTimetable);
  Register(names::Save25k, Save, names::Save25k, names::ReadWorkingFile25k, QuarterTimetable);
  Register(names::Export25k, Export, names::Export25k, names::ReadSimulatorFile25k,
           QuarterTimetable);
}

}  // namespace lumo::bench
