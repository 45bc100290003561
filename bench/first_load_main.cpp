// lumo_bench_first_load FILE RUNS: the window's "Wczytaj rozkład" of FILE, from the click to the
// picture painted, first in a fresh process as a user meets it (cold), then RUNS times more in
// the same window (warm), each from a window with nothing left to do. Prints one line:
//   first_load cold_ms X cold_faults N warm_ms Y warm_faults M warm_whole_ms Z
// with the warm figures the medians of their runs, minor page faults counted by getrusage, and
// warm_whole_ms the time until the rows out of view were drawn too.
#include <sys/resource.h>

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "io/memory_policy.h"
#include "scripted_dialogs.h"
#include "support/offscreen_session.h"
#include "ui/form1.h"

namespace {

struct Run {
  double milliseconds = 0;
  long faults = 0;
  double wholeMilliseconds = 0;
};

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: lumo_bench_first_load FILE.rpr RUNS\n");
    return 2;
  }
  lumo::UseOffscreenSession("lumo-bench-runtime");
  lumo::SetUpProgramMemory();  // as the window program does
  QApplication app(argc, argv);
  const QString path = QString::fromLocal8Bit(argv[1]);
  const int warmRuns = std::max(1, std::atoi(argv[2]));
  try {
    QString lastError;
    lumo::TForm1 form(std::make_unique<lumo::bench::ScriptedDialogs>(lastError, path));
    form.show();
    QCoreApplication::processEvents();
    auto* load = form.findChild<QPushButton*>(QStringLiteral("Button13"));
    if (load == nullptr) throw std::runtime_error("no Button13");

    const auto loadOnce = [&] {
      const long faultsBefore = MinorFaults();
      const auto start = std::chrono::steady_clock::now();
      load->click();
      QCoreApplication::processEvents();
      const auto shown = std::chrono::steady_clock::now();
      const long faults = MinorFaults() - faultsBefore;
      while (form.GraphCanvas().Pending()) QCoreApplication::processEvents();
      const auto whole = std::chrono::steady_clock::now();
      if (!lastError.isEmpty()) throw std::runtime_error(lastError.toStdString());
      if (form.Lists().Trains.empty()) throw std::runtime_error("the window loaded no train");
      const auto milliseconds = [&](auto end) {
        return std::chrono::duration<double, std::milli>(end - start).count();
      };
      return Run{milliseconds(shown), faults, milliseconds(whole)};
    };
    const Run cold = loadOnce();
    std::vector<double> warmTimes;
    std::vector<long> warmFaults;
    std::vector<double> warmWholeTimes;
    for (int i = 0; i < warmRuns; ++i) {
      const Run warm = loadOnce();
      warmTimes.push_back(warm.milliseconds);
      warmFaults.push_back(warm.faults);
      warmWholeTimes.push_back(warm.wholeMilliseconds);
    }
    std::printf(
        "first_load cold_ms %.3f cold_faults %ld warm_ms %.3f warm_faults %ld warm_whole_ms %.3f\n",
        cold.milliseconds, cold.faults, Median(warmTimes), Median(warmFaults),
        Median(warmWholeTimes));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lumo_bench_first_load: %s\n", error.what());
    return 1;
  }
  return 0;
}
