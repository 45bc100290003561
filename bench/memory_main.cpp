// lumo_bench_memory FILE: loads a working file as "Wczytaj rozkład" does, redraws the graph the
// load ends with, and prints how much resident memory that took against the file's size. A
// program of its own, so that nothing the benchmarks made counts.
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/commands.h"
#include "graph/redraw_graph.h"
#include "io/memory_policy.h"
#include "render/qimage_canvas.h"

namespace {

// A field of /proc/self/status in kilobytes ("VmRSS", "VmHWM").
long StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  lumo::SetUpProgramMemory();  // as the window program does
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: lumo_bench_memory FILE.rpr\n");
    return 2;
  }
  const QString path = QString::fromLocal8Bit(argv[1]);
  lumo::QImageCanvas canvas;
  lumo::Timetable timetable;
  const long before = StatusKilobytes("VmRSS");
  try {
    lumo::LoadTimetableFile(path, timetable);
    const long loaded = StatusKilobytes("VmHWM");
    lumo::RedrawGraph(timetable, canvas);
    const long drawn = StatusKilobytes("VmHWM");

    const double fileBytes = static_cast<double>(QFileInfo(path).size());
    const double pictureBytes = static_cast<double>(canvas.Image().sizeInBytes());
    const double loadBytes = static_cast<double>(loaded - before) * 1024.0;
    const double allBytes = static_cast<double>(drawn - before) * 1024.0;
    const double ratio = (allBytes - pictureBytes) / fileBytes;
    std::printf("memory: %zu trains, file %.1f MB, resident before %.1f MB\n",
                timetable.Trains.size(), fileBytes / 1e6,
                static_cast<double>(before) * 1024.0 / 1e6);
    std::printf("memory: peak growth after loading %.1f MB (%.2f x file)\n", loadBytes / 1e6,
                loadBytes / fileBytes);
    std::printf("memory: peak growth after the redraw %.1f MB, picture %.1f MB\n", allBytes / 1e6,
                pictureBytes / 1e6);
    std::printf("memory: (peak growth - picture) / file size = %.2f\n", ratio);
    std::printf("memory_ratio %.4f\n", ratio);
    std::printf("load_memory_ratio %.4f\n", loadBytes / fileBytes);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lumo_bench_memory: %s\n", error.what());
    return 1;
  }
  return 0;
}
