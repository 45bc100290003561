// The redraw of the traffic graph, "Zapisz wykres" in each format, and their floors (floors.h).
#include <QFile>
#include <QFileInfo>
#include <string>
#include <vector>

#include "app/commands.h"
#include "case_names.h"
#include "fixtures.h"
#include "floors.h"
#include "graph/redraw_graph.h"
#include "output/bitmap.h"
#include "output/graph_file.h"
#include "samples.h"

namespace lumo::bench {

namespace {

// RedrawGraph into the station's own canvas, which holds the picture of the last redraw; each run
// followed by its floor, a memset of as many bytes, so that both meet the same machine.
void Redraw(benchmark::State& state, const char* name, const char* floor, StationShape shape) {
  const Timetable& station = Fixtures::Get().Station(shape);
  QImageCanvas& canvas = Fixtures::Get().Canvas(shape);
  std::vector<unsigned char>& picture = Fixtures::Get().PictureBytes(shape);
  TimeEachRun(
      state, name, [&] { RedrawGraph(station, canvas); },
      [&] { TimeOnce(floor, [&] { floors::FillPicture(picture); }); });
}

std::string FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + FloorPath(path));
  return file.readAll().toStdString();
}

// "Zapisz wykres" of the large station as a bitmap, each run followed by its floor: a plain safe
// write of the same bytes. Taken in turns, both meet the same state of the disk's cache.
void Bitmap(benchmark::State& state) {
  const QImage& picture = Fixtures::Get().Canvas(LargeStation).Image();
  const QString path = Fixtures::Get().PathFor(QStringLiteral("graf.bmp"));
  SaveBitmap(picture, path);
  const std::string bytes = FileBytes(path);
  const std::string floorPath = FloorPath(Fixtures::Get().PathFor(QStringLiteral("floor.bmp")));
  TimeEachRun(
      state, names::Bitmap, [&] { SaveBitmap(picture, path); },
      [&] {
        TimeOnce(names::WriteBitmapBytes, [&] { floors::WriteFileSafely(floorPath, bytes); });
      });
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

// "Zapisz wykres" of the large station under a name ending in .png, .svg or .pdf, each run
// followed by its floor: for the PNG, zlib's deflate at level 1 of the picture's rows and a plain
// safe write of what it gives; for SVG and PDF, a plain safe write of the file's bytes.
void GraphFile(benchmark::State& state, const char* name, const char* floor,
               const char* extension) {
  const Timetable& station = Fixtures::Get().Station(LargeStation);
  const QImage& picture = Fixtures::Get().Canvas(LargeStation).Image();
  const QString path = Fixtures::Get().PathFor(QStringLiteral("graf.") + extension);
  const GraphFormat format = GraphFormatForName(path);
  const auto save = [&] { SaveGraphFile(path, format, picture, station, BlankPictureSize); };
  save();
  const std::string bytes = FileBytes(path);
  const std::string floorPath =
      FloorPath(Fixtures::Get().PathFor(QStringLiteral("floor.") + extension));
  floors::RowDeflater deflater;
  const auto* rows = picture.constBits();
  const auto rowBytes = static_cast<std::size_t>(picture.width()) * 4;
  const auto stride = static_cast<std::size_t>(picture.bytesPerLine());
  const auto height = static_cast<std::size_t>(picture.height());
  TimeEachRun(state, name, save, [&] {
    TimeOnce(floor, [&] {
      if (format == GraphFormat::Png) {
        deflater.DeflateAndWrite(rows, rowBytes, stride, height, floorPath);
      } else {
        floors::WriteFileSafely(floorPath, bytes);
      }
    });
  });
  if (format == GraphFormat::Png && SampleCount(names::PngSizeShare) == 0) {
    const QString bitmapPath = Fixtures::Get().PathFor(QStringLiteral("graf-size.bmp"));
    SaveBitmap(picture, bitmapPath);
    AddSample(names::PngSizeShare, static_cast<double>(bytes.size()) /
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
  for (const auto& [name, floor, extension] :
       {std::tuple{names::Png, names::DeflateRows, "png"},
        std::tuple{names::Svg, names::WriteSvgBytes, "svg"},
        std::tuple{names::Pdf, names::WritePdfBytes, "pdf"}}) {
    RegisterBenchmark(name, GraphFile, name, floor, extension)
        ->UseManualTime()
        ->MinTime(2.0)
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace lumo::bench
