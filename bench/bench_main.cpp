// lumo_bench: the performance cases on Google Benchmark, then a summary that sets each case
// against its floor measured in the same run, and one line per target:
// "target NAME ratio X.XX limit Y ok" (or MISS).
#include <QApplication>
#include <QProcess>
#include <cmath>
#include <cstdio>
#include <string>

#include "case_names.h"
#include "fixtures.h"
#include "io/memory_policy.h"
#include "samples.h"
#include "support/offscreen_session.h"

namespace lumo::bench {

namespace {

// How much more a case may cost against its floor at four times the trains: caches that stop
// holding the data, and the board's sort, which may grow as n log n. The floors at 25,000 trains
// take a millisecond or two, so that the ratio of ratios swings from run to run (0.75 to 1.3,
// once 1.6, around a median of 1.0 to 1.1 on a busy machine).
constexpr double GrowthAllowance = 1.4;

double Ratio(const char* measured, const char* floor) {
  const double a = MedianSeconds(measured), b = MedianSeconds(floor);
  return a > 0 && b > 0 ? a / b : NAN;
}

// The ratio to the floor at 100,000 trains over that at 25,000: 1.00 when the case grows as its
// floor does, linearly. Comparing ratios rather than times keeps the machine's load out of it.
double Growth(const char* large, const char* largeFloor, const char* small,
              const char* smallFloor) {
  return Ratio(large, largeFloor) / Ratio(small, smallFloor);
}

void PrintCase(const char* name, const char* floor) {
  const double median = MedianSeconds(name);
  if (median < 0) return;
  std::printf("  %-22s %9.2f ms  %4zu runs", name, median * 1e3, SampleCount(name));
  if (floor != nullptr) std::printf("  %6.2f x %s", Ratio(name, floor), floor);
  std::printf("\n");
}

struct Target {
  const char* name;
  double value;
  double limit;
};

// What lumo_bench_memory measured, each over the file's size: the peak growth of the load alone,
// and of the load and the redraw less the picture.
struct MemoryRatios {
  double load = NAN;
  double redraw = NAN;
};

MemoryRatios RunMemoryProgram(const QString& workingFile) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationDirPath() + "/lumo_bench_memory", {workingFile});
  MemoryRatios ratios;
  if (!child.waitForFinished(-1) || child.exitCode() != 0) {
    std::printf("memory: lumo_bench_memory failed\n");
    return ratios;
  }
  for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
    if (line.startsWith("memory_ratio ")) {
      ratios.redraw = line.mid(13).toDouble();
    } else if (line.startsWith("load_memory_ratio ")) {
      ratios.load = line.mid(18).toDouble();
    } else if (!line.isEmpty()) {
      std::printf("%s\n", line.constData());
    }
  }
  return ratios;
}

