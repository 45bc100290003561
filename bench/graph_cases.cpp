// The redraw of the traffic graph, "Zapisz wykres" in each format, and their floors.
#include <QFileInfo>
#include <string>
#include <vector>

#include "app/commands.h"
#include "case_names.h"
#include "fixtures.h"
#include "graph/redraw_graph.h"
#include "io/file_io.h"
#include "output/bitmap.h"
#include "output/graph_file.h"
#include "samples.h"

namespace lumo::bench {

namespace {

// RedrawGraph into the station's own canvas, which holds the picture of the last redraw; each run
// followed by its floor, so that both meet the same machine.
void Redraw(benchmark::State& state, const char* name, const char* floor, StationShape shape) {
  const Timetable& station = Fixtures::Get().Station(shape);
  QImageCanvas& canvas = Fixtures::Get().Canvas(shape);
  std::vector<unsigned char>& picture = Fixtures::Get().PictureBytes(shape);
  TimeEachRun(
      state, name, [&] { RedrawGraph(station, canvas); },
      [&] { TimeOnce(floor, [&] { FillPicture(picture); }); });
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
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

// "Zapisz wykres" of the large station under a name ending in .png, .svg or .pdf, each run followed
// by the same command writing the bitmap, so that the two meet the same machine.
void GraphFile(benchmark::State& state, const char* name, const char* extension) {
  const Timetable& station = Fixtures::Get().Station(LargeStation);
  const QImage& picture = Fixtures::Get().Canvas(LargeStation).Image();
  const QString path = Fixtures::Get().PathFor(QStringLiteral("graf.") + extension);
  const QString bitmapPath = Fixtures::Get().PathFor(QStringLiteral("graf-beside.bmp"));
  TimeEachRun(
      state, name,
      [&] { SaveGraphFile(path, GraphFormatForName(path), picture, station, BlankPictureSize); },
      [&] {
        TimeOnce(names::SaveBitmapBeside, [&] {
          SaveGraphFile(bitmapPath, GraphFormat::Bitmap, picture, station, BlankPictureSize);
        });
      });
  if (GraphFormatForName(path) == GraphFormat::Png && SampleCount(names::PngSizeShare) == 0) {
    AddSample(names::PngSizeShare, static_cast<double>(QFileInfo(path).size()) /
                                       static_cast<double>(QFileInfo(bitmapPath).size()));
  }
}

}  // namespace

void RegisterGraphCases() {
  using benchmark::RegisterBenchmark;
  for (const auto& [floor, redraw, shape] :
       {std::tuple{names::PictureTypical, names::RedrawTypical, TypicalStation},
        std::tuple{names::PictureLarge, names::RedrawLarge, LargeStation}}) {
    RegisterBenchmark(redraw, Redraw, redraw, floor, shape)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  RegisterBenchmark(names::Bitmap, Bitmap)
      ->UseManualTime()
      ->MinTime(2.0)
      ->Unit(benchmark::kMillisecond);
  for (const auto& [name, extension] :
       {std::pair{names::Png, "png"}, std::pair{names::Svg, "svg"}, std::pair{names::Pdf, "pdf"}}) {
    RegisterBenchmark(name, GraphFile, name, extension)
        ->UseManualTime()
        ->MinTime(2.0)
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace lumo::bench
