// lumo_bench_cold [ROUNDS]: the commands as a user meets them, every run a fresh process whose
// memory is not yet touched: lumo-cli roz and rpr of the 100,000-train working file, lumo-cli
// bmp of the large station, and the window's first "Wczytaj rozkład" of the large station with
// its redraw. The floor of roz and rpr is GNU sort -s -k5,5 of the same working file: a fresh
// process that reads, orders and writes as many bytes. The floor of the first load is
// lumo_bench_cold_floor: a fresh process that reads the file and touches as many fresh bytes as
// the picture has. Last, the window's "Wczytaj rozkład" of the 100,000-train file, three times
// more in the same window (warm). Prints, for each, the median wall time, minor page faults and
// peak resident memory of ROUNDS runs (7 unless told), then one line per target: "target NAME ratio
// X.XX limit Y ok" (or MISS).
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/working_file.h"
#include "generated_station.h"
#include "graph/redraw_graph.h"
#include "io/file_io.h"
#include "support/offscreen_session.h"

extern char** environ;

namespace lumo::bench {

namespace {

struct ProcessRun {
  double milliseconds = 0;
  double minorFaults = 0;
  double peakMegabytes = 0;
  std::string output;  // what the process wrote to standard output
};

// Runs the command in a fresh process (spawned, so that this process's memory is not copied)
// and waits for it. Throws when it cannot start or does not succeed.
ProcessRun RunProcess(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (const std::string& argument : command)
    arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned =
      posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  ProcessRun run;
  char buffer[4096];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    run.output.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  if (spawned != 0) throw std::runtime_error("cannot start " + command[0]);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) throw std::runtime_error("lost " + command[0]);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(command[0] + " " + command[1] + " failed");
  }
  run.milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
  run.minorFaults = static_cast<double>(usage.ru_minflt);
  run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  return run;
}

