// The redraw of the traffic graph, "Zapisz wykres", and their floors.
#include <cstring>
#include <string>
#include <vector>

#include "case_names.h"
#include "fixtures.h"
#include "graph/redraw_graph.h"
#include "platform/bitmap.h"
#include "platform/file_io.h"
#include "samples.h"

namespace lumo::bench {

namespace {

constexpr std::size_t BytesPerPixel = 4;

// One memset of the picture's bytes into memory already touched.
void PictureFloor(benchmark::State& state, const char* name, StationShape shape) {
  const std::size_t bytes =
      static_cast<std::size_t>(GraphWidth(Fixtures::Get().Station(shape).Directions)) *
      GraphHeight * BytesPerPixel;
  std::vector<unsigned char> picture(bytes, 1);
  int value = 0;
  TimeEachRun(state, name, [&] {
    std::memset(picture.data(), ++value & 0xFF, bytes);
    benchmark::DoNotOptimize(picture.data());
    benchmark::ClobberMemory();
  });
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// RedrawGraph into the station's own canvas, which holds the picture of the last redraw.
void Redraw(benchmark::State& state, const char* name, StationShape shape) {
  const Timetable& station = Fixtures::Get().Station(shape);
  QImageCanvas& canvas = Fixtures::Get().Canvas(shape);
  TimeEachRun(state, name, [&] { RedrawGraph(station, canvas); });
}

// "Zapisz wykres" of the large station, each run followed by its floor: writing the bitmap's bytes,
// made beforehand, to a file the way every file is written. Taken in turns, both meet the same
// state of the disk's cache.
void Bitmap(benchmark::State& state) {
  const QImage& picture = Fixtures::Get().Canvas(LargeStation).Image();
  const std::string bytes = EncodeBitmap(picture);
  const QString path = Fixtures::Get().PathFor(QStringLiteral("graf.bmp"));
  const QString floorPath = Fixtures::Get().PathFor(QStringLiteral("floor.bmp"));
  TimeEachRun(
      state, names::Bitmap, [&] { SaveBitmap(picture, path); },
      [&] {
        const auto start = std::chrono::steady_clock::now();
        WriteFileAtomically(floorPath, bytes);
        AddSample(names::WriteBitmapBytes,
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      });
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

}  // namespace

void RegisterGraphCases() {
  using benchmark::RegisterBenchmark;
  for (const auto& [floor, redraw, shape] :
       {std::tuple{names::PictureTypical, names::RedrawTypical, TypicalStation},
        std::tuple{names::PictureLarge, names::RedrawLarge, LargeStation}}) {
    RegisterBenchmark(floor, PictureFloor, floor, shape)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark(redraw, Redraw, redraw, shape)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  RegisterBenchmark(names::Bitmap, Bitmap)
      ->UseManualTime()
      ->MinTime(2.0)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace lumo::bench