void PrintSummary(const MemoryRatios& memory) {
  using namespace names;
  std::printf("\nMedians of single runs, each against its floor from this run:\n");
  PrintCase(PictureTypical, nullptr);
  PrintCase(RedrawTypical, PictureTypical);
  PrintCase(EditTypical, PictureTypical);
  PrintCase(PictureLarge, nullptr);
  PrintCase(RedrawLarge, PictureLarge);
  PrintCase(EditLarge, PictureLarge);
  PrintCase(EditLargeProblems, PictureLarge);
  PrintCase(ReadWorkingFile, nullptr);
  PrintCase(Load, ReadWorkingFile);
  PrintCase(Save, ReadWorkingFile);
  PrintCase(SaveLines, ReadWorkingFile);
  PrintCase(ReadSimulatorFile, nullptr);
  PrintCase(Export, ReadSimulatorFile);
  PrintCase(Export, ReadWorkingFile);
  PrintCase(ExportLines, ReadSimulatorFile);
  PrintCase(Load25k, ReadWorkingFile25k);
  PrintCase(Save25k, ReadWorkingFile25k);
  PrintCase(Export25k, ReadSimulatorFile25k);
  PrintCase(WriteBitmapBytes, nullptr);
  PrintCase(Bitmap, WriteBitmapBytes);
  PrintCase(DeflateRows, nullptr);
  PrintCase(Png, DeflateRows);
  PrintCase(WriteSvgBytes, nullptr);
  PrintCase(Svg, WriteSvgBytes);
  PrintCase(WritePdfBytes, nullptr);
  PrintCase(Pdf, WritePdfBytes);
  std::printf("  %-22s %9.4f\n", PngSizeShare, MedianSeconds(PngSizeShare));
  PrintCase(SortMinuteKeys, nullptr);
  PrintCase(Check, SortMinuteKeys);
  PrintCase(Check25k, SortMinuteKeys25k);
  std::printf(
      "Floors, plain code that shares nothing with the program (bench/floors.h):\n"
      "redraw and edit, one memset of the picture's bytes into touched memory; load and save,\n"
      "read() of the working file (.rpr) and a cut into lines with memchr; export, the same of\n"
      "the simulator timetable (.roz) it writes, the bytes the export has to make; bitmap, SVG\n"
      "and PDF, a safe write of the file's bytes (open, write, fdatasync, rename); PNG, zlib's\n"
      "deflate at level 1 of the picture's rows, then a safe write of what it gives; check, one\n"
      "sort of the trains' minutes of arrival and one pass over them.\n"
      "Bitmap, PNG, SVG, PDF: \"Zapisz wykres\" of the large station in that format; png_size\n"
      "is the PNG's size over the bitmap's.\n"
      "edit_typical_ms is the median of the typical station's \"Dodaj\" in milliseconds.\n"
      "edit_large_problems: the large station's \"Dodaj\" with \"Problemy w rozkładzie\" open,\n"
      "which checks the whole timetable and lists its findings after the redraw.\n"
      "Growth: the ratio to the floor at 100,000 trains over the ratio at 25,000 (1.00 is linear,\n"
      "as the floor is).\n"
      "Check: the timetable check of the generated station with a track of its own for every\n"
      "train and block run times of 0.\n"
      "Memory: peak resident growth of loading the 100,000-train file (load_memory), and of\n"
      "loading and redrawing less the picture (memory), over the file's size.\n"
      "Every floor is taken in turns with its case, one run each, so that both meet the same\n"
      "load of the machine; floors have no rows of their own in Google Benchmark's table.\n\n");

  // The limits against the plain floors (floors.h) of load, save, export, bitmap, PNG, SVG, PDF
  // and check are what the program reached when they were set, medians of six runs on a busy
  // 8-core machine, and about a third more: a later gain shows as a lower ratio, a loss of a
  // third as a miss. The load is held to six times its floor and its memory to three times the
  // file's size: the records view the file's bytes and hold little besides.
  const Target targets[] = {
      {"redraw_large", Ratio(RedrawLarge, PictureLarge), 5},
      {"edit_typical_ms", MedianSeconds(EditTypical) * 1e3, 16},
      {"edit_typical", Ratio(EditTypical, PictureTypical), 8},
      {"edit_large_problems", Ratio(EditLargeProblems, PictureLarge), 8},
      {"load", Ratio(Load, ReadWorkingFile), 6},
      {"save", Ratio(Save, ReadWorkingFile), 8.7},
      {"export", Ratio(Export, ReadSimulatorFile), 18},
      {"load_growth", Growth(Load, ReadWorkingFile, Load25k, ReadWorkingFile25k), GrowthAllowance},
      {"save_growth", Growth(Save, ReadWorkingFile, Save25k, ReadWorkingFile25k), GrowthAllowance},
      {"export_growth", Growth(Export, ReadSimulatorFile, Export25k, ReadSimulatorFile25k),
       GrowthAllowance},
      {"bitmap", Ratio(Bitmap, WriteBitmapBytes), 1.35},
      {"png", Ratio(Png, DeflateRows), 1.35},
      {"png_size", MedianSeconds(PngSizeShare), 0.05},
      {"svg", Ratio(Svg, WriteSvgBytes), 19},
      // Since set, the PDF gained the problems' marks and pages and the track occupancy's pages.
      {"pdf", Ratio(Pdf, WritePdfBytes), 210},
      {"load_memory", memory.load, 3},
      {"memory", memory.redraw, 4},
      {"check", Ratio(Check, SortMinuteKeys), 21},
      {"check_growth", Growth(Check, SortMinuteKeys, Check25k, SortMinuteKeys25k), GrowthAllowance},
  };
  for (const Target& target : targets) {
    const bool met = target.value >= 0 && target.value <= target.limit;
    std::printf("target %s ratio %.2f limit %g %s\n", target.name, target.value, target.limit,
                met ? "ok" : "MISS");
  }
}

}  // namespace

}  // namespace lumo::bench

int main(int argc, char** argv) {
  lumo::UseOffscreenSession("lumo-bench-runtime");
  // As the window program does.
  lumo::SetUpProgramMemory();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  {
    lumo::bench::Fixtures fixtures;
    lumo::bench::RegisterGraphCases();
    lumo::bench::RegisterEditCases();
    lumo::bench::RegisterFileCases();
    lumo::bench::RegisterCheckCases();
    benchmark::RunSpecifiedBenchmarks();
    std::fflush(stdout);
    const auto memory =
        lumo::bench::RunMemoryProgram(fixtures.WorkingFile(lumo::bench::HugeTimetable));
    lumo::bench::PrintSummary(memory);
  }
  benchmark::Shutdown();
  return 0;
}