double Median(std::vector<double> values) {
  if (values.empty()) return NAN;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A field "name value" of the first-load program's line.
double Field(const std::string& line, const std::string& name) {
  std::istringstream words(line);
  std::string word;
  while (words >> word) {
    double value = NAN;
    if (word == name && words >> value) return value;
  }
  throw std::runtime_error("no " + name + " in: " + line);
}

struct Case {
  const char* name;
  std::vector<std::string> command;
  std::vector<ProcessRun> runs;

  double MedianOf(double ProcessRun::*figure) const {
    std::vector<double> values;
    for (const ProcessRun& run : runs) values.push_back(run.*figure);
    return Median(values);
  }
  double MedianOfField(const char* field) const {
    std::vector<double> values;
    for (const ProcessRun& run : runs) values.push_back(Field(run.output, field));
    return Median(values);
  }
};

void PrintCase(const Case& c) {
  double fastest = INFINITY, slowest = 0;
  for (const ProcessRun& run : c.runs) {
    fastest = std::min(fastest, run.milliseconds);
    slowest = std::max(slowest, run.milliseconds);
  }
  std::printf("  %-12s %8.1f ms (%.1f-%.1f)  %8.0f minor faults  %7.1f MB peak\n", c.name,
              c.MedianOf(&ProcessRun::milliseconds), fastest, slowest,
              c.MedianOf(&ProcessRun::minorFaults), c.MedianOf(&ProcessRun::peakMegabytes));
}

void PrintTarget(const char* name, double value, double limit) {
  const bool met = value >= 0 && value <= limit;
  std::printf("target %s ratio %.3f limit %g %s\n", name, value, limit, met ? "ok" : "MISS");
}

// Minor page faults of the cold commands before their memory was set up for huge pages
// (medians of 7 runs on the development machine); the limit is an eighth of each.
constexpr double FaultsBeforeRoz = 29566;
constexpr double FaultsBeforeRpr = 23480;
constexpr double FaultsBeforeBmp = 51845;

std::string WriteStation(const QTemporaryDir& folder, const StationShape& shape) {
  const QString path = folder.filePath(QStringLiteral("station-%1.rpr").arg(shape.trains));
  WriteFileAtomically(path, WorkingFileBytes(GenerateStation(shape)));
  return path.toStdString();
}

int Run(int rounds) {
  QTemporaryDir folder;
  if (!folder.isValid()) throw std::runtime_error("no temporary folder");
  const std::string huge = WriteStation(folder, HugeTimetable);
  const std::string large = WriteStation(folder, LargeStation);
  const std::int64_t pictureBytes =
      GraphWidth(GenerateStation(LargeStation).Directions) * GraphHeight * 4;
  const auto out = [&](const char* name) { return folder.filePath(name).toStdString(); };

  // In turns, one run of each a round, so that all meet the same load of the machine.
  std::vector<Case> cases = {
      {"roz", {LUMO_CLI, "roz", huge, out("out.roz")}, {}},
      {"sort", {"sort", "-s", "-k5,5", huge, "-o", out("out.sorted")}, {}},
      {"rpr", {LUMO_CLI, "rpr", huge, out("out.rpr")}, {}},
      {"bmp", {LUMO_CLI, "bmp", large, out("out.bmp")}, {}},
      {"first_load", {LUMO_FIRST_LOAD, large, "5"}, {}},
      {"first_floor", {LUMO_COLD_FLOOR, large, std::to_string(pictureBytes)}, {}},
      {"huge_load", {LUMO_FIRST_LOAD, huge, "3"}, {}},
  };
  // A first round, not counted, brings the programs and files into the page cache.
  for (Case& c : cases) RunProcess(c.command);
  for (int round = 0; round < rounds; ++round) {
    for (Case& c : cases) c.runs.push_back(RunProcess(c.command));
  }

  std::printf("Cold runs, each a fresh process; medians of %d runs (fastest-slowest):\n", rounds);
  for (const Case& c : cases) PrintCase(c);
  const Case& roz = cases[0];
  const Case& sort = cases[1];
  const Case& rpr = cases[2];
  const Case& bmp = cases[3];
  const Case& firstLoad = cases[4];
  const Case& firstFloor = cases[5];
  const Case& hugeLoad = cases[6];
  const double coldLoad = firstLoad.MedianOfField("cold_ms");
  const double warmLoad = firstLoad.MedianOfField("warm_ms");
  const double coldFloor = firstFloor.MedianOfField("floor_ms");
  std::printf(
      "  first \"Wczytaj rozkład\" of the large station and its redraw, from the click to the\n"
      "  picture painted: cold %.1f ms, %.0f minor faults; warm (the same window again) %.1f ms,\n"
      "  %.0f minor faults\n"
      "  its floor, reading the file and touching the picture's %.1f MB in a fresh process: %.1f "
      "ms\n\n",
      coldLoad, firstLoad.MedianOfField("cold_faults"), warmLoad,
      firstLoad.MedianOfField("warm_faults"), static_cast<double>(pictureBytes) / 1e6, coldFloor);

  const double hugeWarm = hugeLoad.MedianOfField("warm_ms");
  std::printf(
      "  \"Wczytaj rozkład\" of the 100,000-train timetable and its redraw, to the picture in view\n"
      "  painted: cold %.1f ms; warm %.1f ms; warm until the rows out of view are drawn too, while\n"
      "  the window is idle: %.1f ms\n\n",
      hugeLoad.MedianOfField("cold_ms"), hugeWarm, hugeLoad.MedianOfField("warm_whole_ms"));

  const double sortTime = sort.MedianOf(&ProcessRun::milliseconds);
  // A timetable written from the file in a fresh process takes less than sorting the file's lines.
  PrintTarget("cold_roz", roz.MedianOf(&ProcessRun::milliseconds) / sortTime, 0.75);
  PrintTarget("cold_rpr", rpr.MedianOf(&ProcessRun::milliseconds) / sortTime, 1.25);
  PrintTarget("cold_roz_faults", roz.MedianOf(&ProcessRun::minorFaults) / FaultsBeforeRoz, 0.125);
  PrintTarget("cold_rpr_faults", rpr.MedianOf(&ProcessRun::minorFaults) / FaultsBeforeRpr, 0.125);
  PrintTarget("cold_bmp_faults", bmp.MedianOf(&ProcessRun::minorFaults) / FaultsBeforeBmp, 0.125);
  // What the first load reached against its floor when it was set (0.63 to 0.68), and a third
  // more. Below 1: the program takes its large memory in huge pages (some 50 faults), where the
  // floor's plain malloc takes 4 KB pages, one fault each.
  PrintTarget("cold_first_load", coldLoad / coldFloor, 0.9);
  // The window's load of a large timetable, from the click to the picture in view shown, in
  // seconds.
  PrintTarget("window_load_100k_s", hugeWarm / 1000, 0.35);
  return 0;
}

}  // namespace

}  // namespace lumo::bench

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  lumo::UseOffscreenSession("lumo-bench-runtime");  // for the programs it starts
  try {
    return lumo::bench::Run(rounds);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lumo_bench_cold: %s\n", error.what());
    return 2;
  }
}
